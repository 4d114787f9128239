// Every screen of the game, played through as a new player would, at four window shapes in each
// language (and in English at 4:3, on a tall phone and in the desktop's smallest window): the
// pictures land in the build folder's "screens/every" for a person to look at.
// The checks here only make sure each picture was taken of the screen it is named after.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "game/game.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "scenes/editor_scene.h"
#include "scenes/level_scene.h"
#include "scenes/main_scene.h"
#include "scenes/start_scene.h"

#include "screen_tour.h"

namespace {

struct ShotCase {
  int width;
  int height;
  const char* language;  // as the system reports it
};

// Long enough for a pop-in, and for the order buttons' chain of three.
constexpr float kPopIn = 0.4f;
constexpr float kOrderPopIns = 0.9f;

class EveryScreen : public ::testing::TestWithParam<ShotCase> {
 protected:
  void SetUp() override {
    const ShotCase c = GetParam();
    folder_ = std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / "every";
    std::filesystem::create_directories(folder_);
    prefix_ = std::string(c.language) + "_" + std::to_string(c.width) + "x" + std::to_string(c.height) + "_";
    platform::HarnessOptions options;
    options.width = c.width;
    options.height = c.height;
    options.systemLanguage = c.language;
    harness_ = std::make_unique<platform::Harness>(options);
    scenes::registerStartScene();
    scenes::registerLevelScene();
    scenes::registerMainScene();
    scenes::registerEditorScene();
  }

  void shoot(const std::string& what, float settle = kPopIn) {
    harness_->advance(settle);
    const std::filesystem::path path = folder_ / (prefix_ + what + ".png");
    ASSERT_TRUE(harness_->screenshot(path.string())) << path;
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
  }

  void clickNamed(const std::string& name) { screen_tour::clickNamed(*harness_, name); }

  std::unique_ptr<platform::Harness> harness_;
  std::filesystem::path folder_;
  std::string prefix_;
};

TEST_P(EveryScreen, PlayedThroughAsANewPlayer) {
  harness_->loadScene("start");
  shoot("1_start", kOrderPopIns);
  clickNamed("Order4");
  ASSERT_EQ(platform::currentSceneName(), "level");
  shoot("2_level_select");
  clickNamed("PlayButton");
  ASSERT_EQ(platform::currentSceneName(), "main");
  // A new player's first level opens with the help dialog.
  harness_->advance(kPopIn);
  const std::map<std::string, std::string> numbered{
      {"play", "4_play"}, {"play_step", "4b_play_step"}, {"play_step_number", "4c_play_step_number"},
      {"win", "5_win"},   {"rate", "5b_rate"},           {"house_advert", "6_house_advert"},
      {"editor", "7_editor"}};
  screen_tour::fromTheFirstHelp(
      *harness_,
      [&](const std::string& what) { shoot(numbered.contains(what) ? numbered.at(what) : "3_" + what); });
}

INSTANTIATE_TEST_SUITE_P(
    ShapesAndLanguages, EveryScreen,
    ::testing::Values(ShotCase{1280, 720, "English"}, ShotCase{720, 1280, "English"}, ShotCase{2560, 1080, "English"},
                      ShotCase{480, 854, "English"}, ShotCase{1280, 720, "ChineseSimplified"},
                      ShotCase{720, 1280, "ChineseSimplified"}, ShotCase{2560, 1080, "ChineseSimplified"},
                      ShotCase{480, 854, "ChineseSimplified"}, ShotCase{1280, 720, "ChineseTraditional"},
                      ShotCase{720, 1280, "ChineseTraditional"}, ShotCase{2560, 1080, "ChineseTraditional"},
                      ShotCase{480, 854, "ChineseTraditional"}, ShotCase{1024, 768, "English"},
                      ShotCase{390, 844, "English"}, ShotCase{720, 405, "English"}, ShotCase{480, 320, "English"},
                      ShotCase{568, 320, "ChineseSimplified"}),
    [](const auto& info) {
      return std::string(info.param.language) + std::to_string(info.param.width) + "x" +
             std::to_string(info.param.height);
    });

}  // namespace
