// The calendar at every window shape the game supports, phones held either way included, at the
// normal and the largest text size: its parts keep apart inside the window and their cards, and
// every button is seen at a finger's size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "kit/display_settings.h"
#include "platform/engine.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "scenes/calendar_scene.h"
#include "screens/calendar_ui_controller.h"
#include "ui_geometry.h"

namespace {

using ui_geometry::rectOf;

constexpr float kMinTouch = 48;  // window points

struct Shape {
  int width, height;
  std::int32_t textSize;
};

const Shape kShapes[] = {{640, 360, 100},  {360, 640, 100},   {720, 405, 150},  {800, 480, 100}, {480, 854, 150},
                         {1024, 768, 100}, {1280, 720, 150},  {720, 1280, 100}, {2560, 1080, 100},
                         {1000, 1000, 100}, {320, 480, 150},  {390, 844, 100},  {844, 390, 150}};

std::string nameOf(const Shape& s) {
  return std::to_string(s.width) + "x" + std::to_string(s.height) + "_" + std::to_string(s.textSize);
}

class CalendarGeometry : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override {
    harness = ui_geometry::harnessOfSize(GetParam().width, GetParam().height);
    if (!ui_geometry::windowIs(GetParam().width, GetParam().height)) {
      GTEST_SKIP() << "the desktop window does not shrink to " << nameOf(GetParam());
    }
    Game::Instance().mDisplay = {LanguageChoice::English, MotionChoice::Reduced, GetParam().textSize};
    kit::applyDisplayChoices();
    scenes::registerCalendarScene();
    // A month of six weeks: its last row is the lowest the month's card has.
    CalendarUIController::setToday([] { return generator::CalendarDate{2027, 5, 31}; });
    harness->loadScene("calendar");
    harness->step(2);
  }
  std::unique_ptr<platform::Harness> harness;
};

TEST_P(CalendarGeometry, PartsKeepApartAndEveryButtonCanBeTouched) {
  ASSERT_EQ(platform::findObject("CalendarCanvas")->get<CalendarUIController>()->weeksShown(), 6);
  // The month's switch sits on the month's card or beside it, where the title is or under it.
  std::vector<std::string> screen = {"BackButton", "MonthCard", "DayCard", "PrevMonth", "MonthName", "NextMonth"};
  if (platform::findObject("Title")->activeInHierarchy()) screen.push_back("Title");
  const auto onTheCard = [](const ui_geometry::Labelled& a, const ui_geometry::Labelled& b) {
    return (a.name == "MonthCard") != (b.name == "MonthCard") && ui_geometry::inside(a.rect, b.rect) !=
                                                                   ui_geometry::inside(b.rect, a.rect);
  };
  ui_geometry::expectApart(ui_geometry::labelled(screen), ui_geometry::windowRect(), "the window", {}, onTheCard);
  std::vector<std::string> month = {"OnTheDayName", "LaterName"};
  for (int i = 0; i < 7; ++i) month.push_back("Weekday" + std::to_string(i));
  for (int i = 0; i < CalendarUIController::kCells; ++i) {
    const std::string slot = "Slot" + std::to_string(i);
    if (platform::findObject(slot)->activeInHierarchy()) month.push_back(slot);  // the days of the month
  }
  ui_geometry::expectApart(ui_geometry::labelled(month), rectOf("MonthCard"), "the month's card");
  ui_geometry::expectApart(ui_geometry::labelled({"Streak", "StreakName", "Best", "BestName", "DayName", "GradePips",
                                                  "GradeName", "Order3", "Order4", "Order5", "PlayButton"}),
                           rectOf("DayCard"), "the day's card");
  EXPECT_TRUE(ui_geometry::inside(rectOf("OrderRing3"), rectOf("DayCard"))) << "the chosen order's ring";
  ui_geometry::expectSeenTargets({"BackButton", "PrevMonth", "NextMonth", "Order3", "Order4", "Order5", "PlayButton"},
                                 kMinTouch);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CalendarGeometry, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
