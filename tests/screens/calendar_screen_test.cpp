// The calendar of daily boards through the real scenes: the marks and streaks it draws from a
// stats file (on the day, later, none; over a month end), the days after today closed, a past day
// and an order played as that date's daily board and left back to the calendar, the week's first
// column as each language has it, and the keyboard and the gamepad working it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "generator/daily_board.h"
#include "kit/display_settings.h"
#include "platform/core/files.h"
#include "platform/harness.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scenes/boot_scene.h"
#include "scenes/calendar_scene.h"
#include "scenes/level_scene.h"
#include "scenes/main_scene.h"
#include "scenes/start_scene.h"
#include "screens/calendar_colours.h"
#include "screens/load_game.h"
#include "screens/calendar_ui_controller.h"
#include "reader_parts.h"

namespace {

using generator::CalendarDate;
using platform::SceneObject;

constexpr CalendarDate kToday{2027, 2, 2};

// Wins over the end of January: the 30th, the 31st and the 1st won on their days (a streak of
// three up to yesterday), one board of the 31st won later, and the 15th only won later.
constexpr const char* kStats =
    "<stats>\n"
    "  <daily date=\"2027-01-15\" order=\"3\"/>\n"
    "  <daily date=\"2027-01-28\" order=\"4\" on_the_day=\"1\"/>\n"
    "  <daily date=\"2027-01-30\" order=\"3\" on_the_day=\"1\"/>\n"
    "  <daily date=\"2027-01-31\" order=\"4\" on_the_day=\"1\"/>\n"
    "  <daily date=\"2027-01-31\" order=\"5\"/>\n"
    "  <daily date=\"2027-02-01\" order=\"5\" on_the_day=\"1\"/>\n"
    "</stats>\n";

class CalendarScreen : public ::testing::Test {
 protected:
  // Boots as the game does, reading `stats`, into the calendar with `kToday` for today.
  void open(const std::string& stats = kStats, LanguageChoice language = LanguageChoice::English) {
    platform::createFolder(harness.persistentPath());
    platform::writeFileAtomic(harness.persistentPath() + "/stats.xml", stats);
    scenes::registerStartScene();
    scenes::registerLevelScene();
    scenes::registerMainScene();
    scenes::registerCalendarScene();
    scenes::registerBootScene(BootDestination{.scene = "calendar"});
    CalendarUIController::setToday([] { return kToday; });
    harness.loadScene("boot");
    harness.advance(1);
    Game& game = Game::Instance();
    game.mGuided = true;  // no help card over a first board
    game.mSeeding.finish();
    game.mDisplay.language = language;
    kit::applyDisplayChoices();
    harness.loadScene("calendar");
    harness.step();
    ASSERT_EQ(platform::currentSceneName(), "calendar");
  }

  CalendarUIController& ui() { return *platform::findObject("CalendarCanvas")->get<CalendarUIController>(); }

  // The cell that shows `day` in the month shown; -1 when none does.
  int cellOf(CalendarDate day) {
    for (int i = 0; i < CalendarUIController::kCells; ++i) {
      if (ui().dayOfCell(i) == day) return i;
    }
    return -1;
  }

  const CalendarUIController::DayCell& cellShowing(CalendarDate day) {
    const int cell = cellOf(day);
    EXPECT_GE(cell, 0) << generator::dateText(day);
    return ui().Cells[static_cast<std::size_t>(std::max(cell, 0))];
  }

  void clickDay(CalendarDate day) {
    harness.click(cellShowing(day).face->object());
    harness.step();
  }

  void clickNamed(const std::string& name) {
    harness.click(*platform::findObject(name));
    harness.step();
  }

  // What the window shows of order `order`'s mark of `day`: the colours at the mark's centre and
  // in its band tell a disc (the order's colour in both) from a ring (the day's face through the
  // hole) and from no mark (the face in both); nothing for anything else.
  std::optional<DayMark> drawnMark(CalendarDate day, int order) {
    const platform::UiImage& mark = *cellShowing(day).marks[static_cast<std::size_t>(order - 3)];
    const platform::Rect box = mark.object().get<platform::UiRect>()->screenRect();
    const auto colourAt = [&](float across) {
      return harness.pixelAt(static_cast<int>(box.x + box.w * across), static_cast<int>(box.y + box.h / 2));
    };
    const auto near = [](platform::Color a, platform::Color b) {
      return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.3f;  // the edges are smoothed
    };
    const platform::Color centre = colourAt(0.5f), band = colourAt(0.87f);
    const platform::Color face = calendar_colours::dayFace(), colour = calendar_colours::order(order);
    if (near(centre, colour) && near(band, colour)) return DayMark::WonOnTheDay;
    if (near(centre, face) && near(band, colour)) return DayMark::WonLater;
    if (near(centre, face) && near(band, face)) return DayMark::None;
    return std::nullopt;
  }

