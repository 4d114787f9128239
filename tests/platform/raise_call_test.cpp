// A later start's call on the game that holds the folder: the listener answers what its window
// can do, one listener per folder, a flood wakes its owner once, and the caller believes no
// answer it does not know and no process of another user. Then the engine's side, headless.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/core/raise_call.h"
#include "platform/harness.h"
#include "reporting_child.h"

namespace {

using namespace std::chrono_literals;
using platform::RaiseAnswer;
using platform::RaiseCallListener;
using platform::callToRaise;

std::string makeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "raise-call-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

class RaiseCallTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(folder.empty()); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  // A listener on the test's folder that counts its wakes.
  std::unique_ptr<RaiseCallListener> listen(bool canRaise, const std::string& on = {}) {
    return std::make_unique<RaiseCallListener>(on.empty() ? folder : on, canRaise, [this] { ++wakes; });
  }

  std::string folder = makeFolder();
  std::atomic<int> wakes{0};
};

// The socket address of the folder's calls, as any process of any user can reach it.
struct RawAddress {
  sockaddr_un socket{};
  socklen_t length = 0;
  explicit RawAddress(const std::string& folder) {
    const std::string name = platform::raiseCallName(folder);
    socket.sun_family = AF_UNIX;
    std::memcpy(socket.sun_path + 1, name.data(), name.size());
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  }
  const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&socket); }
};

TEST_F(RaiseCallTest, TheListenerAnswersWhatItsWindowCanDoAndWakesItsOwner) {
  const struct {
    bool canRaise;
    RaiseAnswer answer;
  } cases[] = {{true, RaiseAnswer::Raised}, {false, RaiseAnswer::CannotRaise}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.canRaise);
    wakes = 0;
    std::unique_ptr<RaiseCallListener> listener = listen(c.canRaise);
    ASSERT_TRUE(listener->listening()) << listener->reason();
    const platform::RaiseReply reply = callToRaise(folder);
    EXPECT_EQ(reply.answer, c.answer) << reply.detail;
    EXPECT_EQ(wakes, 1) << "the owner is woken before the caller hears the answer";
    EXPECT_TRUE(listener->takeCall());
    EXPECT_FALSE(listener->takeCall());
  }
}

