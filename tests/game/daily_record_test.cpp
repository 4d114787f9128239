// Daily boards won: the day's mark in the stats (on the day or later, never lowered), a win of a
// daily board through its session marking its day, and the streaks counted from the marks over
// month and year ends, a skipped day and a clock set back.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/daily_board_progress.h"
#include "game/daily_streaks.h"
#include "game/game_fixture.h"
#include "game/player_stats.h"
#include "session/play_session.h"

namespace {

using generator::CalendarDate;

// One row of the table below: the dates won on their own day, the date the clock shows, and the
// expected run up to today followed by the longest run.
struct StreakCase {
  const char* what;
  std::vector<CalendarDate> days;
  CalendarDate today;
  Streaks expected;
};

// Dates are in order here only for reading. With wins on 2, 3, 4 and 9 January and a clock at 3
// January, the current run is the 2nd and 3rd, so 2, while the best run still counts the 4th, so
// 3. A last win two days back gives a current run of 0, since yesterday is missing.
const StreakCase kStreakCases[] = {
    {"no days", {}, {2027, 1, 3}, {0, 0}},
    {"today alone", {{2027, 1, 3}}, {2027, 1, 3}, {1, 1}},
    {"over a month end", {{2027, 1, 30}, {2027, 1, 31}, {2027, 2, 1}}, {2027, 2, 1}, {3, 3}},
    {"over a year end", {{2026, 12, 30}, {2026, 12, 31}, {2027, 1, 1}}, {2027, 1, 1}, {3, 3}},
    {"over a leap day", {{2028, 2, 28}, {2028, 2, 29}, {2028, 3, 1}}, {2028, 3, 1}, {3, 3}},
    {"today not won yet keeps yesterday's run", {{2027, 1, 1}, {2027, 1, 2}}, {2027, 1, 3}, {2, 2}},
    {"a day without a win ends the run", {{2027, 1, 1}, {2027, 1, 2}, {2027, 1, 3}}, {2027, 1, 5}, {0, 3}},
    {"a skipped day starts a new run", {{2027, 1, 1}, {2027, 1, 2}, {2027, 1, 4}}, {2027, 1, 4}, {1, 2}},
    {"the best run lies in the past", {{2026, 11, 1}, {2026, 11, 2}, {2026, 11, 3}, {2027, 1, 3}}, {2027, 1, 3},
     {1, 3}},
    {"a clock set back: later days make no current run",
     {{2027, 1, 2}, {2027, 1, 3}, {2027, 1, 4}, {2027, 1, 9}}, {2027, 1, 3}, {2, 3}},
    {"a clock set back before every day", {{2027, 1, 8}, {2027, 1, 9}}, {2027, 1, 3}, {0, 2}},
};

TEST(DailyStreaks, CountDaysInARowUpToToday) {
  for (const StreakCase& c : kStreakCases) {
    SCOPED_TRACE(c.what);
    const Streaks got = streaksOf({c.days.begin(), c.days.end()}, c.today);
    EXPECT_EQ(got.current, c.expected.current);
    EXPECT_EQ(got.best, c.expected.best);
  }
}

// A day counts once whatever orders were won on it, and a win after the day counts for none.
TEST(DailyStreaks, ADayCountsOnceAndOnlyWhenWonOnTheDay) {
  // Two orders on 1 January give one date, and 2 January drops out because its win came later,
  // which leaves the 1st and the 3rd.
  const std::map<DailyKey, DailyWin> daily{{{{2027, 1, 1}, 3}, {true}},
                                           {{{2027, 1, 1}, 5}, {true}},
                                           {{{2027, 1, 2}, 4}, {false}},
                                           {{{2027, 1, 3}, 4}, {true}}};
  EXPECT_EQ(daysWonOnTheDay(daily), (std::set<CalendarDate>{{2027, 1, 1}, {2027, 1, 3}}));
  // Given an order, the set is narrowed to its wins: order 4 has a late win on the 2nd and one on
  // the day on the 3rd.
  EXPECT_EQ(daysWonOnTheDay(daily, 4), (std::set<CalendarDate>{{2027, 1, 3}}));
  // The gap on the 2nd splits the days, so both runs are 1 long.
  EXPECT_EQ(streaksOf(daysWonOnTheDay(daily), {2027, 1, 3}), (Streaks{1, 1}));
}

class DailyWins : public GameDataTest {
 protected:
  // These tests use PlayerStats without starting a Game, so the folder for stats.xml is made here.
  void SetUp() override {
    GameDataTest::SetUp();
    platform::createFolder(persistent);
  }
  // Reads the file into a new object, so an expectation on the result covers what was written and
  // not what another object holds in memory.
  PlayerStats loaded() const {
    PlayerStats stats;
    stats.load(persistent + "/stats.xml", [](int, int) { return std::nullopt; });
    return stats;
  }
};

TEST_F(DailyWins, AMarkOnTheDayIsNeverLowered) {
  const DailyKey day{{2027, 1, 3}, 4};
  {
    PlayerStats stats = loaded();
    stats.recordDaily(day, false);
    stats.recordDaily(day, true);
    stats.recordDaily(day, false);
    // Neither this record nor the one for order 6 may reach the file: the map expected below holds
    // the single key `day`.
    stats.recordDaily({{1999, 12, 31}, 4}, true);  // before the dates the file can hold
    stats.recordDaily({{2027, 1, 3}, 6}, true);
  }
  EXPECT_EQ(loaded().records().daily, (std::map<DailyKey, DailyWin>{{day, {true}}}));
}

// 2 . 6 / 9 . 1 / . 3 .: 7, 5, 4 and 8 belong on cells 1, 4, 6 and 8.
void win(PlaySession& session) {
  // Tiles are looked up by their number, so the board may list them in whatever order it likes.
  // The four pairs fill the blanks of the puzzle in the test below.
  for (const auto& [number, cell] : {std::pair{7, 1}, {5, 4}, {4, 6}, {8, 8}}) {
    const BoardModel& board = session.board();
    for (int t = 0; t < board.tileCount(); ++t) {
      if (board.tileNumber(t) == number) session.drop(t, DropTarget::cell(cell));
    }
  }
}

TEST_F(DailyWins, AWinMarksTheBoardsDayOnTheDayOrLater) {
  const Puzzle puzzle = *Puzzle::of(3, {2, 0, 6, 9, 0, 1, 0, 3, 0}, {2, 7, 6, 9, 5, 1, 4, 3, 8});
  for (const CalendarDate today : {CalendarDate{2027, 1, 3}, CalendarDate{2027, 1, 4}}) {
    SCOPED_TRACE(generator::dateText(today));
    // A mark is never lowered, so the first pass's win on the day would hide the later win of the
    // second pass if the file stayed.
    std::filesystem::remove(persistent + "/stats.xml");
    PlayerStats stats = loaded();
    // The board's day is fixed at 3 January while the clock is passed in, so only `today` differs
    // between the passes.
    DailyBoardProgress store(stats, persistent + "/boards", {{2027, 1, 3}, 3}, [today] { return today; });
    PlaySession session(puzzle, store);
    win(session);
    ASSERT_TRUE(session.win().has_value());
    const bool onTheDay = today == CalendarDate{2027, 1, 3};
    // The key carries the board's date even when the clock says 4 January; only the flag turns
    // false. The file is read while the session still lives, so the win must already be written by
    // then.
    EXPECT_EQ(loaded().records().daily, (std::map<DailyKey, DailyWin>{{{{2027, 1, 3}, 3}, {onTheDay}}}));
    EXPECT_TRUE(loaded().best(puzzle.identity).has_value()) << "the win's figures are kept as well";
  }
}

}  // namespace
