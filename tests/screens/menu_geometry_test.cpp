// The start screen, the level select and the new board screen at every window shape the game
// supports, phones held either way included: nothing overlaps or leaves the window, every button
// is seen at least 48 window points on each side (44 on a phone 320 points wide), portrait stacks
// what landscape puts side by side, and a change of the window's shape lays the screen out again
// in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/engine.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "ui_geometry.h"
#include "game/board_request.h"
#include "scenes/level_scene.h"
#include "scenes/new_board_scene.h"
#include "scenes/screen_shape.h"
#include "scenes/start_scene.h"
#include "screens/level_select_ui_controller.h"

namespace {

using platform::Rect;
using platform::SceneObject;
using ui_geometry::overlap;
using ui_geometry::rectOf;

constexpr float kMinTouch = 48;  // window points; a hundredth is float rounding

struct Size {
  int width, height;
};

// Phones held both ways, small and large desktop windows, 4:3, 21:9, square and 4K.
const Size kSizes[] = {{640, 360},  {360, 640},  {720, 405},  {800, 480},   {480, 854},   {600, 768}, {1024, 768},
                       {1280, 720}, {720, 1280}, {2560, 1080}, {3840, 2160}, {1000, 1000}, {320, 480},
                       {360, 800},  {390, 844},  {412, 915},  {844, 390}};

std::string nameOf(Size s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

void expectApart(const std::vector<std::string>& names, const Rect& within) {
  ui_geometry::expectApart(ui_geometry::labelled(names), within, "its room");
}

void expectTouchable(const std::vector<std::string>& buttons) {
  ui_geometry::expectSeenTargets(buttons, kMinTouch);
}

class MenuGeometry : public ::testing::TestWithParam<Size> {
 protected:
  void SetUp() override {
    platform::HarnessOptions options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    harness = std::make_unique<platform::Harness>(options);
    if (platform::windowWidth() != GetParam().width || platform::windowHeight() != GetParam().height) {
      GTEST_SKIP() << "the desktop window does not shrink to " << nameOf(GetParam()) << ": it is "
                   << platform::windowWidth() << "x" << platform::windowHeight();
    }
  }
  void openStart() {
    scenes::registerStartScene();
    platform::registerScene("level", [] {});
    harness->loadScene("start");
    harness->advance(1);  // past the order buttons' pop-ins
  }
  void openLevels() {
    scenes::registerLevelScene();
    platform::registerScene("start", [] {});
    platform::registerScene("main", [] {});
    Game::Instance().setOrder(4);
    harness->loadScene("level");
    harness->step(3);
  }
  std::unique_ptr<platform::Harness> harness;
};

TEST_P(MenuGeometry, StartScreenFitsAndEveryButtonCanBeTouched) {
  openStart();
  const std::vector<std::string> buttons = {
      "ExitButton", "SettingsButton", "FullscreenButton", "ShareButton", "MusicButton", "SoundButton", "Order3",
      "Order4",     "Order5",         "DailyButton",      "NewBoardButton", "CodeButton", "StatsButton"};
  std::vector<std::string> parts = buttons;
  parts.insert(parts.end(), {"TitleImage", "Order3Caption", "Order4Caption", "Order5Caption"});
  expectApart(parts, ui_geometry::windowRect());
  expectTouchable(buttons);
  // Portrait stacks the title over the order buttons, whether in a row or a column, and the
  // entries come below them.
  EXPECT_LE(rectOf("TitleImage").y + rectOf("TitleImage").h, rectOf("Order3").y);
  EXPECT_LE(rectOf("Order5Caption").y + rectOf("Order5Caption").h, rectOf("DailyButton").y);
  // Each entry's caption is drawn whole in one line beside its icon.
  for (const char* entry : {"DailyButton", "NewBoardButton", "CodeButton", "StatsButton"}) {
    const SceneObject& caption = *platform::findObject(entry)->findChild("Text");
    const auto& text = *caption.get<platform::UiText>();
    const float pointsPerUnit = platform::uiScale() * platform::findObject("Frame")->scale().x;
    const platform::Vec2 drawn = platform::textBlockSize(text, rectOf(caption).w, pointsPerUnit);
    EXPECT_LT(drawn.y, 1.8f * text.fontSize * pointsPerUnit) << entry << ": more than one line";
    EXPECT_TRUE(ui_geometry::inside(rectOf(*platform::findObject(entry)->findChild("Icon")), rectOf(entry))) << entry;
  }
}

TEST_P(MenuGeometry, LevelSelectFitsAndEveryButtonCanBeTouched) {
  openLevels();
  expectApart({"BackButton", "Heading", "LevelList", "ScrollBar", "PreviewCard"}, ui_geometry::windowRect());
  expectApart({"PreviewTitle", "PreviewPanel", "PlayButton"}, rectOf("PreviewCard"));
  // The entries in view, whole or cut by the list's edge.
  const Rect list = rectOf("LevelList");
  std::vector<std::string> entries;
  for (int n = 1; platform::findObject("Level_" + std::to_string(n)); ++n) {
    if (overlap(rectOf("Level_" + std::to_string(n)), list)) entries.push_back("Level_" + std::to_string(n));
  }
  ASSERT_GE(entries.size(), 8u) << "two rows at least";
  entries.insert(entries.end(), {"BackButton", "PlayButton"});
  expectTouchable(entries);
  const Rect card = rectOf("PreviewCard");
  if (GetParam().height > GetParam().width) {
    EXPECT_LE(card.y + card.h, list.y) << "the preview card over the list";
    // Title, best time and play as one block in the middle of the card's right-hand column.
    const Rect title = rectOf("PreviewTitle"), play = rectOf("PlayButton");
    EXPECT_NEAR(title.y - card.y, card.y + card.h - play.y - play.h, 1);
    EXPECT_NEAR(title.x + title.w, play.x + play.w, 0.5) << "the play button as wide as the column";
  } else {
    EXPECT_FLOAT_EQ(card.y, list.y) << "the list and the card start on one line";
    EXPECT_FLOAT_EQ(card.y + card.h, list.y + list.h) << "and end on one";
    // Centred: as much room on the left of the list as on the right of the card.
    EXPECT_NEAR(list.x, ui_geometry::windowRect().w - card.x - card.w, 1);
  }
}

// With a board in play, so both play and a fresh board show.
TEST_P(MenuGeometry, NewBoardScreenFitsAndEveryButtonCanBeTouched) {
  BoardRequest request;
  request.kind = BoardRequest::Kind::New;
  request.order = 3;
  request.grade = 1;
  ASSERT_TRUE(boardFor(request));
  scenes::registerNewBoardScene();
  harness->loadScene("new_board");
  harness->step(3);
  ASSERT_TRUE(platform::findObject("FreshButton")->activeInHierarchy());
  std::vector<std::string> buttons = {"BackButton", "PlayButton", "FreshButton"};
  for (const char* order : {"Order3Choice", "Order4Choice", "Order5Choice"}) buttons.push_back(order);
  for (const char* grade : {"Grade1", "Grade2", "Grade3", "Grade4", "Grade5"}) buttons.push_back(grade);
  expectApart({"BackButton", "Title", "NewBoardCard"}, ui_geometry::windowRect());
  std::vector<std::string> inCard = buttons;
  inCard.erase(inCard.begin());
  inCard.insert(inCard.end(), {"SizeLabel", "DifficultyLabel", "Note", "Status"});
  expectApart(inCard, rectOf("NewBoardCard"));
  expectTouchable(buttons);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuGeometry, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return nameOf(info.param); });

TEST(ScreenShape, PortraitDesignsOnACanvasAsWideAsLandscapeIsHigh) {
  struct Case {
    float width, height, pointsPerReference;
    bool portrait;
    float designWidth, designHeight, touch72;
  };
  const Case cases[] = {
      {1280, 720, 1, false, 1280, 720, 72},
      {640, 360, 0.5f, false, 1280, 720, 107},    // a phone on its side: 72 units would be 36 points
      {2560, 1080, 1.5f, false, 1706.67f, 720, 72},
      {1024, 768, 0.8f, false, 1280, 960, 72},
      {1000, 1000, 0.78125f, false, 1280, 1280, 72},  // square is laid out as landscape
      {720, 1280, 0.5625f, true, 720, 1280, 72},
      {360, 640, 0.28125f, true, 720, 1280, 107},  // the same points as on its side
      {600, 768, 0.46875f, true, 720, 921.6f, 72},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const scenes::ScreenShape shape = scenes::screenShapeFor(c.width, c.height, c.pointsPerReference);
    EXPECT_EQ(shape.portrait, c.portrait);
    EXPECT_NEAR(shape.size.x, c.designWidth, 0.01);
    EXPECT_NEAR(shape.size.y, c.designHeight, 0.01);
    EXPECT_NEAR(shape.touch(72), c.touch72, 0.01);
    // The frame covers the window exactly: design units times points per unit give the window.
    EXPECT_NEAR(shape.size.x * shape.pointsPerUnit, c.width, 0.5);
  }
}

// A phone turned while the list is open: the layout follows at once, the selection stays and
// is in view, and turning back restores the landscape list.
TEST(MenuShapeChange, LevelSelectFollowsTheWindowAndKeepsTheSelection) {
  platform::Harness harness;
  scenes::registerLevelScene();
  platform::registerScene("start", [] {});
  platform::registerScene("main", [] {});
  Game::Instance().setOrder(4);
  harness.loadScene("level");
  harness.step(3);
  auto& ui = *platform::findAll<LevelSelectUIController>().at(0);
  ASSERT_EQ(ui.selectedLevelName(), "1");  // a new player's one open level
  auto* grid = platform::findObject("LevelList")->findChild("Content")->get<platform::GridLayout>();
  EXPECT_EQ(grid->columns, 5);
  auto* view = platform::findAll<platform::ScrollView>().at(0);
  view->setOffset(view->maxOffset());  // scrolled to the end, far from level 1
  // The level number's size against its entry's.
  auto numberShare = [grid] {
    const SceneObject* number = platform::findObject("Level_1")->findChild("Number");
    return number->get<platform::UiText>()->fontSize / grid->cellSize.x;
  };
  const float landscapeShare = numberShare();
  harness.resize(720, 1280);
  harness.step();
  EXPECT_EQ(grid->columns, 4);
  EXPECT_GT(grid->cellSize.x, 96) << "larger entries in portrait";
  EXPECT_FLOAT_EQ(numberShare(), landscapeShare) << "the number grows with its entry";
  EXPECT_EQ(ui.selectedLevelName(), "1");
  EXPECT_FLOAT_EQ(view->offset(), 0) << "level 1's row in view again";
  EXPECT_LE(rectOf("PreviewCard").y + rectOf("PreviewCard").h, rectOf("LevelList").y);
  harness.resize(1280, 720);
  harness.step();
  EXPECT_EQ(grid->columns, 5);
  EXPECT_FLOAT_EQ(rectOf("PreviewCard").y, rectOf("LevelList").y);
}

// A window turned lays the start screen out again: the order buttons and the entries each in a
// row on the wide window, the entries in two rows of two on the tall one, under the orders.
TEST(MenuShapeChange, StartScreenLaysItsEntriesOutAgainWhenTheWindowTurns) {
  platform::Harness harness;
  scenes::registerStartScene();
  platform::registerScene("level", [] {});
  harness.loadScene("start");
  harness.advance(1);
  EXPECT_FLOAT_EQ(rectOf("Order3").y, rectOf("Order5").y) << "a row";
  EXPECT_FLOAT_EQ(rectOf("DailyButton").y, rectOf("StatsButton").y) << "the entries in one row";
  harness.resize(720, 1280);
  harness.step();
  EXPECT_FLOAT_EQ(rectOf("DailyButton").y, rectOf("NewBoardButton").y);
  EXPECT_FLOAT_EQ(rectOf("CodeButton").y, rectOf("StatsButton").y);
  EXPECT_LT(rectOf("NewBoardButton").y, rectOf("CodeButton").y) << "two rows of two";
  EXPECT_FLOAT_EQ(rectOf("DailyButton").x, rectOf("CodeButton").x);
  EXPECT_LE(rectOf("Order4Caption").y + rectOf("Order4Caption").h, rectOf("DailyButton").y);
  harness.resize(1280, 720);
  harness.step();
  EXPECT_FLOAT_EQ(rectOf("DailyButton").y, rectOf("StatsButton").y);
}

}  // namespace
