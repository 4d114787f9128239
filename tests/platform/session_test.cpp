// A session owns what the core keeps: what one session set or kept is gone when it ends, and the
// next starts from the defaults. With none current the readers answer without keeping anything,
// and whatever would have to keep something stops the program.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/run_objects.h"
#include "platform/core/session.h"
#include "support/test_session.h"

namespace {

// Draws the lower bound each time, so any higher draw proves that another source answered.
class Fixed : public platform::RandomSource {
 public:
  int range(int lo, int) override { return lo; }
};

// Notes its name in `ends` when destroyed.
struct Noted {
  Noted(std::vector<std::string>& ends, std::string name) : ends(ends), name(std::move(name)) {}
  ~Noted() { ends.push_back(name); }
  // A reference, so the vector must outlive every object noting into it. The tests therefore end
  // the session, or the run, while their local vector still exists.
  std::vector<std::string>& ends;
  std::string name;
};
// The kept objects have types of their own because they are looked up by type, as in
// findRunObject<RunFirst>().
struct RunFirst : Noted {
  using Noted::Noted;
};
struct RunSecond : Noted {
  using Noted::Noted;
};
struct ForTheSession : Noted {
  using Noted::Noted;
};

// Gives the environment variable that names the "game" folder's shipped data back afterwards.
class Sessions : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* v = std::getenv("GAME_DATA_DIR")) saved_ = v;
    setenv("GAME_DATA_DIR", "/from-the-environment", 1);
  }
  void TearDown() override {
    // Some tests end their session, so one is started here and the next test has one to begin
    // with.
    test_session::start();
    if (saved_.empty()) unsetenv("GAME_DATA_DIR");
    else setenv("GAME_DATA_DIR", saved_.c_str(), 1);
  }

 private:
  // Stays empty when the variable was not set, and TearDown then removes it instead of setting it
  // to an empty value.
  std::string saved_;
};

TEST_F(Sessions, NothingOneSessionSetOrKeptReachesTheNext) {
  std::vector<std::string> lines, ends;
  Fixed fixed;
  // The sink captures `lines` by reference and the session is given the address of `fixed`, so
  // both locals have to last until the session ends below.
  platform::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
  platform::setRandomSource(&fixed);
  // Values other than zero, so that the zeros read in the next session show a reset.
  platform::setFrameTimes(4.5f, 6.0, 7);
  platform::setDataFolderName("velmora");
  platform::setShippedDataPath("/set-by-the-first");
  platform::logOnce("key", "seen");
  platform::keepForSession(std::make_unique<ForTheSession>(ends, "session"));
  platform::keepForRun(std::make_unique<RunFirst>(ends, "run first"));
  platform::keepForRun(std::make_unique<RunSecond>(ends, "run second"));
  test_session::end();
  EXPECT_EQ(ends, (std::vector<std::string>{"run second", "run first", "session"}))
      << "the run's objects newest first, then the session's";

  test_session::start();
  // The same key as before: a remembered key would suppress this line, and a surviving sink would
  // add it to `lines`. `lines` alone shows that the sink is gone.
  platform::logOnce("key", "seen again");
  EXPECT_EQ(lines, std::vector<std::string>{"seen"}) << "the new session logs to standard error";
  EXPECT_EQ(platform::shippedDataPath(), "/from-the-environment") << "the folders of the name \"game\" again";
  EXPECT_EQ(platform::gameTime(), 0.0f);
  EXPECT_EQ(platform::frameCount(), 0u);
  EXPECT_EQ(platform::findRunObject<RunFirst>(), nullptr);
  EXPECT_EQ(platform::findSessionObject<ForTheSession>(), nullptr);
  bool drewAboveTheLowest = false;
  // The upper bound is exclusive, so draws run from 0 to 999. The fixed source would give 0 all 64
  // times, while a random one practically cannot; the loop stops at the first draw above 0.
  for (int i = 0; i < 64 && !drewAboveTheLowest; ++i) drewAboveTheLowest = platform::randomRange(0, 1000) > 0;
  EXPECT_TRUE(drewAboveTheLowest) << "the fixed source of the first session is not asked";
}

TEST_F(Sessions, AnEndedRunKeepsTheSessionsSettingsAndObjects) {
  std::vector<std::string> lines, ends;
  platform::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
  platform::setShippedDataPath("/kept");
  platform::logOnce("key", "once");
  platform::keepForSession(std::make_unique<ForTheSession>(ends, "session"));
  platform::keepForRun(std::make_unique<RunFirst>(ends, "run"));
  platform::endRun();
  EXPECT_EQ(ends, std::vector<std::string>{"run"});
  EXPECT_NE(platform::findSessionObject<ForTheSession>(), nullptr);
  EXPECT_EQ(platform::shippedDataPath(), "/kept");
  // The keys already logged belong to the run, not the session: the same key logs again after
  // endRun(), and through the same sink, which the session still keeps.
  platform::logOnce("key", "once in the next run");
  EXPECT_EQ(lines, (std::vector<std::string>{"once", "once in the next run"}));
  test_session::end();  // while `ends` and `lines` are still there
  EXPECT_EQ(ends, (std::vector<std::string>{"run", "session"}));
}

TEST_F(Sessions, WithoutOneTheReadersAnswerAndWhatWouldKeepSomethingStopsTheProgram) {
  test_session::end();
  ::testing::internal::CaptureStderr();
  platform::logOnce("key", "first");
  platform::logOnce("key", "second");
  // Both lines appear although the key is the same, since remembering it would take a session.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "first\nsecond\n") << "nothing remembers the key";
  EXPECT_EQ(platform::gameTime(), 0.0f);
  EXPECT_EQ(platform::findRunObject<RunFirst>(), nullptr);
  const int drawn = platform::randomRange(3, 5);
  EXPECT_TRUE(drawn == 3 || drawn == 4);
  platform::endRun();  // nothing to end

  // In this style each death test starts the test program anew and runs this test from its
  // beginning in the child, so SetUp and the end() above are repeated there before the fatal call.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(platform::setLogSink({}), "setLogSink needs a session");
  EXPECT_DEATH(platform::setRandomSource(nullptr), "setRandomSource needs a session");
  EXPECT_DEATH(platform::setFrameTimes(1, 1, 1), "setFrameTimes needs a session");
  // The two folder paths are the exception among the readers: asking for them without a session is
  // fatal, unlike asking for the time or a random number.
  EXPECT_DEATH(platform::shippedDataPath(), "the shipped data folder needs a session");
  EXPECT_DEATH(platform::persistentDataPath(), "the player's data folder needs a session");
  // The expected text is searched for within the child's error output, so part of the message is
  // enough.
  EXPECT_DEATH(platform::keepForRun(std::make_unique<int>(1)), "needs a session");
}

TEST_F(Sessions, OnlyOneIsCurrentAtATime) {
  // Gives null instead of stopping the program when a session exists, whereas constructing a
  // second one directly, as below, is fatal.
  EXPECT_EQ(platform::Session::unlessOneIsCurrent(), nullptr);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH({ platform::Session second; }, "a session was made while another is current");
  test_session::end();
  EXPECT_FALSE(platform::Session::oneIsCurrent());
  {
    // The caller owns the session it gets: leaving this block destroys `own`, and from then on
    // none is current.
    const std::unique_ptr<platform::Session> own = platform::Session::unlessOneIsCurrent();
    EXPECT_NE(own, nullptr);
    EXPECT_TRUE(platform::Session::oneIsCurrent());
  }
  EXPECT_FALSE(platform::Session::oneIsCurrent());
}

}  // namespace
