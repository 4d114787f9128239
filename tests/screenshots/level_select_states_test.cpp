// The level select of a player part of the way through order 4 (levels solved, one half done, one
// open, the rest locked) at each window shape, in English and in simplified Chinese: the pictures
// land in the build folder's "screens/levels" for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/game.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "scenes/level_scene.h"

#include "level_progress.h"

namespace {

struct ShotCase {
  int width;
  int height;
  const char* language;
  int order = 4;
  int solved = 11;
};

class LevelSelectShots : public ::testing::TestWithParam<ShotCase> {};

TEST_P(LevelSelectShots, PartWayThroughAnOrder) {
  const ShotCase c = GetParam();
  const std::filesystem::path folder = std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / "levels";
  std::filesystem::create_directories(folder);
  platform::HarnessOptions options;
  options.width = c.width;
  options.height = c.height;
  options.systemLanguage = c.language;
  platform::Harness harness(options);
  scenes::registerLevelScene();
  ASSERT_TRUE(level_progress::makeProgress(c.order, c.solved));
  Game::Instance().setOrder(c.order);
  harness.loadScene("level");
  harness.advance(0.5f);
  const std::filesystem::path path =
      folder / (std::string(c.language) + "_" + std::to_string(c.width) + "x" + std::to_string(c.height) + "_order" +
                std::to_string(c.order) + ".png");
  ASSERT_TRUE(harness.screenshot(path.string())) << path;
  EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
}

INSTANTIATE_TEST_SUITE_P(Shapes, LevelSelectShots,
                         ::testing::Values(ShotCase{1280, 720, "English"}, ShotCase{720, 1280, "English"},
                                           ShotCase{720, 405, "English"}, ShotCase{405, 720, "English"},
                                           ShotCase{3840, 2160, "English"}, ShotCase{1280, 720, "ChineseSimplified"},
                                           ShotCase{1280, 720, "English", 5, 160},
                                           ShotCase{720, 1280, "English", 5, 160}),
                         [](const auto& info) {
                           return std::string(info.param.language) + std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height) + "Order" + std::to_string(info.param.order);
                         });

}  // namespace
