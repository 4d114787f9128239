// The play scene renders at the two reference window sizes with every order and colour set, with
// a few tiles placed and the indicators in all three states; the pictures land in the build
// folder's "screens/board" for review.
#include <filesystem>

#include "board/board_fixture.h"
#include "game/game.h"

namespace board_test {
namespace {

struct ScreenCase {
  int width;
  int height;
  int order;
};

class BoardScreens : public BoardTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(BoardScreens, RendersEveryColourSet) {
  const ScreenCase c = GetParam();
  startHarness(c.width, c.height);
  openLevel(c.order, 1);
  // One placed tile gives rows below, at and (for the order-3 level) above the magic sum.
  place(shownNumber(logic().freeTiles().back()), c.order == 3 ? 1 : 4);
  const std::filesystem::path folder = std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / "board";
  std::filesystem::create_directories(folder);
  for (int g = 1; g <= 5; ++g) {
    while (Game::Instance().mGridType != g) logic().changeColor();
    harness->step();
    const std::string name = "main_" + std::to_string(c.width) + "x" + std::to_string(c.height) + "_order" +
                             std::to_string(c.order) + "_colour" + std::to_string(g) + ".png";
    ASSERT_TRUE(harness->screenshot((folder / name).string()));
    EXPECT_GT(std::filesystem::file_size(folder / name), 10000u) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardScreens,
                         ::testing::Values(ScreenCase{1280, 720, 3}, ScreenCase{1280, 720, 4},
                                           ScreenCase{1280, 720, 5}, ScreenCase{2560, 1440, 3},
                                           ScreenCase{2560, 1440, 4}, ScreenCase{2560, 1440, 5}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                  "Order" + std::to_string(info.param.order);
                         });

struct DialogCase {
  int width;
  int height;
  const char* language;  // as the system reports it
};

class DialogScreens : public BoardTest, public ::testing::WithParamInterface<DialogCase> {};

// The solution view, the win overlay, the rate prompt and the help dialog over an order-4 board,
// in each language, so that overflowing or untranslated text shows in review.
TEST_P(DialogScreens, RenderOverTheBoard) {
  const DialogCase c = GetParam();
  startHarness(c.width, c.height, c.language);
  openLevel(4, 1);
  const std::filesystem::path folder = std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / "board";
  std::filesystem::create_directories(folder);
  const std::string prefix =
      "main_" + std::to_string(c.width) + "x" + std::to_string(c.height) + "_" + c.language + "_";
  auto shoot = [&](const std::string& what) {
    harness->advance(0.4f);  // past the pop-in
    const std::filesystem::path path = folder / (prefix + what + ".png");
    ASSERT_TRUE(harness->screenshot(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
  };
  logic().hint();
  shoot("solution");
  logic().hint();
  cards().showWinUI(true);
  shoot("win");
  cards().showWinUI(false);
  Game::Instance().mStartSystemTime -= 605;
  cards().ShowRatePanel(true);
  shoot("rate");
  cards().ShowRatePanel(false);
  harness->click(*logic().HowToPlayButton);
  shoot("help");
}

INSTANTIATE_TEST_SUITE_P(Sizes, DialogScreens,
                         ::testing::Values(DialogCase{1280, 720, "English"}, DialogCase{2560, 1440, "English"},
                                           DialogCase{1280, 720, "ChineseSimplified"},
                                           DialogCase{2560, 1440, "ChineseSimplified"},
                                           DialogCase{1280, 720, "ChineseTraditional"},
                                           DialogCase{2560, 1440, "ChineseTraditional"}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                  info.param.language;
                         });

}  // namespace
}  // namespace board_test
