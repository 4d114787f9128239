/*
 * Turns taps and drags given in world points into harness input from the mouse or a finger, and
 * reads back which tile is lifted. Tile and cell taps go through tapAt to pressMoveRelease, which
 * builds a path of window points, and on to pressAlong, which plays it through pressAt, moveTo and
 * releaseAt. Tests that need to look at the board in the middle of a gesture call those three
 * directly and step the last frame themselves.
 */
#include "board/tap_play_fixture.h"

#include "board/board_draw_order.h"
#include "board/world_point.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace board_test {

std::string nameOf(Pointer pointer) { return pointer == Pointer::Mouse ? "Mouse" : "Touch"; }

void TapPlayTest::tapAt(Pointer pointer, platform::Vec3 p) { pressMoveRelease(pointer, p, p, 0); }

void TapPlayTest::pressMoveRelease(Pointer pointer, platform::Vec3 from, platform::Vec3 to, int moves) {
  std::vector<platform::Vec2> path{harness->screenOf(from)};
  // With five moves the steps end at 1/5, 2/5 and so on up to `to` itself, where the release
  // follows. With none, as for a tap, the loop is skipped and nothing is divided by zero.
  for (int i = 1; i <= moves; ++i) {
    path.push_back(harness->screenOf(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves))));
  }
  path.push_back(harness->screenOf(to));
  pressAlong(pointer, path);
}

void TapPlayTest::pressAlong(Pointer pointer, const std::vector<platform::Vec2>& path) {
  // Clears the sounds of earlier gestures, so a test hears only the last one.
  silenceEffects();
  pressAt(pointer, path.front());
  // The path must not be empty. Writing i + 1 < size() leaves the last point to the release
  // without subtracting from an unsigned size.
  for (size_t i = 1; i + 1 < path.size(); ++i) moveTo(pointer, path[i]);
  releaseAt(pointer, path.back());
  harness->step();
}

void TapPlayTest::pressAt(Pointer pointer, platform::Vec2 p) {
  if (pointer == Pointer::Mouse) {
    harness->pressScreen(p);
  } else {
    harness->touchScreen(p);
  }
}

void TapPlayTest::moveTo(Pointer pointer, platform::Vec2 p) {
  if (pointer == Pointer::Mouse) {
    harness->moveScreen(p);
  } else {
    harness->slideFinger(p);
  }
}

void TapPlayTest::releaseAt(Pointer pointer, platform::Vec2 p) {
  if (pointer == Pointer::Mouse) {
    harness->releaseScreen(p);
  } else {
    harness->liftFinger(p);
  }
}

void TapPlayTest::tapTile(Pointer pointer, int number) {
  platform::SceneObject* tile = freeTile(number);
  ASSERT_NE(tile, nullptr);
  tapAt(pointer, tile->position());
}

void TapPlayTest::tapPlace(Pointer pointer, int number, int k) {
  tapTile(pointer, number);
  // A failed assertion in tapTile ends only tapTile, so the lift is checked here before the second
  // tap, which could otherwise lift a tile from the cell.
  ASSERT_EQ(liftedNumber(), number);
  tapAt(pointer, cellCentre(k));
}

std::optional<int> TapPlayTest::liftedNumber() const {
  const std::optional<int> tile = logic().liftedTile();
  if (!tile) return std::nullopt;
  // liftedTile gives an index into tileObjects, not the number the tile shows.
  return shownNumber(logic().tileObjects()[static_cast<size_t>(*tile)]);
}

bool TapPlayTest::looksLifted(const platform::SceneObject& tile) const {
  const auto* renderer = tile.get<platform::SpriteRenderer>();
  const auto* label = tile.getInChildren<platform::TextLabel>(true);
  return renderer->sortingOrder == draw_order::kHeldTile && renderer->color.a < 1 &&
         label->sortingOrder == draw_order::kHeldTileLabel;
}

platform::Vec3 TapPlayTest::panelGap() const {
  const BoardGeometry& g = logic().geometry();
  // The search starts from the last occupied slot, so the panel must hold at least one tile.
  const int count = static_cast<int>(logic().model()->panel().size());
  const rules::Vec3 last = g.freeSlot(count - 1, count);
  // One slot to the right is tried first, then one below, for when the last tile ends a row.
  for (rules::Vec3 step : {rules::Vec3{g.freeSlotSide, 0, 0}, rules::Vec3{0, -g.freeSlotSide, 0}}) {
    const rules::Vec3 p = last + step;
    if (g.onFreeSide(p) && g.freeSlotAt(p, count) < 0 && platform::uiHitTest(harness->screenOf(world(p))).empty()) {
      return world(p);
    }
  }
  ADD_FAILURE() << "no gap in the free panel";
  return {};
}

platform::Vec3 TapPlayTest::offBoard() const {
  const platform::Vec3 p = world(logic().geometry().ringCentre(0, 0));
  // EXPECT and not ASSERT, which can't be used in a function that returns a value.
  EXPECT_TRUE(platform::uiHitTest(harness->screenOf(p)).empty());
  return p;
}

}  // namespace board_test