TEST_F(RaiseCallTest, WithoutAListenerOnTheFolderACallHasNoAnswer) {
  const std::string file = folder + "/file";
  ASSERT_TRUE(std::filesystem::create_directory(folder + "/gone"));
  { std::unique_ptr<RaiseCallListener> stopped = listen(true, folder + "/gone"); }
  {
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
  }
  const struct {
    const char* name;
    std::string folder;
    const char* detail;
  } cases[] = {{"no listener ever", folder, "nothing takes calls"},
               {"its listener stopped", folder + "/gone", "nothing takes calls"},
               {"a missing folder", folder + "/missing", "cannot look at"},
               {"a file for a folder", file, "is not a folder"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::RaiseReply reply = callToRaise(c.folder);
    EXPECT_EQ(reply.answer, RaiseAnswer::NoAnswer);
    EXPECT_NE(reply.detail.find(c.detail), std::string::npos) << reply.detail;
  }
  EXPECT_EQ(wakes, 0);
  EXPECT_FALSE(listen(true, folder + "/missing")->listening());
}

// The folder is known by what it is, not by the path to it; a second listener on it is refused,
// and another folder has its own.
TEST_F(RaiseCallTest, OneListenerPerFolderReachedByAnyPathToIt) {
  ASSERT_TRUE(std::filesystem::create_directory(folder + "/other"));
  std::filesystem::create_directory_symlink(folder, folder + "/other/link");
  std::unique_ptr<RaiseCallListener> first = listen(true);
  ASSERT_TRUE(first->listening()) << first->reason();
  std::unique_ptr<RaiseCallListener> again = listen(false, folder + "/other/link");
  EXPECT_FALSE(again->listening());
  EXPECT_NE(again->reason().find("cannot take calls"), std::string::npos) << again->reason();
  std::unique_ptr<RaiseCallListener> other = listen(false, folder + "/other");
  ASSERT_TRUE(other->listening()) << other->reason();

  EXPECT_EQ(callToRaise(folder + "/other/link").answer, RaiseAnswer::Raised);
  EXPECT_EQ(callToRaise(folder + "/other").answer, RaiseAnswer::CannotRaise);
  EXPECT_TRUE(first->takeCall());
  EXPECT_TRUE(other->takeCall());
}

TEST_F(RaiseCallTest, ManyCallsBeforeTheOwnerTakesOneWakeItOnce) {
  std::unique_ptr<RaiseCallListener> listener = listen(true);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(callToRaise(folder).answer, RaiseAnswer::Raised) << i;
  EXPECT_EQ(wakes, 1);
  EXPECT_TRUE(listener->takeCall());
  EXPECT_EQ(callToRaise(folder).answer, RaiseAnswer::Raised);
  EXPECT_EQ(wakes, 2);
}

// Something else on the folder's address: a caller takes only an answer it knows, reads no more
// than an answer's length and waits no longer than it said.
TEST_F(RaiseCallTest, ACallerBelievesNoAnswerItDoesNotKnow) {
  const struct {
    const char* name;
    std::string sent;
    bool holdOpen;  // the other end says its piece and then neither closes nor says more
    const char* detail;
  } cases[] = {{"no newline", "raise: yes", false, "means nothing"},
               {"more after the answer", "raise: yes\nraise: yes\n", false, "means nothing"},
               {"a flood", std::string(1 << 20, 'x'), true, "means nothing"},
               {"a word and then silence", "raise: yes\n", true, "no answer within"},
               {"closed without a word", "", false, "means nothing"}};
  const RawAddress address(folder);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(bind(server, address.get(), address.length), 0) << std::strerror(errno);
    ASSERT_EQ(::listen(server, 1), 0);
    std::atomic<bool> done{false};
    std::thread other([&] {
      const int caller = accept(server, nullptr, nullptr);
      if (caller < 0) return;
      [[maybe_unused]] const ssize_t sent = send(caller, c.sent.data(), c.sent.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      while (c.holdOpen && !done) std::this_thread::sleep_for(5ms);
      close(caller);
    });
    const auto before = std::chrono::steady_clock::now();
    const platform::RaiseReply reply = callToRaise(folder, 300ms);
    const auto took = std::chrono::steady_clock::now() - before;
    done = true;
    other.join();
    close(server);
    EXPECT_EQ(reply.answer, RaiseAnswer::NoAnswer);
    EXPECT_NE(reply.detail.find(c.detail), std::string::npos) << reply.detail;
    EXPECT_LT(took, 2s) << "the caller waited past its time";
  }
}

// Another user can neither call this user's game forward nor pose as it: the kernel's word on
// the other end's user decides, whatever the address.
TEST_F(RaiseCallTest, AnotherUsersProcessIsNeitherHeardNorBelieved) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run a child as another user";
  constexpr uid_t kNobody = 65534;
  const RawAddress address(folder);
  {
    std::unique_ptr<RaiseCallListener> listener = listen(true);
    reporting_child::ReportingChild caller([&](int report) {
      char got[64];
      ssize_t n = -1;
      const int s = socket(AF_UNIX, SOCK_STREAM, 0);
      if (setuid(kNobody) == 0 && connect(s, address.get(), address.length) == 0) n = read(s, got, sizeof got);
      const char said = n == 0 ? '0' : n > 0 ? 'A' : 'E';  // nothing, an answer, no connection
      if (write(report, &said, 1) != 1) _exit(1);
    });
    EXPECT_EQ(caller.read(1), "0") << "the listener answered another user";
    EXPECT_EQ(wakes, 0);
    EXPECT_FALSE(listener->takeCall());
  }
  reporting_child::ReportingChild poser([&](int report) {
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool up = setuid(kNobody) == 0 && bind(s, address.get(), address.length) == 0 && ::listen(s, 1) == 0;
    if (write(report, up ? "1" : "0", 1) != 1 || !up) _exit(1);
    for (;;) {
      const int caller = accept(s, nullptr, nullptr);
      [[maybe_unused]] const ssize_t sent = send(caller, "raise: yes\n", 11, MSG_NOSIGNAL);
      close(caller);
    }
  });
  ASSERT_EQ(poser.read(1), "1");
  const platform::RaiseReply reply = callToRaise(folder);
  EXPECT_EQ(reply.answer, RaiseAnswer::NoAnswer);
  EXPECT_NE(reply.detail.find("another user"), std::string::npos) << reply.detail;
}

// The engine takes calls on the folder it is given, for as long as it runs; with no window of X
// to bring forward it answers no, and says in its log that it was called.
TEST(EngineRaiseCalls, AHeadlessEngineAnswersNoWhileItRunsAndLogsTheCall) {
  const std::string folder = makeFolder();
  {
    platform::Harness withoutCalls;
    EXPECT_EQ(callToRaise(withoutCalls.persistentPath()).answer, RaiseAnswer::NoAnswer);
  }
  {
    platform::HarnessOptions options;
    options.secondStartFolder = folder;
    platform::Harness harness(options);
    const platform::RaiseReply reply = callToRaise(folder);
    EXPECT_EQ(reply.answer, RaiseAnswer::CannotRaise) << reply.detail;
    harness.step();
    EXPECT_TRUE(harness.logged("a second start called: this window cannot be brought forward here"));
  }
  EXPECT_EQ(callToRaise(folder).answer, RaiseAnswer::NoAnswer) << "a stopped engine still took calls";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace
