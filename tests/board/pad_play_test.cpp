// The play scene played through the harness's virtual gamepad: a whole level carried tile by
// tile from the panel with the d-pad, the stick and A, the win card's A, the shoulders' undo and
// redo, Start's help and B as the back key.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/key_play_fixture.h"
#include "game/game.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace board_test {
namespace {

using platform::PadButton;

class PadPlayTest : public KeyPlayTest {
 protected:
  void SetUp() override {
    KeyPlayTest::SetUp();
    openLevel(3, 1);
    ASSERT_TRUE(harness->connectGamepad());
  }

  // The stick pushed one way and let go: one step.
  void push(float x, float y) {
    harness->tiltStick(x, y);
    harness->tiltStick(0, 0);
  }

  // Out of the panel, then the rows with the stick and the columns with the d-pad.
  void padTo(int k) {
    // Bounded, so a focus that cannot leave the panel fails the test instead of hanging it.
    for (int step = 0; step < 64 && keys().focus().inPanel(); ++step) harness->pressPad(PadButton::DpadLeft);
    ASSERT_FALSE(keys().focus().inPanel());
    const int n = logic().model()->order();
    const int from = keys().focus().cell();
    for (int r = from / n; r < k / n; ++r) push(0, 1);
    for (int r = from / n; r > k / n; --r) push(0, -1);
    for (int c = from % n; c < k % n; ++c) harness->pressPad(PadButton::DpadRight);
    for (int c = from % n; c > k % n; --c) harness->pressPad(PadButton::DpadLeft);
    ASSERT_EQ(keys().focus().cell(), k);
  }

  // Into the panel from the end of the ring's row, along to the free tile showing `number`, A.
  void pickFromPanel(int number) {
    const int n = logic().model()->order();
    padTo(keys().focus().cell() / n * n + n - 1);
    harness->pressPad(PadButton::DpadRight);
    const std::vector<int> panel = freePanelNumbers();
    const int slot = static_cast<int>(std::find(panel.begin(), panel.end(), number) - panel.begin());
    for (int step = 0; step < 64 && keys().focus().slot() > slot; ++step) harness->pressPad(PadButton::DpadLeft);
    for (int step = 0; step < 64 && keys().focus().slot() < slot; ++step) harness->pressPad(PadButton::DpadRight);
    ASSERT_EQ(keys().focus().slot(), slot);
    harness->pressPad(PadButton::A);
  }

  void carry(int number, int k) {
    pickFromPanel(number);
    padTo(k);
    harness->pressPad(PadButton::A);
  }
};

const std::vector<std::pair<int, int>> kLevel1Solution{{7, 1}, {5, 4}, {4, 6}, {8, 8}};  // (number, cell)

TEST_F(PadPlayTest, WholeLevelCarriedFromThePanelThenANextLevel) {
  for (const auto& [number, cell] : kLevel1Solution) carry(number, cell);
  ASSERT_TRUE(cards().WinUI->activeInHierarchy());
  EXPECT_NE(levelFile(3, 1).find("SLTUNLOCKED=1;"), std::string::npos);
  harness->pressPad(PadButton::A);
  EXPECT_EQ(Game::Instance().mCurrentLevel, 2);
  EXPECT_FALSE(cards().WinUI->activeInHierarchy());
}

TEST_F(PadPlayTest, WinCardXReplays) {
  for (const auto& [number, cell] : kLevel1Solution) carry(number, cell);
  ASSERT_TRUE(cards().WinUI->activeInHierarchy());
  harness->pressPad(PadButton::X);
  EXPECT_EQ(Game::Instance().mCurrentLevel, 1);
  EXPECT_EQ(freePanelNumbers(), (std::vector<int>{4, 5, 7, 8}));
}

TEST_F(PadPlayTest, ShouldersUndoAndRedo) {
  carry(7, 1);
  carry(5, 4);
  harness->pressPad(PadButton::LeftShoulder);
  harness->pressPad(PadButton::LeftShoulder);
  EXPECT_EQ(freePanelNumbers(), (std::vector<int>{4, 5, 7, 8}));
  harness->pressPad(PadButton::RightShoulder);
  EXPECT_EQ(boardNumbers(), (std::vector<int>{2, 7, 6, 9, 0, 1, 0, 3, 0}));
}

TEST_F(PadPlayTest, StartOpensTheHelpAndBClosesItThenLeaves) {
  harness->pressPad(PadButton::Start);
  ASSERT_TRUE(cards().HelpPanel->activeInHierarchy());
  harness->pressPad(PadButton::DpadRight);  // the page turns; the board does not move under the dialog
  EXPECT_EQ(keys().focus().cell(), 0);
  EXPECT_EQ(platform::findObject("PageNumber")->get<platform::UiText>()->text, "2 / 6");
  harness->pressPad(PadButton::DpadLeft);
  harness->pressPad(PadButton::DpadLeft);  // wraps round to the last page
  EXPECT_EQ(platform::findObject("PageNumber")->get<platform::UiText>()->text, "6 / 6");
  harness->pressPad(PadButton::B);
  EXPECT_FALSE(cards().HelpPanel->activeInHierarchy());
  harness->pressPad(PadButton::B);
  EXPECT_EQ(platform::findObject("GameLogic"), nullptr);
}

TEST_F(PadPlayTest, BPutsAPickedTileDownFirst) {
  pickFromPanel(7);
  ASSERT_TRUE(keys().pickedTile().has_value());
  harness->pressPad(PadButton::B);
  ASSERT_NE(platform::findObject("GameLogic"), nullptr);
  EXPECT_FALSE(keys().pickedTile().has_value());
  EXPECT_EQ(freePanelNumbers(), (std::vector<int>{4, 5, 7, 8}));
}

}  // namespace
}  // namespace board_test
