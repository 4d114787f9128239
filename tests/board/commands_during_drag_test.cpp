// Every board command given while a tile is held ends the hold first: the tile rests again in
// its cell or panel slot with its resting look, no cell stays lit over nothing, the hold makes no
// move and the rest of it (the pointer's release) changes nothing. A tile is held by a pointer
// drag, picked by the keys or lifted by a tap; a pointer hold meets a command from the keys and the pad (a hand on
// the mouse, the other on the keyboard) or the press of a button (another touch, which the one
// pointer of the engine delivers as a new press). Order-3 fixture level 1, 2 . 6 / 9 . 1 / . 3 .,
// played to 7 on cell 1 with the drop of 5 on cell 4 undone: undo and redo both have a move.
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "board/world_point.h"
#include "board/board_draw_order.h"
#include "board/board_sprites.h"
#include "board/key_play_fixture.h"
#include "game/game.h"
#include "platform/core/clock.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace board_test {
namespace {

using platform::Key;
using platform::Modifiers;
using platform::PadButton;
using platform::SceneObject;
using platform::Vec3;
using Board = std::vector<int>;

const Board kPlayed{2, 7, 6, 9, 0, 1, 0, 3, 0};
const Board kGivensOnly{2, 0, 6, 9, 0, 1, 0, 3, 0};
const Board kRedone{2, 7, 6, 9, 5, 1, 0, 3, 0};
const Board kSolved{2, 7, 6, 9, 5, 1, 4, 3, 8};

// The cell a held tile hovers over: empty, and the one 4 belongs on.
constexpr int kHoverCell = 6;

enum class Hold { Pointer, Pick, Tap };
// 4 from the free panel, or 7 from cell 1.
enum class From { Panel, Cell };
enum class Via { Key, Pad, Button, OtherInput };
enum class After { Playing, HelpShown, Won };

struct Order {
  const char* name;
  Via via;
  Key key = Key::Count;
  Modifiers modifiers{};
  PadButton pad = PadButton::Count;
  SceneObject* GameLogic::*button = nullptr;
  Board board = kPlayed;  // what the command leaves on the board
  After after = After::Playing;
};

constexpr Modifiers kCtrl{.ctrl = true};

// The win is the other input's: the keys finish the board under a pointer hold, the pointer
// under a keyboard pick.
const Order kOrders[] = {
    {.name = "HintKey", .via = Via::Key, .key = Key::H},
    {.name = "HintPad", .via = Via::Pad, .pad = PadButton::Y},
    {.name = "HintButton", .via = Via::Button, .button = &GameLogic::HintButton},
    {.name = "EyeKey", .via = Via::Key, .key = Key::E},
    {.name = "EyeButton", .via = Via::Button, .button = &GameLogic::EyeButton},
    {.name = "ColourKey", .via = Via::Key, .key = Key::K},
    {.name = "ColourButton", .via = Via::Button, .button = &GameLogic::ColorButton},
    {.name = "ClearKey", .via = Via::Key, .key = Key::X, .board = kGivensOnly},
    {.name = "ClearButton", .via = Via::Button, .button = &GameLogic::ClearButton, .board = kGivensOnly},
    {.name = "UndoKey", .via = Via::Key, .key = Key::Z, .modifiers = kCtrl, .board = kGivensOnly},
    {.name = "UndoPad", .via = Via::Pad, .pad = PadButton::LeftShoulder, .board = kGivensOnly},
    {.name = "UndoButton", .via = Via::Button, .button = &GameLogic::UndoButton, .board = kGivensOnly},
    {.name = "RedoKey", .via = Via::Key, .key = Key::Y, .modifiers = kCtrl, .board = kRedone},
    {.name = "RedoPad", .via = Via::Pad, .pad = PadButton::RightShoulder, .board = kRedone},
    {.name = "RedoButton", .via = Via::Button, .button = &GameLogic::RedoButton, .board = kRedone},
    {.name = "Escape", .via = Via::Key, .key = Key::Back},
    {.name = "BackPad", .via = Via::Pad, .pad = PadButton::B},
    {.name = "HelpPad", .via = Via::Pad, .pad = PadButton::Start, .after = After::HelpShown},
    {.name = "HelpKey", .via = Via::Key, .key = Key::F1, .after = After::HelpShown},
    {.name = "HelpButton", .via = Via::Button, .button = &GameLogic::HowToPlayButton, .after = After::HelpShown},
    {.name = "Win", .via = Via::OtherInput, .board = kSolved, .after = After::Won},
};

struct HoldCase {
  Order order;
  Hold hold;
  From from;
};

std::string holdName(Hold hold, From from) {
  const char* const names[] = {"Pointer", "Pick", "Tap"};
  return std::string(names[static_cast<int>(hold)]) + (from == From::Panel ? "FromPanel" : "FromCell");
}

std::string nameOf(const HoldCase& c) { return std::string(c.order.name) + "_" + holdName(c.hold, c.from); }

void PrintTo(const HoldCase& c, std::ostream* os) { *os << nameOf(c); }

// Every order under both holds from both places, but the win: a tile held from the panel is one
// it still needs.
std::vector<HoldCase> holdCases() {
  std::vector<HoldCase> cases;
  for (const Order& order : kOrders) {
    for (Hold hold : {Hold::Pointer, Hold::Pick, Hold::Tap}) {
      for (From from : {From::Panel, From::Cell}) {
        if (order.after != After::Won || from == From::Cell) cases.push_back({order, hold, from});
      }
    }
  }
  return cases;
}

class HeldTileTest : public KeyPlayTest {
 protected:
  void openPlayed() {
    openLevel(3, 1);
    Game::Instance().mPrevSystemTime = platform::gameTime();  // no advert covers a win card
    place(7, 1);
    place(5, 4);
    harness->click(*logic().UndoButton);
    ASSERT_EQ(boardNumbers(), kPlayed);
  }

