// The board of the day: fixed dates give fixed boards (a change in how a date becomes a board
// shows here), the weekday sets the grade, and only real dates are read.
#include "generator/daily_board.h"

#include <gtest/gtest.h>

#include <set>

#include "rules/board_code.h"
#include "rules/solver.h"

namespace {

// Takes dates from text to boards and checks each stage: the parser, the grade for a weekday, and
// the finished puzzle. Expected codes and grades are written out as tables, while the solver
// grades the built board independently of the generator. The helper unwraps the parse result at
// once, so it suits only dates known to parse.
generator::CalendarDate dateOf(const char* text) { return generator::parseCalendarDate(text).value(); }

TEST(DailyBoard, FixedDatesGiveTheirBoards) {
  struct Case {
    int order;
    const char* date;
    const char* code;
  };
  // The dates fall on a Monday, a Saturday, a leap-day Tuesday and a Wednesday, so orders 4 and 5
  // are pinned at grades 1, 5, 2 and 3.
  const Case cases[] = {
      {3, "2027-01-04", "32T2EK6"},
      {4, "2027-01-04", "4DM9R9HXX8R0B"},
      {5, "2027-01-04", "5CNE263QDP91J4KHM80934M"},
      {3, "2027-01-09", "370JFZ3"},
      {4, "2027-01-09", "4T1Z467WFFZRJ"},
      {5, "2027-01-09", "55G3P27K9JAM4R6HD5VNESA"},
      {3, "2028-02-29", "3E823ZY"},
      {4, "2028-02-29", "4MTA1XP3N1FR6"},
      {5, "2028-02-29", "528K9EN0RHD7CQ3JAA8PD6A"},
      {3, "2031-12-31", "3A1JFKQ"},
      {4, "2031-12-31", "47W44QMF1ZV8Z"},
      {5, "2031-12-31", "547Q95GP6JN2KDFAE7PBWN5"},
  };
  for (const Case& c : cases) {
    const auto board = generator::dailyBoard(c.order, dateOf(c.date));
    ASSERT_TRUE(board) << c.date;
    EXPECT_EQ(encodeBoardCode(*board), c.code) << c.order << " " << c.date;
  }
}

// 2027-01-04 is a Monday.
TEST(DailyBoard, TheWeekdaySetsTheGradeAndTheBoardHasIt) {
  // Both rows run Monday to Sunday. Order 3 has no grade 3 or 5, so those days drop by one: Sunday
  // asks for 5 and order 3 gets 4.
  const int asked[7] = {1, 2, 3, 3, 4, 5, 5};
  const int order3[7] = {1, 2, 2, 2, 4, 4, 4};
  for (int day = 0; day < 7; ++day) {
    const generator::CalendarDate date{2027, 1, 4 + day};
    for (int order = 3; order <= 5; ++order) {
      SCOPED_TRACE("order " + std::to_string(order) + " day " + std::to_string(4 + day));
      const int grade = order == 3 ? order3[day] : asked[day];
      EXPECT_EQ(generator::dailyGrade(order, date), grade);
      const auto board = generator::dailyBoard(order, date);
      ASSERT_TRUE(board);
      EXPECT_FALSE(puzzleFault(board->order, board->givens, board->solution));
      EXPECT_EQ(gradeBoard(SolverBoard{order, board->givens}).value().level, grade);
    }
  }
}

TEST(DailyBoard, EachOrderAndDayHasItsOwnBoard) {
  std::set<std::string> identities;
  for (int day = 1; day <= 14; ++day) {
    // Fourteen days by two orders make 28 insertions, and a set drops repeats, so one clash leaves
    // it short.
    for (int order = 4; order <= 5; ++order) identities.insert(generator::dailyBoard(order, {2027, 3, day})->identity);
  }
  EXPECT_EQ(identities.size(), 28u);
}

TEST(DailyBoard, ReadsOnlyRealDatesWrittenInFull) {
  struct Case {
    const char* text;
    bool date;
  };
  // 1999-12-31 is a real date but lies below the accepted years. "+027-01-03" has the right
  // length, so only a check of each digit refuses it.
  const Case cases[] = {
      {"2027-01-03", true},  {"2028-02-29", true},  {"9999-12-31", true}, {"2027-02-29", false},
      {"2027-13-01", false}, {"2027-04-31", false}, {"2027-00-10", false}, {"2027-1-03", false},
      {"2027-01-03x", false}, {"27-01-03", false}, {"1999-12-31", false}, {"2027/01/03", false},
      {"+027-01-03", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(generator::parseCalendarDate(c.text).has_value(), c.date) << c.text;
  // These dates bypass the parser, so dailyBoard must itself refuse an unsupported order and 30
  // February.
  EXPECT_FALSE(generator::dailyBoard(6, {2027, 1, 3}));
  EXPECT_FALSE(generator::dailyBoard(4, {2027, 2, 30}));
}

}  // namespace
