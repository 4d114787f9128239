// Level data that cannot be played is turned away with one log line instead of a half board.
#include <optional>
#include <string>

#include "board/board_fixture.h"
#include "game/level_puzzle.h"
#include "game/game.h"
#include "game/level.h"
#include "platform/scene.h"

namespace board_test {
namespace {

// Checks level data in two stages. The table cases parse a level text, which has to succeed even
// when an entry is faulty, and then ask unplayableReason for a reason or none. The later cases
// open levels through the play scene and expect the "level" scene back after one step, with the
// game status at GS_None.
struct DataCase {
  const char* name;
  const char* solution;
  const char* puzzle;
  const char* fault;  // a fragment of the reason, or "" when playable
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of DataCase;
// without it a failing case may print as raw bytes.
void PrintTo(const DataCase& c, std::ostream* os) { *os << c.name; }

class LevelData : public ::testing::TestWithParam<DataCase> {};

TEST_P(LevelData, IsCheckedBeforeTheBoardIsBuilt) {
  const DataCase& c = GetParam();
  std::optional<Level> level = Level::fromFileString(levelText(c.solution, c.puzzle), "level_1.txt");
  // A parse failure would stop the case here, before the level is dereferenced below.
  ASSERT_TRUE(level);
  const std::optional<std::string> reason = unplayableReason(*level, 3);
  // The first character picks the branch, so fault must point to a string and never be null.
  if (*c.fault) {
    ASSERT_TRUE(reason);
    EXPECT_NE(reason->find(c.fault), std::string::npos) << *reason;
  } else {
    // The message is evaluated only when the expectation fails, which is exactly when reason holds
    // a value to dereference.
    EXPECT_FALSE(reason) << *reason;
  }
}

// Entries count from 0: in "2,0,six,9,0,1,0,3,0" the word is entry 2. An empty entry shows up as a
// short count, so "2,,6,..." is reported as 1 entry. The names become test names and must be
// unique.
INSTANTIATE_TEST_SUITE_P(
    Order3, LevelData,
    ::testing::Values(DataCase{"Playable", kLoShu, "2,0,6,9,0,1,0,3,0", ""},
                      DataCase{"SignedEntries", "2,7,6,9,5,1,4,3,8", "+2,0,6,9,0,1,0,3,0", ""},
                      DataCase{"ShortPuzzle", kLoShu, "2,0,6,9,0,1,0,3", "8 puzzle entries instead of 9"},
                      DataCase{"LongSolution", "2,7,6,9,5,1,4,3,8,10", "2,0,6,9,0,1,0,3,0",
                               "10 solution entries instead of 9"},
                      DataCase{"WordInPuzzle", kLoShu, "2,0,six,9,0,1,0,3,0", "puzzle entry 2 \"six\""},
                      DataCase{"FractionInSolution", "2,7,6,9,5.5,1,4,3,8", "2,0,6,9,0,1,0,3,0",
                               "solution entry 4 \"5.5\""},
                      DataCase{"EmptyEntry", kLoShu, "2,,6,9,0,1,0,3,0", "1 puzzle entries instead of 9"},
                      DataCase{"AllGiven", kLoShu, kLoShu, "nothing to place"},
                      DataCase{"NoneGiven", kLoShu, "0,0,0,0,0,0,0,0,0", ""},
                      DataCase{"ZeroInSolution", "2,7,6,9,0,1,4,3,8", "2,0,6,9,0,1,0,3,0",
                               "solution entry 4 is 0, not one of 1 to 9"},
                      DataCase{"PastTheSquareInSolution", "2,7,6,9,10,1,4,3,8", "2,0,6,9,0,1,0,3,0",
                               "solution entry 4 is 10, not one of 1 to 9"},
                      DataCase{"NegativeInSolution", "2,7,6,9,-5,1,4,3,8", "2,0,6,9,0,1,0,3,0",
                               "solution entry 4 is -5"},
                      DataCase{"RepeatInSolution", "2,7,6,9,5,1,4,3,2", "2,0,6,9,0,1,0,3,0",
                               "solution entries 0 and 8 are both 2"},
                      DataCase{"GivenNotTheSolutions", kLoShu, "2,0,6,9,0,1,0,8,0",
                               "puzzle entry 7 is 8, not the solution's 3"},
                      DataCase{"GivenPastTheSquare", kLoShu, "2,0,6,9,0,1,0,30,0", "puzzle entry 7 is 30"},
                      DataCase{"NegativeGiven", kLoShu, "2,0,6,9,0,-1,0,3,0", "puzzle entry 5 is -1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The reason goes into a log line: a faulty entry of thousands of digits shows its start only.
TEST(LevelDataReason, ShowsTheStartOfAVeryLongEntry) {
  const std::string digits(5000, '7');
  // The trailing x makes the entry no number whatever its length; it lies past the cut, so the
  // reason does not show it.
  std::optional<Level> level = Level::fromFileString(levelText(kLoShu, "2,0," + digits + "x,9,0,1,0,3,0"), "level_1.txt");
  ASSERT_TRUE(level);
  const std::optional<std::string> reason = unplayableReason(*level, 3);
  ASSERT_TRUE(reason);
  // The whole sentence is compared, so a cut at any length other than 200 digits fails.
  EXPECT_EQ(*reason, "puzzle entry 2 \"" + digits.substr(0, 200) + "…\" is not a number");
}

struct UnplayableLevel {
  const char* name;
  int level;
  const char* logLine;
};

void PrintTo(const UnplayableLevel& c, std::ostream* os) { *os << c.name; }

// BoardTest already is a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class UnplayableLevels : public BoardTest, public ::testing::WithParamInterface<UnplayableLevel> {};

TEST_P(UnplayableLevels, LogOneLineAndReturnToTheLevelList) {
  openLevel(5, GetParam().level);
  harness->step();
  EXPECT_EQ(platform::currentSceneName(), "level");
  int lines = 0;
  // Each line adds 0 or 1, so a line repeating the phrase still counts once.
  for (const std::string& line : harness->logLines()) lines += line.find("cannot be played") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(harness->logged(GetParam().logLine));
  EXPECT_EQ(Game::Instance().mGameStatus.load(), Game::GS_None);
}

// Order 5 means 5 x 5 = 25 entries. 2000000000 still fits a 32-bit int, so it is the range that
// rejects it, not the reading of the number.
INSTANTIATE_TEST_SUITE_P(
    Order5, UnplayableLevels,
    ::testing::Values(UnplayableLevel{"NotANumber", 2, "level 2 of order 5 cannot be played: puzzle entry 12 \"x\""},
                      UnplayableLevel{"ShortSquare", 3,
                                      "level 3 of order 5 cannot be played: 24 puzzle entries instead of 25"},
                      UnplayableLevel{"PastTheSquare", 4,
                                      "level 4 of order 5 cannot be played: solution entry 0 is 2000000000, "
                                      "not one of 1 to 25"}),
    [](const auto& info) { return std::string(info.param.name); });

// Order 4 must have no level 9 for this to hold; no log line is checked here.
TEST_F(BoardTest, MissingLevelReturnsToTheLevelList) {
  openLevel(4, 9);
  harness->step();
  EXPECT_EQ(platform::currentSceneName(), "level");
  EXPECT_EQ(Game::Instance().mGameStatus.load(), Game::GS_None);
}

}  // namespace
}  // namespace board_test
