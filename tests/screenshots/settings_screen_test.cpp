// The settings screen in each language at the two main window shapes, and at the largest text
// size in the smallest windows of both shapes: the pictures land in the build folder's
// "screens/settings" for a person to look at. The checks only make sure each was taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/game.h"
#include "kit/display_settings.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "scenes/level_scene.h"
#include "scenes/main_scene.h"
#include "scenes/settings_scene.h"
#include "scenes/start_scene.h"

namespace {

struct ShotCase {
  int width;
  int height;
  LanguageChoice language;
  std::int32_t textSize;
  const char* name;
};

const ShotCase kShots[] = {
    {1280, 720, LanguageChoice::English, 100, "English_1280x720"},
    {720, 1280, LanguageChoice::English, 100, "English_720x1280"},
    {1280, 720, LanguageChoice::SimplifiedChinese, 100, "Chinese_1280x720"},
    {720, 1280, LanguageChoice::SimplifiedChinese, 100, "Chinese_720x1280"},
    {1280, 720, LanguageChoice::TraditionalChinese, 100, "ChineseTraditional_1280x720"},
    {720, 1280, LanguageChoice::TraditionalChinese, 100, "ChineseTraditional_720x1280"},
    {720, 405, LanguageChoice::English, 150, "English_720x405_150"},
    {405, 720, LanguageChoice::English, 150, "English_405x720_150"},
    {720, 405, LanguageChoice::SimplifiedChinese, 150, "Chinese_720x405_150"},
    {405, 720, LanguageChoice::TraditionalChinese, 150, "ChineseTraditional_405x720_150"},
};

class SettingsShots : public ::testing::TestWithParam<ShotCase> {};

TEST_P(SettingsShots, Taken) {
  const ShotCase c = GetParam();
  const std::filesystem::path folder = std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / "settings";
  std::filesystem::create_directories(folder);
  platform::HarnessOptions options;
  options.width = c.width;
  options.height = c.height;
  platform::Harness harness(options);
  scenes::registerStartScene();
  scenes::registerSettingsScene();
  Game::Instance().mDisplay = {c.language, MotionChoice::Full, c.textSize};
  kit::applyDisplayChoices();
  harness.loadScene("settings");
  harness.tapKey(platform::Key::Down);  // the first key shows the focus ring
  harness.advance(0.2f);
  const std::filesystem::path path = folder / (std::string(c.name) + ".png");
  ASSERT_TRUE(harness.screenshot(path.string())) << path;
  EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
}

// The other screens at the largest text size in the smallest windows of both shapes.
TEST(SettingsShots, OtherScreensAtTheLargestTextSize) {
  const std::filesystem::path folder = std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / "settings";
  std::filesystem::create_directories(folder);
  for (const auto& [width, height] : {std::pair{720, 405}, std::pair{405, 720}}) {
    platform::HarnessOptions options;
    options.width = width;
    options.height = height;
    platform::Harness harness(options);
    scenes::registerStartScene();
    scenes::registerLevelScene();
    scenes::registerMainScene();
    Game::Instance().mDisplay = {LanguageChoice::English, MotionChoice::Reduced, 150};
    kit::applyDisplayChoices();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const auto shoot = [&](const std::string& what) {
      harness.advance(0.2f);
      const std::filesystem::path path = folder / ("150_" + size + "_" + what + ".png");
      ASSERT_TRUE(harness.screenshot(path.string())) << path;
    };
    harness.loadScene("start");
    shoot("start");
    Game::Instance().setOrder(4);
    harness.loadScene("level");
    shoot("level");
    Game::Instance().setCurrentLevel(1);
    harness.loadScene("main");  // a new player's first level opens the help
    shoot("help");
    Game::Instance().mGuided = true;
    harness.loadScene("main");
    shoot("play");
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsShots, ::testing::ValuesIn(kShots),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