  void holdTile(Hold hold, From from) {
    tile_ = freeTile(from == From::Panel ? 4 : 7);
    if (hold == Hold::Pointer) {
      harness->pressWorld(tile_->position());
      harness->moveWorld(cellCentre(kHoverCell));
      ASSERT_TRUE(lit(kHoverCell));
    } else if (hold == Hold::Tap) {
      harness->pressWorld(tile_->position());
      harness->releaseWorld(tile_->position());
    } else if (from == From::Panel) {
      pickFromPanel(4);
    } else {
      ringTo(1);
      harness->tapKey(Key::Enter);
    }
    ASSERT_TRUE(raised());
  }

  // Into the panel from the end of the ring's row, along to the free tile showing `number`.
  void pickFromPanel(int number) {
    ringTo(2);
    harness->tapKey(Key::Right);
    const std::vector<int> panel = freePanelNumbers();
    const int slot = static_cast<int>(std::find(panel.begin(), panel.end(), number) - panel.begin());
    while (keys().focus().slot() > slot) harness->tapKey(Key::Left);
    while (keys().focus().slot() < slot) harness->tapKey(Key::Right);
    ASSERT_EQ(keys().focus().slot(), slot);
    harness->tapKey(Key::Enter);
  }

  void give(const Order& order, Hold hold) {
    switch (order.via) {
      case Via::Key: harness->tapKey(order.key, order.modifiers); break;
      case Via::Pad: harness->pressPad(order.pad); break;
      case Via::Button: harness->click(*(logic().*order.button)); break;
      case Via::OtherInput: finishBoard(hold); break;
    }
    harness->step();
  }

  void finishBoard(Hold hold) {
    for (auto [number, cell] : {std::pair{5, 4}, std::pair{4, 6}, std::pair{8, 8}}) {
      if (hold == Hold::Pointer) {
        typeAt(cell, number);
      } else {
        place(number, cell);
      }
    }
  }

  // The held tile where the board holds it, drawn as every resting tile is, no cell lit but those
  // a placed tile rests on, and no tile still picked. While the solution view hides the tiles the
  // cells they rest on may be dark.
  void expectAtRest() const {
    const Vec3 at = restingPosition();
    EXPECT_NEAR(tile_->position().x, at.x, 1e-4);
    EXPECT_NEAR(tile_->position().y, at.y, 1e-4);
    EXPECT_FALSE(raised());
    const std::vector<int> lit = litCells(), occupied = occupiedCells();
    EXPECT_TRUE(std::includes(occupied.begin(), occupied.end(), lit.begin(), lit.end()))
        << "lit " << testing::PrintToString(lit) << ", occupied " << testing::PrintToString(occupied);
    EXPECT_EQ(keys().pickedTile(), std::nullopt);
  }

  bool raised() const {
    const auto* renderer = tile_->get<platform::SpriteRenderer>();
    const auto* label = tile_->getInChildren<platform::TextLabel>(true);
    return renderer->sortingOrder != draw_order::kTile || renderer->color.a != 1 ||
           label->sortingOrder != draw_order::kTileLabel;
  }

