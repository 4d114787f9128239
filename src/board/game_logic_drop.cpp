// GameLogic: which drop target a released free tile's contact or position makes, the clear
// command, the hover and the cell highlight, and held tiles put back before a command; what a
// drop does is the model's.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/board_sprites.h"
#include "board/drag_controller.h"
#include "board/game_logic.h"
#include "board/world_point.h"
#include "platform/core/log.h"

namespace {

std::string vectorText(platform::Vec3 v) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y),
                static_cast<double>(v.z));
  return buffer;
}

float distance(platform::Vec3 a, platform::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

GameLogic::SceneObject* GameLogic::tileObjectOn(int k) const {
  if (mGivenTiles[static_cast<size_t>(k)]) return mGivenTiles[static_cast<size_t>(k)];
  const int tile = model()->tileOn(k);
  return tile == BoardModel::kNone ? nullptr : mTiles[static_cast<size_t>(tile)];
}

std::vector<GameLogic::SceneObject*> GameLogic::blocks() const {
  std::vector<SceneObject*> onCells;
  for (int k = 0; model() && k < model()->cellCount(); ++k) onCells.push_back(tileObjectOn(k));
  return onCells;
}

std::vector<GameLogic::SceneObject*> GameLogic::freeTiles() const {
  std::vector<SceneObject*> panel;
  if (!model()) return panel;
  for (int tile : model()->panel()) panel.push_back(mTiles[static_cast<size_t>(tile)]);
  return panel;
}

int GameLogic::tileOf(const SceneObject* o) const {
  auto it = std::find(mTiles.begin(), mTiles.end(), o);
  return it == mTiles.end() ? BoardModel::kNone : static_cast<int>(it - mTiles.begin());
}

bool GameLogic::isBackgroundCell(const SceneObject* o) const {
  return o && std::find(gridlist.begin(), gridlist.end(), o) != gridlist.end();
}

// On the free side: the panel; else the first cell to fill whose circle the tile's touches.
DropTarget GameLogic::contactTarget(const SceneObject& tile) const {
  if (mGeometry.onFreeSide(plane(tile.position()))) return DropTarget::panel();
  const auto* circle = tile.get<platform::ContactCircle>();
  if (!circle) return DropTarget::nowhere();
  for (size_t i = 0; i < gridlist.size(); ++i) {
    const auto* cellCircle = gridlist[i]->get<platform::ContactCircle>();
    if (!isCellToFill(static_cast<int>(i)) || !cellCircle || !cellCircle->touching(*circle)) continue;
    platform::log("onGridDropByCollision " + std::to_string(i));
    return DropTarget::cell(static_cast<int>(i));
  }
  return DropTarget::nowhere();
}

bool GameLogic::onTileReleased(int tile) {
  if (!model() || tile < 0 || tile >= model()->tileCount()) return false;
  return moveTile(tile, contactTarget(*mTiles[static_cast<size_t>(tile)])) != DropOutcome::SprangBack;
}

// o's position from the board's lower left corner, in cells.
platform::Vec3 GameLogic::cellOffset(const SceneObject* o) const {
  const float half = block_width * static_cast<float>(order()) / 2;
  const platform::Vec3 corner = world(mGeometry.centre()) + platform::Vec3{-half, -half, 0};
  return (o->position() - corner) * (1 / block_width);
}

// The cell whose centre lies within a third of a cell of o, when it is a cell to fill; -1 else.
int GameLogic::cellUnderPosition(const SceneObject* o) const {
  const int n = order();
  const platform::Vec3 offset = cellOffset(o);
  if (offset.x < 0 || offset.y < 0) return -1;
  const int dx = static_cast<int>(offset.x);
  const int dy = static_cast<int>(offset.y);
  if (dx >= n || dy >= n) return -1;
  const int k = dx + n * (n - 1 - dy);
  if (static_cast<size_t>(k) >= gridlist.size()) return -1;
  if (distance(o->position(), gridlist[static_cast<size_t>(k)]->position()) > block_width / 3) return -1;
  return isCellToFill(k) ? k : -1;
}

void GameLogic::onGridDrop(SceneObject* o) {
  if (!o || !model()) return;
  const int n = order();
  const platform::Vec3 offset = cellOffset(o);
  platform::log("offset: " + vectorText(offset));
  const bool aboveCorner = offset.x >= 0 && offset.y >= 0;
  if (aboveCorner) {
    platform::log("dx: " + std::to_string(static_cast<int>(offset.x)) +
                  ", dy: " + std::to_string(static_cast<int>(offset.y)));
  }
  DropTarget target = DropTarget::nowhere();
  if (const int k = cellUnderPosition(o); k >= 0) {
    target = DropTarget::cell(k);
  } else if (aboveCorner && static_cast<int>(offset.x) >= n) {
    target = DropTarget::panel();
  }
  moveTile(tileOf(o), target);
}

void GameLogic::onGridDragging(SceneObject* o) {
  if (!o) return;
  const size_t last = static_cast<size_t>(lastFocusGridIndex);
  if (const int k = cellUnderPosition(o); k >= 0) {
    if (k != lastFocusGridIndex) {
      if (last < gridlist.size()) setCellLit(gridlist[last], false);
      lastFocusGridIndex = k;
    }
    setCellLit(gridlist[static_cast<size_t>(k)], true);
  } else if (lastFocusGridIndex >= 0 && last < gridlist.size()) {
    setCellLit(gridlist[last], false);
  }
}

void GameLogic::setCellLit(SceneObject* cell, bool lit) {
  auto* renderer = cell->get<platform::SpriteRenderer>();
  if (!renderer) return;
  renderer->sprite = lit ? board_sprites::gridNamed("grid_on", Game::Instance().mGridType) : board_sprites::named("grid_off", "grid");
}

// Lit while any free tile, on the board or held, touches the cell; counting them all (rather
// than letting the last begin or end event win) keeps a cell lit when a displaced or swapped
// tile leaves it with another tile now resting there.
void GameLogic::onCellContactChanged(SceneObject* cell) {
  if (cell->get<platform::ContactCircle>()) setCellLit(cell, anyTileTouches(*cell));
}

bool GameLogic::anyTileTouches(const SceneObject& cell) const {
  const auto* cellCircle = cell.get<platform::ContactCircle>();
  if (!cellCircle) return false;
  auto touches = [cellCircle](const SceneObject* tile) {
    if (!tile || tile->destroyed() || !tile->activeInHierarchy() || !tile->get<DragController>()) return false;
    const auto* circle = tile->get<platform::ContactCircle>();
    return circle && circle->touching(*cellCircle);
  };
  return std::any_of(mTiles.begin(), mTiles.end(), touches);
}

// Only lights go out here. A tile hidden as it is put back (the solution view) never tells the
// cell it was held over that it left; the cell it comes to rest on is lit by the contact pass,
// which sees where the command that follows leaves it.
bool GameLogic::putBackHeldTiles() {
  const bool lifted = putDownLiftedTile();
  if (!letGoOfHeldTiles()) return lifted;
  layOutTiles();
  for (SceneObject* cell : gridlist) {
    if (!anyTileTouches(*cell)) setCellLit(cell, false);
  }
  return true;
}

// Every tile where the model holds it: given and placed tiles on their cells, the rest in the
// panel's slots in panel order.
void GameLogic::layOutTiles() {
  if (!model()) return;
  for (int k = 0; k < model()->cellCount(); ++k) {
    if (SceneObject* tile = tileObjectOn(k)) {
      tile->setPosition(world(mGeometry.cellCentre(k)));
      scaleTile(*tile, block_width);
    }
  }
  const std::vector<int>& panel = model()->panel();
  const int count = static_cast<int>(panel.size());
  for (int slot = 0; slot < count; ++slot) {
    SceneObject& tile = *mTiles[static_cast<size_t>(panel[static_cast<size_t>(slot)])];
    tile.setPosition(world(mGeometry.freeSlot(slot, count)));
    scaleTile(tile, mGeometry.freeSlotSide);
  }
}
