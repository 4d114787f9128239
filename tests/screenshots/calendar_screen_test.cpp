// The calendar of daily boards in each window shape, language and look, and at the largest text
// size in the smallest windows, with a month of made-up wins (on the day and later, in each
// order) and a chosen day that is not today: the pictures land in the build folder's
// "screens/calendar" for a person to look at. The checks only make sure each was taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/game.h"
#include "kit/display_settings.h"
#include "kit/look.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "scenes/calendar_scene.h"
#include "scenes/start_scene.h"
#include "screens/calendar_ui_controller.h"

namespace {

struct ShotCase {
  int width;
  int height;
  LanguageChoice language;
  ThemeChoice look;
  std::int32_t textSize;
  const char* name;
};

constexpr auto kEnglish = LanguageChoice::English;
constexpr auto kSimplified = LanguageChoice::SimplifiedChinese;
constexpr auto kTraditional = LanguageChoice::TraditionalChinese;
constexpr auto kLight = ThemeChoice::Light;
constexpr auto kDark = ThemeChoice::Dark;

const ShotCase kShots[] = {
    {1280, 720, kEnglish, kLight, 100, "English_1280x720"},
    {2560, 1080, kEnglish, kLight, 100, "English_2560x1080"},
    {720, 1280, kEnglish, kLight, 100, "English_720x1280"},
    {480, 854, kEnglish, kLight, 100, "English_480x854"},
    {640, 360, kEnglish, kLight, 100, "English_640x360"},
    {360, 640, kEnglish, kLight, 100, "English_360x640"},
    {1280, 720, kSimplified, kLight, 100, "Chinese_1280x720"},
    {720, 1280, kSimplified, kLight, 100, "Chinese_720x1280"},
    {1280, 720, kTraditional, kLight, 100, "ChineseTraditional_1280x720"},
    {720, 1280, kTraditional, kLight, 100, "ChineseTraditional_720x1280"},
    {1280, 720, kEnglish, kDark, 100, "Dark_English_1280x720"},
    {720, 1280, kSimplified, kDark, 100, "Dark_Chinese_720x1280"},
    {360, 640, kTraditional, kDark, 100, "Dark_ChineseTraditional_360x640"},
    {640, 360, kEnglish, kLight, 150, "English_640x360_150"},
    {360, 640, kEnglish, kLight, 150, "English_360x640_150"},
    {640, 360, kSimplified, kDark, 150, "Dark_Chinese_640x360_150"},
    {360, 640, kTraditional, kLight, 150, "ChineseTraditional_360x640_150"},
};

platform::HarnessOptions windowOf(const ShotCase& shot) {
  platform::HarnessOptions options;
  options.width = shot.width;
  options.height = shot.height;
  return options;
}

class CalendarShots : public ::testing::TestWithParam<ShotCase> {};

TEST_P(CalendarShots, Taken) {
  const ShotCase c = GetParam();
  platform::Harness harness(windowOf(c));
  scenes::registerStartScene();
  scenes::registerCalendarScene();
  Game& game = Game::Instance();
  game.mDisplay = {c.language, MotionChoice::Full, c.textSize};
  kit::applyDisplayChoices();
  game.setThemeChoice(c.look);
  kit::applyLook();
  CalendarUIController::setToday([] { return generator::CalendarDate{2027, 1, 20}; });
  for (const auto& [day, order, onTheDay] : {std::tuple{4, 3, true}, {5, 3, true}, {5, 4, true}, {6, 3, true},
                                             {6, 4, false}, {6, 5, true}, {9, 5, false}, {17, 3, true},
                                             {18, 4, true}, {19, 3, true}, {19, 5, true}}) {
    game.mStats.recordDaily({{2027, 1, day}, order}, onTheDay);
  }
  harness.loadScene("calendar");
  harness.tapKey(platform::Key::Up);  // a week back: the chosen day is not today
  harness.tapKey(platform::Key::Digit4);
  harness.advance(0.2f);
  const std::filesystem::path folder = std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / "calendar";
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / (std::string(c.name) + ".png");
  ASSERT_TRUE(harness.screenshot(path.string())) << path;
  EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
}

INSTANTIATE_TEST_SUITE_P(Calendar, CalendarShots, ::testing::ValuesIn(kShots),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