  bool lit(int k) const {
    return logic().gridlist[static_cast<size_t>(k)]->get<platform::SpriteRenderer>()->sprite !=
           board_sprites::named("grid_off", "grid");
  }

  std::vector<int> litCells() const {
    std::vector<int> cells;
    for (int k = 0; k < logic().model()->cellCount(); ++k) {
      if (lit(k)) cells.push_back(k);
    }
    return cells;
  }

  std::vector<int> occupiedCells() const {
    const BoardModel& model = *logic().model();
    std::vector<int> cells;
    for (int k = 0; k < model.cellCount(); ++k) {
      if (!model.isGiven(k) && model.tileOn(k) != BoardModel::kNone) cells.push_back(k);
    }
    return cells;
  }

  // Its cell's centre, or its slot of the free panel in panel order.
  Vec3 restingPosition() const {
    const BoardModel& model = *logic().model();
    const auto& objects = logic().tileObjects();
    const int tile = static_cast<int>(std::find(objects.begin(), objects.end(), tile_) - objects.begin());
    if (const int k = model.cellOf(tile); k != BoardModel::kNone) return cellCentre(k);
    const std::vector<int>& panel = model.panel();
    const int slot = static_cast<int>(std::find(panel.begin(), panel.end(), tile) - panel.begin());
    return world(logic().geometry().freeSlot(slot, static_cast<int>(panel.size())));
  }

  SceneObject* tile_ = nullptr;
};

class CommandsDuringHold : public HeldTileTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(CommandsDuringHold, EndTheHoldBeforeTheyRun) {
  const HoldCase& c = GetParam();
  openPlayed();
  if (c.order.via == Via::Pad) {
    ASSERT_TRUE(harness->connectGamepad());
  }
  holdTile(c.hold, c.from);
  give(c.order, c.hold);
  ASSERT_EQ(platform::currentSceneName(), "main");
  {
    SCOPED_TRACE("after the command");
    expectAtRest();
    EXPECT_EQ(boardNumbers(), c.order.board);
  }
  silenceEffects();
  harness->moveWorld(cellCentre(kHoverCell) + Vec3{0.1f, 0, 0});
  harness->releaseWorld(cellCentre(kHoverCell));
  harness->advance(5.1f);  // past the solution view, back to the tiles
  SCOPED_TRACE("after the rest of the hold");
  expectAtRest();
  EXPECT_EQ(litCells(), occupiedCells());
  EXPECT_EQ(boardNumbers(), c.order.board);
  EXPECT_FALSE(correctSounded());
  EXPECT_FALSE(errorSounded());
  EXPECT_EQ(cards().HelpPanel->activeInHierarchy(), c.order.after == After::HelpShown);
  EXPECT_EQ(Game::Instance().mGameStatus == Game::GS_Over, c.order.after == After::Won);
}

INSTANTIATE_TEST_SUITE_P(Orders, CommandsDuringHold, ::testing::ValuesIn(holdCases()),
                         [](const auto& info) { return nameOf(info.param); });

// The back button still leaves, and the board kept for the level is the one before the hold.
class BackButtonDuringHold : public HeldTileTest, public ::testing::WithParamInterface<std::tuple<Hold, From>> {};

TEST_P(BackButtonDuringHold, LeavesWithTheBoardBeforeTheHold) {
  openPlayed();
  holdTile(std::get<Hold>(GetParam()), std::get<From>(GetParam()));
  const Vec3 hover = cellCentre(kHoverCell);
  harness->click(*logic().BackButton);
  harness->moveWorld(hover + Vec3{0.1f, 0, 0});
  harness->releaseWorld(hover);
  EXPECT_EQ(platform::currentSceneName(), "level");
  EXPECT_NE(levelFile(3, 1).find("CURRENT=2,7,6,9,0,1,0,3,0;"), std::string::npos) << levelFile(3, 1);
}

INSTANTIATE_TEST_SUITE_P(Holds, BackButtonDuringHold,
                         ::testing::Combine(::testing::Values(Hold::Pointer, Hold::Pick),
                                            ::testing::Values(From::Panel, From::Cell)),
                         [](const auto& info) {
                           return holdName(std::get<Hold>(info.param), std::get<From>(info.param));
                         });

}  // namespace
}  // namespace board_test
