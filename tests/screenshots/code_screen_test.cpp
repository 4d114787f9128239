// The code screen at the two main window shapes and the small phones' in both looks, empty, with
// a 5 x 5 board's code typed and the focus ring on the key pad, and saying why a code is wrong:
// the pictures land in the build folder's "screens/code" for a person to look at. The checks only
// make sure each was taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/game.h"
#include "kit/display_settings.h"
#include "kit/look.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "scenes/code_scene.h"
#include "scenes/start_scene.h"

namespace {

struct ShotCase {
  int width;
  int height;
  ThemeChoice look;
  LanguageChoice language;
};

const ShotCase kShots[] = {
    {1280, 720, ThemeChoice::Light, LanguageChoice::English},  {720, 1280, ThemeChoice::Light, LanguageChoice::English},
    {1280, 720, ThemeChoice::Dark, LanguageChoice::English},   {720, 1280, ThemeChoice::Dark, LanguageChoice::English},
    {640, 360, ThemeChoice::Light, LanguageChoice::English},   {360, 640, ThemeChoice::Light, LanguageChoice::English},
    {640, 360, ThemeChoice::Dark, LanguageChoice::SimplifiedChinese},
    {360, 640, ThemeChoice::Dark, LanguageChoice::TraditionalChinese},
};

class CodeShots : public ::testing::TestWithParam<ShotCase> {};

TEST_P(CodeShots, Taken) {
  const ShotCase c = GetParam();
  const std::filesystem::path folder = std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / "code";
  std::filesystem::create_directories(folder);
  platform::HarnessOptions options;
  options.width = c.width;
  options.height = c.height;
  platform::Harness harness(options);
  Game::Instance().setThemeChoice(c.look);
  kit::applyLook();
  Game::Instance().mDisplay = {c.language, MotionChoice::Full, 100};
  kit::applyDisplayChoices();
  scenes::registerStartScene();
  scenes::registerCodeScene();
  harness.loadScene("code");
  const std::string name = std::string(c.look == ThemeChoice::Dark ? "dark_" : "light_") +
                           std::to_string(c.width) + "x" + std::to_string(c.height);
  const auto shoot = [&](const std::string& what) {
    harness.advance(0.2f);
    const std::filesystem::path path = folder / (name + "_" + what + ".png");
    ASSERT_TRUE(harness.screenshot(path.string())) << path;
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
  };
  shoot("1_empty");
  harness.typeText("5k7q2mz0px3jtvwxyzab12c");
  harness.tapKey(platform::Key::Down);
  harness.tapKey(platform::Key::Right);
  shoot("2_typed");
  harness.tapKey(platform::Key::Enter);
  harness.tapKey(platform::Key::Backspace);
  harness.typeText("?");
  shoot("3_fault");
}

INSTANTIATE_TEST_SUITE_P(Screens, CodeShots, ::testing::ValuesIn(kShots));

}  // namespace
