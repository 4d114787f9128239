// The statistics screen of a made-up player in each language, in the light and the dark look, at
// the largest text size too, in windows of both shapes from a phone's to a wide monitor's: the
// pictures land in the build folder's "screens/statistics" for a person to look at. The checks
// only make sure each was taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/board_request.h"
#include "game/game.h"
#include "kit/display_settings.h"
#include "kit/look.h"
#include "level_progress.h"
#include "made_up_stats.h"
#include "platform/core/files.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "scenes/start_scene.h"
#include "scenes/statistics_scene.h"

namespace {

struct Shape {
  int width;
  int height;
};

struct Look {
  LanguageChoice language;
  std::int32_t textSize;
  ThemeChoice theme;
  const char* name;
};

const Shape kShapes[] = {{1280, 720}, {2560, 1080}, {640, 360}, {720, 1280}, {480, 854}, {360, 640}};
const Look kLooks[] = {
    {LanguageChoice::English, 100, ThemeChoice::Light, "English"},
    {LanguageChoice::SimplifiedChinese, 100, ThemeChoice::Light, "Chinese"},
    {LanguageChoice::TraditionalChinese, 100, ThemeChoice::Light, "ChineseTraditional"},
    {LanguageChoice::English, 150, ThemeChoice::Light, "English_150"},
    {LanguageChoice::TraditionalChinese, 150, ThemeChoice::Dark, "ChineseTraditional_150_dark"},
    {LanguageChoice::English, 100, ThemeChoice::Dark, "English_dark"},
};

class StatisticsShots : public ::testing::TestWithParam<Shape> {};

TEST_P(StatisticsShots, Taken) {
  const Shape shape = GetParam();
  const std::filesystem::path folder = std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / "statistics";
  std::filesystem::create_directories(folder);
  for (const Look& look : kLooks) {
    platform::HarnessOptions options;
    options.width = shape.width;
    options.height = shape.height;
    platform::Harness harness(options);
    ASSERT_TRUE(platform::writeFileAtomic(harness.persistentPath() + "/stats.xml", made_up_stats::file(localToday())));
    ASSERT_TRUE(level_progress::makeProgress(3, 5));
    ASSERT_TRUE(level_progress::makeProgress(4, 31));
    scenes::registerStartScene();
    scenes::registerStatisticsScene();
    Game::Instance().mDisplay = {look.language, MotionChoice::Full, look.textSize};
    kit::applyDisplayChoices();
    Game::Instance().setThemeChoice(look.theme);
    kit::applyLook();
    harness.loadScene("statistics");
    harness.advance(0.2f);
    const std::filesystem::path path =
        folder / (std::to_string(shape.width) + "x" + std::to_string(shape.height) + "_" + look.name + ".png");
    ASSERT_TRUE(harness.screenshot(path.string())) << path;
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, StatisticsShots, ::testing::ValuesIn(kShapes), [](const auto& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

}  // namespace