  // The play scene opened on the daily board of `order` and `day`.
  void expectPlaying(int order, CalendarDate day) {
    harness.step(2);
    ASSERT_EQ(platform::currentSceneName(), "main");
    const Game& game = Game::Instance();
    ASSERT_TRUE(game.mBoardToPlay);
    EXPECT_EQ(game.mBoardToPlay->puzzle.identity, generator::dailyBoard(order, day)->identity);
    EXPECT_EQ(game.mOrder, order);
  }

  // Back from the play scene.
  void leaveBoard() {
    harness.tapKey(platform::Key::Back);
    harness.step(2);
    EXPECT_FALSE(Game::Instance().mBoardToPlay);
  }

  std::string textOf(const platform::UiText* text) { return text ? text->text : "(none)"; }

  platform::Harness harness;
};

struct MarkCase {
  CalendarDate day;
  DayMarks marks;  // orders 3, 4, 5
};

constexpr DayMark N = DayMark::None;
constexpr DayMark D = DayMark::WonOnTheDay;
constexpr DayMark L = DayMark::WonLater;

TEST_F(CalendarScreen, ShowsEachOrdersWinsAndTheStreaksOverAMonthEnd) {
  open();
  EXPECT_EQ(textOf(ui().MonthName), "February 2027");
  EXPECT_EQ(textOf(ui().Streak), "3");  // the 30th, the 31st and the 1st; today not won yet
  EXPECT_EQ(textOf(ui().Best), "3");
  EXPECT_TRUE(cellShowing(kToday).todayRing->activeSelf());
  EXPECT_FALSE(cellShowing({2027, 2, 1}).todayRing->activeSelf());
  const MarkCase february[] = {{{2027, 2, 1}, {N, N, D}}, {{2027, 2, 2}, {N, N, N}}};
  for (const MarkCase& c : february) {
    for (int order = 3; order <= 5; ++order) {
      EXPECT_EQ(drawnMark(c.day, order), std::optional(c.marks[static_cast<std::size_t>(order - 3)]))
          << generator::dateText(c.day) << " order " << order;
    }
  }
  clickNamed("PrevMonth");
  EXPECT_EQ(textOf(ui().MonthName), "January 2027");
  EXPECT_EQ(cellOf({2027, 2, 1}), -1);  // the 1st of February is not January's
  const MarkCase january[] = {{{2027, 1, 15}, {L, N, N}}, {{2027, 1, 28}, {N, D, N}}, {{2027, 1, 29}, {N, N, N}},
                              {{2027, 1, 30}, {D, N, N}}, {{2027, 1, 31}, {N, D, L}}};
  for (const MarkCase& c : january) {
    for (int order = 3; order <= 5; ++order) {
      EXPECT_EQ(drawnMark(c.day, order), std::optional(c.marks[static_cast<std::size_t>(order - 3)]))
          << generator::dateText(c.day) << " order " << order;
    }
  }
}

TEST_F(CalendarScreen, TheDaysAfterTodayCannotBeChosen) {
  open();
  clickDay({2027, 2, 1});
  ASSERT_EQ(ui().chosenDay(), (CalendarDate{2027, 2, 1}));
  clickDay({2027, 2, 3});
  EXPECT_EQ(ui().chosenDay(), (CalendarDate{2027, 2, 1}));
  EXPECT_FALSE(cellShowing({2027, 2, 3}).face->interactable);
  EXPECT_TRUE(cellShowing(kToday).face->interactable);
  // Neither the keys nor the next month go past today.
  harness.tapKey(platform::Key::Down);
  EXPECT_EQ(ui().chosenDay(), kToday);
  harness.tapKey(platform::Key::Right);
  EXPECT_EQ(ui().chosenDay(), kToday);
  EXPECT_FALSE(platform::findObject("NextMonth")->get<platform::UiButton>()->interactable);
  clickNamed("NextMonth");
  EXPECT_EQ(ui().shownMonth(), (CalendarMonth{2027, 2}));
}

// A past day and an order chosen by pointer open that date's board; leaving it comes back to the
// calendar on the same day and order.
TEST_F(CalendarScreen, APastDayAndAnOrderPlayThatDatesBoard) {
  open();
  clickNamed("PrevMonth");
  clickDay({2027, 1, 14});
  clickNamed("Order5");
  EXPECT_EQ(textOf(ui().DayName), "Thursday 14 January");
  EXPECT_EQ(textOf(ui().GradeName), "Difficulty " + std::to_string(generator::dailyGrade(5, {2027, 1, 14})) + "/5");
  clickNamed("PlayButton");
  expectPlaying(5, {2027, 1, 14});
  leaveBoard();
  ASSERT_EQ(platform::currentSceneName(), "calendar");
  EXPECT_EQ(ui().chosenDay(), (CalendarDate{2027, 1, 14}));
  EXPECT_EQ(ui().chosenOrder(), 5);
  EXPECT_TRUE(ui().Cells[static_cast<std::size_t>(cellOf({2027, 1, 14}))].chosenRing->activeSelf());
}

TEST_F(CalendarScreen, TodayMovesOnAtMidnight) {
  open();
  CalendarDate now = kToday;
  CalendarUIController::setToday([&now] { return now; });
  now = {2027, 2, 3};
  harness.step();
  EXPECT_TRUE(cellShowing({2027, 2, 3}).todayRing->activeSelf());
  EXPECT_FALSE(cellShowing(kToday).todayRing->activeSelf());
  EXPECT_TRUE(cellShowing({2027, 2, 3}).face->interactable);
  CalendarUIController::setToday([] { return kToday; });  // `now` ends with this test
}

TEST_F(CalendarScreen, TheKeysMoveOverTheDaysChooseTheOrderAndPlay) {
  open();
  harness.tapKey(platform::Key::Left);  // the 1st
  harness.tapKey(platform::Key::Left);  // into January
  EXPECT_EQ(ui().chosenDay(), (CalendarDate{2027, 1, 31}));
  EXPECT_EQ(textOf(ui().MonthName), "January 2027");
  harness.tapKey(platform::Key::Up);
  EXPECT_EQ(ui().chosenDay(), (CalendarDate{2027, 1, 24}));
  harness.tapKey(platform::Key::Digit4);
  EXPECT_EQ(ui().chosenOrder(), 4);
  harness.tapKey(platform::Key::Enter);
  expectPlaying(4, {2027, 1, 24});
}

TEST_F(CalendarScreen, ThePadMovesOverTheDaysStepsTheOrderPlaysAndGoesBack) {
  open();
  ASSERT_TRUE(harness.connectGamepad());
  harness.pressPad(platform::PadButton::DpadUp);
  EXPECT_EQ(ui().chosenDay(), (CalendarDate{2027, 1, 26}));
  harness.pressPad(platform::PadButton::DpadRight);
  EXPECT_EQ(ui().chosenDay(), (CalendarDate{2027, 1, 27}));
  ASSERT_EQ(ui().chosenOrder(), 3);  // no order played yet
  harness.pressPad(platform::PadButton::LeftShoulder);
  EXPECT_EQ(ui().chosenOrder(), 3);
  harness.pressPad(platform::PadButton::RightShoulder);
  harness.pressPad(platform::PadButton::RightShoulder);
  EXPECT_EQ(ui().chosenOrder(), 5);
  harness.pressPad(platform::PadButton::A);
  expectPlaying(5, {2027, 1, 27});
  leaveBoard();
  ASSERT_EQ(platform::currentSceneName(), "calendar");
  harness.pressPad(platform::PadButton::B);
  harness.step(2);
  EXPECT_EQ(platform::currentSceneName(), "start");
}

// English and simplified Chinese weeks start on Monday, traditional Chinese ones on Sunday as the
// calendars there do; the 7th of February 2027 is a Sunday.
TEST_F(CalendarScreen, TheWeekStartsAsTheLanguageHasIt) {
  struct WeekCase {
    LanguageChoice language;
    const char* firstColumn;
    int columnOfSunday;
  };
  const WeekCase cases[] = {{LanguageChoice::English, "Mon", 6},
                            {LanguageChoice::SimplifiedChinese, "一", 6},
                            {LanguageChoice::TraditionalChinese, "日", 0}};
  open();
  for (const WeekCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.language));
    Game::Instance().mDisplay.language = c.language;
    kit::applyDisplayChoices();
    harness.loadScene("calendar");
    EXPECT_EQ(textOf(ui().WeekdayNames[0]), c.firstColumn);
    EXPECT_EQ(cellOf({2027, 2, 7}) % 7, c.columnOfSunday);
  }
}

