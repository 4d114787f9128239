// A context owns what the core keeps: what one context set or kept is gone when it ends, and the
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
#include "platform/core/context.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/run_objects.h"
#include "support/test_context.h"

namespace {

// Each test leaves traces in the current context, ends the context or only its run, and then asks
// the platform's free functions what is left. The fixture's tests begin with a context already
// current; they may end it, because TearDown starts one again. Objects that note their name on
// destruction show what was destroyed and in which order, and a random source that answers with
// the lowest value would betray itself if it outlived its context.
class Fixed : public platform::RandomSource {
 public:
  int range(int lo, int) override { return lo; }
};

// Notes its name in `ends` when destroyed.
struct Noted {
  Noted(std::vector<std::string>& ends, std::string name) : ends(ends), name(std::move(name)) {}
  ~Noted() { ends.push_back(name); }
  // A reference, not a copy: the vector must outlive the object, so a test ends the context before
  // its local vector goes out of scope.
  std::vector<std::string>& ends;
  std::string name;
};
// A type of its own, since findRunObject and findContextObject look an object up by type alone.
struct RunFirst : Noted {
  using Noted::Noted;
};
struct RunSecond : Noted {
  using Noted::Noted;
};
struct ForTheContext : Noted {
  using Noted::Noted;
};

// Gives the environment variable that names the "game" folder's shipped data back afterwards.
class Contexts : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string because setenv may invalidate the pointer getenv gave. An unset
    // variable gives null and leaves saved_ empty, which TearDown takes as the sign to unset it.
    if (const char* v = std::getenv("GAME_DATA_DIR")) saved_ = v;
    setenv("GAME_DATA_DIR", "/from-the-environment", 1);
  }
  void TearDown() override {
    test_context::start();
    if (saved_.empty()) unsetenv("GAME_DATA_DIR");
    else setenv("GAME_DATA_DIR", saved_.c_str(), 1);
  }

 private:
  std::string saved_;
};

TEST_F(Contexts, NothingOneContextSetOrKeptReachesTheNext) {
  std::vector<std::string> lines, ends;
  Fixed fixed;
  platform::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
  platform::setRandomSource(&fixed);
  // All three differ from zero, so a time or frame count carried over would show in the checks
  // below.
  platform::setFrameTimes(4.5f, 6.0, 7);
  platform::setDataFolderName("velmora");
  platform::setShippedDataPath("/set-by-the-first");
  platform::logOnce("key", "seen");
  platform::keepForContext(std::make_unique<ForTheContext>(ends, "context"));
  platform::keepForRun(std::make_unique<RunFirst>(ends, "run first"));
  platform::keepForRun(std::make_unique<RunSecond>(ends, "run second"));
  test_context::end();
  EXPECT_EQ(ends, (std::vector<std::string>{"run second", "run first", "context"}))
      << "the run's objects newest first, then the context's";

  test_context::start();
  platform::logOnce("key", "seen again");
  EXPECT_EQ(lines, std::vector<std::string>{"seen"}) << "the new context logs to standard error";
  // A surviving path would read "/set-by-the-first", and a surviving folder name would not lead to
  // GAME_DATA_DIR.
  EXPECT_EQ(platform::shippedDataPath(), "/from-the-environment") << "the folders of the name \"game\" again";
  EXPECT_EQ(platform::gameTime(), 0.0f);
  EXPECT_EQ(platform::frameCount(), 0u);
  EXPECT_EQ(platform::findRunObject<RunFirst>(), nullptr);
  EXPECT_EQ(platform::findContextObject<ForTheContext>(), nullptr);
  bool drewAboveTheLowest = false;
  // Fixed would answer 0 every time, so one draw above 0 proves another source. An even draw gives
  // 0 about once in 1000, so 64 in a row is practically impossible.
  for (int i = 0; i < 64 && !drewAboveTheLowest; ++i) drewAboveTheLowest = platform::randomRange(0, 1000) > 0;
  EXPECT_TRUE(drewAboveTheLowest) << "the fixed source of the first context is not asked";
}

TEST_F(Contexts, AnEndedRunKeepsTheContextsSettingsAndObjects) {
  std::vector<std::string> lines, ends;
  platform::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
  platform::setShippedDataPath("/kept");
  platform::logOnce("key", "once");
  platform::keepForContext(std::make_unique<ForTheContext>(ends, "context"));
  platform::keepForRun(std::make_unique<RunFirst>(ends, "run"));
  platform::endRun();
  EXPECT_EQ(ends, std::vector<std::string>{"run"});
  EXPECT_NE(platform::findContextObject<ForTheContext>(), nullptr);
  EXPECT_EQ(platform::shippedDataPath(), "/kept");
  // The same key logs again because the ended run forgot it, while the line still reaches the sink
  // set before endRun.
  platform::logOnce("key", "once in the next run");
  EXPECT_EQ(lines, (std::vector<std::string>{"once", "once in the next run"}));
  test_context::end();  // while `ends` and `lines` are still there
  EXPECT_EQ(ends, (std::vector<std::string>{"run", "context"}));
}

TEST_F(Contexts, WithoutOneTheReadersAnswerAndWhatWouldKeepSomethingStopsTheProgram) {
  test_context::end();
  ::testing::internal::CaptureStderr();
  platform::logOnce("key", "first");
  platform::logOnce("key", "second");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "first\nsecond\n") << "nothing remembers the key";
  EXPECT_EQ(platform::gameTime(), 0.0f);
  EXPECT_EQ(platform::findRunObject<RunFirst>(), nullptr);
  const int drawn = platform::randomRange(3, 5);
  // The upper bound is excluded: 3 to 5 can give 3 or 4, but not 5.
  EXPECT_TRUE(drawn == 3 || drawn == 4);
  platform::endRun();  // nothing to end

  // In this style the child process runs the test again from its start up to the dying statement,
  // so it too has ended its context by then.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(platform::setLogSink({}), "setLogSink needs a context");
  EXPECT_DEATH(platform::setRandomSource(nullptr), "setRandomSource needs a context");
  EXPECT_DEATH(platform::setFrameTimes(1, 1, 1), "setFrameTimes needs a context");
  // Unlike gameTime or findRunObject, the two folder paths have no answer without a context,
  // although they look like plain reads.
  EXPECT_DEATH(platform::shippedDataPath(), "the shipped data folder needs a context");
  EXPECT_DEATH(platform::persistentDataPath(), "the player's data folder needs a context");
  EXPECT_DEATH(platform::keepForRun(std::make_unique<int>(1)), "needs a context");
}

TEST_F(Contexts, OnlyOneIsCurrentAtATime) {
  EXPECT_EQ(platform::Context::unlessOneIsCurrent(), nullptr);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Only the child process dies, so the fixture's context is still current here and has to be
  // ended next.
  EXPECT_DEATH({ platform::Context second; }, "a context was made while another is current");
  test_context::end();
  EXPECT_FALSE(platform::Context::oneIsCurrent());
  {
    // The inner block bounds the owner's life: its destructor alone must leave no context current.
    const std::unique_ptr<platform::Context> own = platform::Context::unlessOneIsCurrent();
    EXPECT_NE(own, nullptr);
    EXPECT_TRUE(platform::Context::oneIsCurrent());
  }
  EXPECT_FALSE(platform::Context::oneIsCurrent());
}

}  // namespace
