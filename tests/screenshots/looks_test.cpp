// Every screen of the game in the light and the dark look, and in the dark look with reduced
// motion, at the two reference window shapes: the pictures land in the build folder's
// "screens/looks" for a person to look at. The checks only make sure each picture was taken of
// the screen it is named after, in its look; with reduced motion each is taken a cross-fade's
// time after the screen or card came, since nothing pops or slides in then.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "game/game.h"
#include "kit/display_settings.h"
#include "kit/look.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scenes/editor_scene.h"
#include "scenes/level_scene.h"
#include "scenes/main_scene.h"
#include "scenes/settings_scene.h"
#include "scenes/start_scene.h"

#include "level_progress.h"
#include "screen_tour.h"

namespace {

struct LookShot {
  int width;
  int height;
  ThemeChoice look;
  MotionChoice motion = MotionChoice::Full;
};

std::string nameOf(const LookShot& c) {
  return std::string(themeChoiceName(c.look)) + (c.motion == MotionChoice::Reduced ? "_reduced" : "") + "_" +
         std::to_string(c.width) + "x" + std::to_string(c.height);
}

class Looks : public ::testing::TestWithParam<LookShot> {
 protected:
  void SetUp() override {
    const LookShot c = GetParam();
    platform::HarnessOptions options;
    options.width = c.width;
    options.height = c.height;
    harness_ = std::make_unique<platform::Harness>(options);
    Game& game = Game::Instance();
    game.setThemeChoice(c.look);
    game.mDisplay.motion = c.motion;
    kit::applyLook();
    kit::applyDisplayChoices();
    ASSERT_EQ(kit::shownTheme(), c.look == ThemeChoice::Dark ? Theme::Dark : Theme::Light);
    ASSERT_EQ(platform::reducedMotion(), c.motion == MotionChoice::Reduced);
    scenes::registerStartScene();
    scenes::registerLevelScene();
    scenes::registerMainScene();
    scenes::registerSettingsScene();
    scenes::registerEditorScene();
  }

  void shoot(const std::string& what) {
    const LookShot c = GetParam();
    harness_->advance(c.motion == MotionChoice::Reduced ? 0.15f : 0.9f);  // a cross-fade, or past the pop-ins
    const std::filesystem::path folder = std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / "looks";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / (nameOf(c) + "_" + what + ".png");
    ASSERT_TRUE(harness_->screenshot(path.string())) << path;
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
  }

  void clickNamed(const std::string& name) { screen_tour::clickNamed(*harness_, name); }

  std::unique_ptr<platform::Harness> harness_;
};

TEST_P(Looks, EveryScreenInEachLook) {
  harness_->loadScene("start");
  shoot("01_start");
  harness_->loadScene("settings");
  harness_->tapKey(platform::Key::Down);  // the first key shows the focus ring
  shoot("02_settings");
  harness_->loadScene("start");
  clickNamed("Order4");
  ASSERT_EQ(platform::currentSceneName(), "level");
  shoot("03_level_select");
  clickNamed("PlayButton");
  ASSERT_EQ(platform::currentSceneName(), "main");
  // Numbered in the order they come.
  const std::map<std::string, std::string> numbered{
      {"play", "05_play"}, {"play_step", "06_play_step"}, {"play_step_number", "07_play_step_number"},
      {"win", "08_win"},   {"rate", "09_rate"},           {"house_advert", "10_house_advert"},
      {"editor", "11_editor"}};
  screen_tour::fromTheFirstHelp(
      *harness_,
      [&](const std::string& what) { shoot(numbered.contains(what) ? numbered.at(what) : "04_" + what); });
}

// The level list part of the way through order 4: solved, half-done, open and locked tiles.
TEST_P(Looks, LevelListPartWayThrough) {
  ASSERT_TRUE(level_progress::makeProgress(4, 11));
  Game::Instance().setOrder(4);
  harness_->loadScene("level");
  shoot("03b_level_select_progress");
}

INSTANTIATE_TEST_SUITE_P(Shapes, Looks,
                         ::testing::Values(LookShot{1280, 720, ThemeChoice::Light}, LookShot{720, 1280, ThemeChoice::Light},
                                           LookShot{1280, 720, ThemeChoice::Dark}, LookShot{720, 1280, ThemeChoice::Dark},
                                           LookShot{1280, 720, ThemeChoice::Dark, MotionChoice::Reduced},
                                           LookShot{720, 1280, ThemeChoice::Dark, MotionChoice::Reduced}),
                         [](const auto& info) {
                           std::string name = nameOf(info.param);
                           std::erase(name, '_');
                           return name;
                         });

}  // namespace