// On an upright phone the days' faces are under a finger's size: a touch anywhere in a day's cell,
// the gaps between the faces to halfway included, chooses that day; a closed day's takes no choice.
TEST_F(CalendarScreen, ATouchBetweenTheDaysFindsTheNearerDay) {
  struct TouchCase {
    CalendarDate from, to;  // the faces whose gap is touched, side by side or one over the other
    bool nearerTo;          // a little on `to`'s side of the gap's middle, else on `from`'s
    CalendarDate chosen;
  };
  const TouchCase cases[] = {
      {{2027, 1, 11}, {2027, 1, 12}, false, {2027, 1, 11}},  // Monday and Tuesday
      {{2027, 1, 11}, {2027, 1, 12}, true, {2027, 1, 12}},
      {{2027, 1, 12}, {2027, 1, 19}, true, {2027, 1, 19}},   // a week apart
      {{2027, 1, 12}, {2027, 1, 19}, false, {2027, 1, 12}},
      {{2027, 1, 12}, {2027, 1, 18}, true, {2027, 1, 18}},   // the corner where four days meet
      {{2027, 2, 1}, {2027, 2, 2}, false, {2027, 2, 1}},
      {{2027, 2, 2}, {2027, 2, 3}, true, {2027, 2, 1}},      // the day after today's takes no choice
  };
  open();
  harness.resize(360, 640);
  harness.step(2);
  const auto centre = [this](CalendarDate day) {
    const platform::Rect r = cellShowing(day).face->object().get<platform::UiRect>()->screenRect();
    return platform::Vec2{r.x + r.w / 2, r.y + r.h / 2};
  };
  for (const TouchCase& c : cases) {
    SCOPED_TRACE(generator::dateText(c.from) + " " + generator::dateText(c.to));
    if (ui().shownMonth() != monthOf(c.from)) clickNamed(ui().shownMonth() < monthOf(c.from) ? "NextMonth" : "PrevMonth");
    const platform::Rect face = cellShowing(c.from).face->object().get<platform::UiRect>()->screenRect();
    ASSERT_LT(face.h, 44) << "the faces are at a finger's size here";
    const platform::Vec2 a = centre(c.from);
    const platform::Vec2 b = centre(c.to);
    // Where the gap between the faces is, on the line between their centres.
    const float half = (std::abs(b.x - a.x) > 1 ? std::abs(b.x - a.x) : std::abs(b.y - a.y)) / 2;
    const float edge = (std::abs(b.x - a.x) > 1 ? face.w : face.h) / 2;
    const float along = (half + (c.nearerTo ? 2.0f : -2.0f)) / (2 * half);
    ASSERT_GT(half - 2, edge) << "the point lies in the gap, on no face";
    const platform::Vec2 at{a.x + (b.x - a.x) * along, a.y + (b.y - a.y) * along};
    harness.touchScreen(at);
    harness.liftFinger(at);
    harness.step();
    EXPECT_EQ(generator::dateText(ui().chosenDay()), generator::dateText(c.chosen));
  }
}

