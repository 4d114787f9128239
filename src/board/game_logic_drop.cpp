// GameLogic: where a released free tile goes, the clear command, the position-based drop and
// hover, and the cell highlight.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "board/board_sprites.h"
#include "board/drag_controller.h"
#include "board/game_logic.h"
#include "platform/log.h"

namespace {

std::string vectorText(platform::Vec3 v) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y),
                static_cast<double>(v.z));
  return buffer;
}

float distance(platform::Vec3 a, platform::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

int GameLogic::getPuzzleGridIndex(const SceneObject* o) const {
  if (!o) return -1;
  auto it = std::find(blocklist.begin(), blocklist.end(), o);
  return it == blocklist.end() ? -1 : static_cast<int>(it - blocklist.begin());
}

bool GameLogic::isBackgroundCell(const SceneObject* o) const {
  return o && std::find(gridlist.begin(), gridlist.end(), o) != gridlist.end();
}

void GameLogic::returnToFreePanel(SceneObject* o, int idx) {
  freelist.push_back(o);
  blocklist[static_cast<size_t>(idx)] = nullptr;
}

// The drop table for cell i: a tile from the free panel takes the cell (a tile already there goes
// back to the panel); a placed tile moves there, swapping with a tile already there; a tile
// dropped back on its own cell changes nothing.
bool GameLogic::placeOnCell(SceneObject* o, int i) {
  const int idx = getPuzzleGridIndex(o);
  SceneObject* resting = blocklist[static_cast<size_t>(i)];
  if (idx < 0) {
    blocklist[static_cast<size_t>(i)] = o;
    freelist.erase(std::remove(freelist.begin(), freelist.end(), o), freelist.end());
    if (resting) freelist.push_back(resting);
    return true;
  }
  if (idx == i) return false;
  blocklist[static_cast<size_t>(i)] = o;
  blocklist[static_cast<size_t>(idx)] = resting;
  return true;
}

bool GameLogic::onGridDropByCollision(SceneObject* o) {
  bool changed = false;
  if (o->position().x > mGeometry.freeSideX()) {
    const int idx = getPuzzleGridIndex(o);
    if (idx >= 0) {
      returnToFreePanel(o, idx);
      changed = true;
    }
  } else if (const auto* circle = o->get<platform::ContactCircle>()) {
    for (size_t i = 0; i < gridlist.size(); ++i) {
      const auto* cellCircle = gridlist[i]->get<platform::ContactCircle>();
      if (!isCellToFill(static_cast<int>(i)) || !cellCircle || !cellCircle->touching(*circle)) continue;
      platform::log("onGridDropByCollision " + std::to_string(i));
      changed = placeOnCell(o, static_cast<int>(i));
      break;
    }
  }
  updateAllPanels();
  return changed;
}

void GameLogic::moveFreeGridsBackToFreePanel() {
  for (size_t k = 0; k < blocklist.size(); ++k) {
    if (blocklist[k] && isCellToFill(static_cast<int>(k))) returnToFreePanel(blocklist[k], static_cast<int>(k));
  }
  updateAllPanels();
}

// o's position from the board's lower left corner, in cells.
platform::Vec3 GameLogic::cellOffset(const SceneObject* o) const {
  const float half = block_width * static_cast<float>(order()) / 2;
  const platform::Vec3 corner = mGeometry.centre() + platform::Vec3{-half, -half, 0};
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
  if (!o) return;
  const int n = order();
  const platform::Vec3 offset = cellOffset(o);
  platform::log("offset: " + vectorText(offset));
  const bool aboveCorner = offset.x >= 0 && offset.y >= 0;
  if (aboveCorner) {
    platform::log("dx: " + std::to_string(static_cast<int>(offset.x)) +
                  ", dy: " + std::to_string(static_cast<int>(offset.y)));
  }
  const int idx = getPuzzleGridIndex(o);
  if (const int k = cellUnderPosition(o); k >= 0) {
    placeOnCell(o, k);
  } else if (aboveCorner && static_cast<int>(offset.x) >= n && idx >= 0) {
    returnToFreePanel(o, idx);
  }
  updateAllPanels();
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
  const auto* cellCircle = cell->get<platform::ContactCircle>();
  if (!cellCircle) return;
  auto touches = [cellCircle](const SceneObject* tile) {
    if (!tile || tile->destroyed() || !tile->activeInHierarchy() || !tile->get<DragController>()) return false;
    const auto* circle = tile->get<platform::ContactCircle>();
    return circle && circle->touching(*cellCircle);
  };
  const bool lit = std::any_of(freelist.begin(), freelist.end(), touches) ||
                   std::any_of(blocklist.begin(), blocklist.end(), touches);
  setCellLit(cell, lit);
}

void GameLogic::layOutTiles() {
  updateFreePanel();
  updatePuzzlePanel();
}
