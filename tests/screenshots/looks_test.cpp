// The start screen, the level select and the play scene (with its help and win cards) in the
// light and the dark look, at the two reference window shapes: the pictures land in the build
// folder's "screens/looks" for a person to look at. The checks only make sure each picture was
// taken of the screen it is named after, in its look.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/game.h"
#include "kit/look.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "scenes/level_scene.h"
#include "scenes/main_scene.h"
#include "scenes/play_cards.h"
#include "scenes/start_scene.h"
#include "screens/help_ui_controller.h"

namespace {

struct LookShot {
  int width;
  int height;
  ThemeChoice look;
};

class Looks : public ::testing::TestWithParam<LookShot> {
 protected:
  void shoot(platform::Harness& harness, const std::string& what) {
    harness.advance(0.9f);  // past the pop-ins
    const LookShot c = GetParam();
    const std::filesystem::path folder = std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / "looks";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / (std::string(themeChoiceName(c.look)) + "_" +
                                                 std::to_string(c.width) + "x" + std::to_string(c.height) + "_" +
                                                 what + ".png");
    ASSERT_TRUE(harness.screenshot(path.string())) << path;
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
  }
};

TEST_P(Looks, EveryMainScreenInEachLook) {
  const LookShot c = GetParam();
  platform::HarnessOptions options;
  options.width = c.width;
  options.height = c.height;
  platform::Harness harness(options);
  Game::Instance().setThemeChoice(c.look);
  kit::applyLook();
  ASSERT_EQ(kit::shownTheme(), c.look == ThemeChoice::Dark ? Theme::Dark : Theme::Light);
  scenes::registerStartScene();
  scenes::registerLevelScene();
  scenes::registerMainScene();
  harness.loadScene("start");
  shoot(harness, "1_start");
  harness.click(*platform::findObject("Order4"));
  harness.step(2);
  ASSERT_EQ(platform::currentSceneName(), "level");
  shoot(harness, "2_level_select");
  harness.click(*platform::findObject("PlayButton"));
  harness.step(2);
  ASSERT_EQ(platform::currentSceneName(), "main");
  shoot(harness, "3_help");
  platform::findAll<HelpUIController>().at(0)->CloseHelpDialog();
  shoot(harness, "4_play");
  platform::findAll<PlayCards>().at(0)->showWinUI(true);
  shoot(harness, "5_win");
}

INSTANTIATE_TEST_SUITE_P(Shapes, Looks,
                         ::testing::Values(LookShot{1280, 720, ThemeChoice::Light}, LookShot{720, 1280, ThemeChoice::Light},
                                           LookShot{1280, 720, ThemeChoice::Dark}, LookShot{720, 1280, ThemeChoice::Dark}),
                         [](const auto& info) {
                           return std::string(themeChoiceName(info.param.look)) + std::to_string(info.param.width) +
                                  "x" + std::to_string(info.param.height);
                         });

}  // namespace