// The reader names each day by its date and what was won on it, a day after today as not open,
// the streaks with their names, the order switch with the chosen order, and Play with the board
// it opens; in each language, and anew as the month and the order change.
TEST_F(CalendarScreen, TheReaderNamesTheDaysTheStreaksTheOrdersAndPlay) {
  struct ReadCase {
    LanguageChoice language;
    const char* step;  // the button clicked first, or none
    std::vector<std::string> read;
  };
  // In turn on one screen: each step's choice stays for the cases after it.
  const ReadCase cases[] = {
      {LanguageChoice::English,
       nullptr,
       {"note February 2027", "note Current streak: 3", "note Best streak: 3",
        "button 1 February: 5 × 5 won on the day", "button 2 February: not yet played",
        "dimmed 3 February: not open yet", "dimmed 28 February: not open yet", "button 3 × 3 boards, chosen",
        "button 4 × 4 boards", "button Play the 3 × 3 board of 2 February", "button Previous month",
        "dimmed Next month", "button Back"}},
      {LanguageChoice::SimplifiedChinese,
       nullptr,
       {"note 当前连续天数：3", "button 2月1日：5 × 5 当天完成", "button 2月2日：未开始", "dimmed 2月3日：还不能玩",
        "button 3 × 3 棋盘，已选", "button 开始2月2日的 3 × 3 棋盘"}},
      {LanguageChoice::TraditionalChinese,
       nullptr,
       {"note 最長連續天數：3", "button 2月1日：5 × 5 當天完成", "dimmed 2月3日：還不能玩", "button 3 × 3 棋盤，已選"}},
      {LanguageChoice::English, "Order5", {"button 3 × 3 boards", "button 5 × 5 boards, chosen",
                                           "button Play the 5 × 5 board of 2 February"}},
      {LanguageChoice::English,
       "PrevMonth",
       {"note January 2027", "button 31 January: 4 × 4 won on the day, 5 × 5 won later",
        "button 15 January: 3 × 3 won later", "button 14 January: not yet played",
        "button 28 January: 4 × 4 won on the day", "button Play the 5 × 5 board of 2 January"}},
  };
  open();
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.step ? c.step : "as opened");
    SCOPED_TRACE(static_cast<int>(c.language));
    Game::Instance().mDisplay.language = c.language;
    kit::applyDisplayChoices();
    harness.loadScene("calendar");
    harness.step();
    if (c.step) clickNamed(c.step);
    const std::vector<std::string> read = readerParts();
    for (const std::string& line : c.read) {
      EXPECT_NE(std::find(read.begin(), read.end(), line), read.end()) << line << '\n' << testing::PrintToString(read);
    }
  }
}

}  // namespace
