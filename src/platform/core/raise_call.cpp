#include "platform/core/raise_call.h"

#include <atomic>
#include <utility>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <thread>
#define VELMORA_RAISE_CALLS 1
#endif

namespace platform {

#if defined(VELMORA_RAISE_CALLS)
namespace {

constexpr std::string_view kYes = "raise: yes\n";
constexpr std::string_view kNo = "raise: no\n";
constexpr std::size_t kLongestAnswer = 32;  // a caller reads no more than this
constexpr int kBacklog = 4;

// A descriptor closed with its owner.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

struct Address {
  sockaddr_un socket{};
  socklen_t length = 0;
  const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&socket); }
};

// The folder's name in the abstract namespace (after a leading NUL).
std::optional<Address> addressOf(const std::string& folder, std::string& error) {
  const std::string name = raiseCallName(folder, &error);
  if (name.empty()) return std::nullopt;
  Address address;
  address.socket.sun_family = AF_UNIX;
  std::memcpy(address.socket.sun_path + 1, name.data(), name.size());  // far shorter than sun_path
  address.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return address;
}

// Whether the process at the other end of a connected socket runs as this user.
bool peerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer && peer.uid == ::geteuid();
}

// Reads what the listener sends until it closes, `timeout` passes or more than an answer came.
std::optional<std::string> readAnswer(int fd, std::chrono::milliseconds timeout) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + timeout;
  std::string answer;
  char chunk[kLongestAnswer + 1];
  while (answer.size() <= kLongestAnswer) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd wait{fd, POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
    if (got == 0) return answer;
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got < 0) return std::nullopt;
    answer.append(chunk, static_cast<std::size_t>(got));
  }
  return answer;  // longer than any answer: no answer known
}

}  // namespace

std::string raiseCallName(const std::string& folder, std::string* error) {
  struct stat facts {};
  std::string why;
  if (::stat(folder.c_str(), &facts) != 0) why = "cannot look at " + folder + ": " + std::strerror(errno);
  else if (!S_ISDIR(facts.st_mode)) why = folder + " is not a folder";
  if (!why.empty()) {
    if (error) *error = why;
    return {};
  }
  return "window-call/" + std::to_string(::geteuid()) + "/" + std::to_string(facts.st_dev) + "/" +
         std::to_string(facts.st_ino);
}

RaiseReply callToRaise(const std::string& folder, std::chrono::milliseconds timeout) {
  std::string error;
  const std::optional<Address> address = addressOf(folder, error);
  if (!address) return {RaiseAnswer::NoAnswer, error};
  const Descriptor call(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!call) return {RaiseAnswer::NoAnswer, std::string("cannot make a socket: ") + std::strerror(errno)};
  if (::connect(call.get(), address->get(), address->length) != 0) {
    return {RaiseAnswer::NoAnswer, std::string("nothing takes calls on the folder: ") + std::strerror(errno)};
  }
  if (!peerIsThisUser(call.get())) return {RaiseAnswer::NoAnswer, "another user's process takes calls on the folder"};
  const std::optional<std::string> answer = readAnswer(call.get(), timeout);
  if (!answer) return {RaiseAnswer::NoAnswer, "no answer within " + std::to_string(timeout.count()) + " ms"};
  if (*answer == kYes) return {RaiseAnswer::Raised, {}};
  if (*answer == kNo) return {RaiseAnswer::CannotRaise, {}};
  return {RaiseAnswer::NoAnswer, "an answer of " + std::to_string(answer->size()) + " bytes that means nothing here"};
}

struct RaiseCallListener::Parts {
  Descriptor socket;
  Descriptor stop{::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};
  std::string_view answer;
  std::function<void()> wake;
  std::atomic<bool> untaken{false};
  std::string reason;
  std::thread thread;

  // False when no call can be taken any more (no descriptor left for one): the thread then ends
  // instead of spinning on a call it cannot accept.
  bool answerOne() {
    const Descriptor caller(::accept4(socket.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (!caller) return errno == EINTR || errno == EAGAIN || errno == ECONNABORTED;
    if (!peerIsThisUser(caller.get())) return true;
    if (!untaken.exchange(true)) wake();  // before the answer, so the caller finds the owner woken
    // A caller that went away, or never reads, costs nothing: the answer fits any socket's buffer.
    [[maybe_unused]] const ssize_t sent =
        ::send(caller.get(), answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    return true;
  }

  void serve() {
    for (;;) {
      pollfd waits[2] = {{socket.get(), POLLIN, 0}, {stop.get(), POLLIN, 0}};
      if (::poll(waits, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      if (waits[1].revents != 0 || (waits[0].revents & POLLIN) == 0 || !answerOne()) return;
    }
  }

  // With every signal blocked, so the process's signals (SIGTERM's quit) still reach the main
  // thread and end its wait.
  void startThread() {
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &before);
    thread = std::thread([this] { serve(); });
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
  }
};

RaiseCallListener::RaiseCallListener(const std::string& folder, bool canRaise, std::function<void()> wake)
    : parts_(std::make_unique<Parts>()) {
  Parts& p = *parts_;
  p.answer = canRaise ? kYes : kNo;
  p.wake = std::move(wake);
  const std::optional<Address> address = addressOf(folder, p.reason);
  if (!address) return;
  Descriptor listening(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!listening || !p.stop || ::bind(listening.get(), address->get(), address->length) != 0 ||
      ::listen(listening.get(), kBacklog) != 0) {
    p.reason = std::string("cannot take calls on ") + folder + ": " + std::strerror(errno);
    return;
  }
  p.socket = std::move(listening);
  p.startThread();
}

RaiseCallListener::~RaiseCallListener() {
  if (!parts_->thread.joinable()) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(parts_->stop.get(), &one, sizeof one);
  parts_->thread.join();
}

bool RaiseCallListener::listening() const { return parts_->thread.joinable(); }
#else
// Where there are no abstract sockets (the browser) nothing listens and no call is answered.
std::string raiseCallName(const std::string&, std::string* error) {
  if (error) *error = "calls need Linux's abstract sockets";
  return {};
}

RaiseReply callToRaise(const std::string&, std::chrono::milliseconds) {
  return {RaiseAnswer::NoAnswer, "calls need Linux's abstract sockets"};
}

struct RaiseCallListener::Parts {
  std::atomic<bool> untaken{false};
  std::string reason = "calls need Linux's abstract sockets";
};

RaiseCallListener::RaiseCallListener(const std::string&, bool, std::function<void()>)
    : parts_(std::make_unique<Parts>()) {}

RaiseCallListener::~RaiseCallListener() = default;

bool RaiseCallListener::listening() const { return false; }
#endif

const std::string& RaiseCallListener::reason() const { return parts_->reason; }

bool RaiseCallListener::takeCall() { return parts_->untaken.exchange(false); }

}  // namespace platform
