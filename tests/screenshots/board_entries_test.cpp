// The start screen with its entries and the new board screen, in each language, in the light and
// the dark look, at the window shapes of desktops and phones held both ways: the pictures land in
// the build folder's "screens/entries" for a person to look at, the keys' focus ring on an entry
// and on a difficulty, with a board in play and a best time of the kind chosen. The checks only make sure each was taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/board_file_progress.h"
#include "game/board_request.h"
#include "game/game.h"
#include "kit/display_settings.h"
#include "kit/look.h"
#include "platform/core/files.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "scenes/new_board_scene.h"
#include "scenes/start_scene.h"

namespace {

struct Shot {
  int width;
  int height;
  LanguageChoice language;
  ThemeChoice look;
  const char* name;
};

const Shot kShots[] = {
    {1280, 720, LanguageChoice::English, ThemeChoice::Light, "English_1280x720"},
    {2560, 1080, LanguageChoice::English, ThemeChoice::Light, "English_2560x1080"},
    {720, 1280, LanguageChoice::English, ThemeChoice::Light, "English_720x1280"},
    {480, 854, LanguageChoice::English, ThemeChoice::Light, "English_480x854"},
    {640, 360, LanguageChoice::English, ThemeChoice::Light, "English_640x360"},
    {360, 640, LanguageChoice::English, ThemeChoice::Light, "English_360x640"},
    {1280, 720, LanguageChoice::SimplifiedChinese, ThemeChoice::Light, "Chinese_1280x720"},
    {360, 640, LanguageChoice::SimplifiedChinese, ThemeChoice::Light, "Chinese_360x640"},
    {1280, 720, LanguageChoice::TraditionalChinese, ThemeChoice::Light, "ChineseTraditional_1280x720"},
    {720, 1280, LanguageChoice::TraditionalChinese, ThemeChoice::Light, "ChineseTraditional_720x1280"},
    {1280, 720, LanguageChoice::English, ThemeChoice::Dark, "Dark_1280x720"},
    {720, 1280, LanguageChoice::English, ThemeChoice::Dark, "Dark_720x1280"},
};

class EntryShots : public ::testing::TestWithParam<Shot> {};

void shoot(platform::Harness& harness, const std::string& name) {
  harness.advance(0.9f);  // past the pop-ins
  const std::filesystem::path folder = std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / "entries";
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / (name + ".png");
  ASSERT_TRUE(harness.screenshot(path.string())) << path;
  EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
}

TEST_P(EntryShots, Taken) {
  const Shot c = GetParam();
  platform::HarnessOptions options;
  options.width = c.width;
  options.height = c.height;
  platform::Harness harness(options);
  Game::Instance().mDisplay = {c.language, MotionChoice::Full, 100};
  kit::applyDisplayChoices();
  Game::Instance().setThemeChoice(c.look);
  kit::applyLook();
  scenes::registerStartScene();
  scenes::registerNewBoardScene();
  harness.loadScene("start");
  for (const platform::Key key : {platform::Key::Down, platform::Key::Down, platform::Key::Right}) harness.tapKey(key);
  shoot(harness, std::string(c.name) + "_start");
  // A 3 x 3 board of difficulty 1 in play and a best time of its kind.
  BoardRequest request;
  request.kind = BoardRequest::Kind::New;
  request.order = 3;
  request.grade = 1;
  ASSERT_TRUE(boardFor(request));
  ASSERT_TRUE(platform::writeFileAtomic(boardsFolder() + "/new_3_1_best.txt", "65400 0\n"));
  harness.loadScene("new_board");
  harness.click(*platform::findObject("Order3Choice"));
  for (const platform::Key key : {platform::Key::Down, platform::Key::Down, platform::Key::Right}) harness.tapKey(key);
  shoot(harness, std::string(c.name) + "_new_board");
}

INSTANTIATE_TEST_SUITE_P(Shapes, EntryShots, ::testing::ValuesIn(kShots),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
