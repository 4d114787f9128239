// The board follows the window when it changes shape during play: it is measured again and every
// object moves and scales to its slot, while placements, the solution view and the game state stay.
#include <algorithm>
#include <cmath>
#include <vector>

#include "board/board_fixture.h"
#include "board/board_sprites.h"
#include "game/game.h"
#include "platform/scene.h"
#include "platform/world.h"

namespace board_test {
namespace {

using platform::SceneObject;
using platform::Vec3;

constexpr int kOrder = 5;

// The order-5 fixture level: 24, 15, 5, 16, 13, 10, 21, 18 and 9 fill cells 1, 4, 6, 9, 12, 15, 18,
// 21 and 24.
struct Placement {
  int number;
  int cell;
};

// Scale times the sprite's own width, so sizes compare in world units whichever sprite the object
// draws.
float drawnWidth(const SceneObject* o) {
  return o->scale().x * board_sprites::widthOf(o->get<platform::SpriteRenderer>()->sprite);
}

// Cell k of a play area W x 10, worked out from the layout rules rather than the board's helpers.
Vec3 expectedCellCentre(float w, int k) {
  // Grid and sum ring together are kOrder + 2 cells across and must fit both 0.6 of the width and
  // the full height of 10. At 1024 x 768 w is 13.33, so the width decides and bw is 8 / 7 = 1.143;
  // at 1280 x 720 0.6w is 10.67 and the height caps bw at 10 / 7 = 1.429.
  const float bw = std::min(0.6f * w, 10.0f) / (kOrder + 2);
  const int r = k / kOrder, c = k % kOrder;
  // The board's centre is at x = -0.2w, and y falls as the row grows. At 1024 x 768 cell 6 (row 1,
  // column 1) lies at x = -2.667 - 1.143 = -3.81 and y = 1.143.
  return {-0.2f * w + bw * (static_cast<float>(c) + 0.5f - kOrder / 2.0f),
          bw * (kOrder / 2.0f - static_cast<float>(r) - 0.5f), 0};
}

void expectAt(const SceneObject* o, Vec3 at) {
  EXPECT_NEAR(o->position().x, at.x, 1e-4);
  EXPECT_NEAR(o->position().y, at.y, 1e-4);
}

std::vector<const SceneObject*> boardObjects(const GameLogic& board) {
  std::vector<const SceneObject*> all(board.gridlist.begin(), board.gridlist.end());
  for (const auto& list : {board.blocks(), board.freeTiles(), board.solutionTiles(), board.sumIndicators()}) {
    for (const SceneObject* o : list) {
      // A cell without a tile has a null entry, which must not reach the checks that read
      // positions.
      if (o) all.push_back(o);
    }
  }
  return all;
}

class ResizeTest : public BoardTest {
 protected:
  void expectLaidOutFor(int width, int height, const std::vector<Placement>& placed) {
    const float w = 10.0f * static_cast<float>(width) / static_cast<float>(height);
    const float expectedBw = std::min(0.6f * w, 10.0f) / (kOrder + 2);
    EXPECT_NEAR(logic().playArea().first, w, 1e-4);
    EXPECT_NEAR(bw(), expectedBw, 1e-5);
    for (const Placement& p : placed) {
      const SceneObject* tile = logic().blocks()[static_cast<size_t>(p.cell)];
      // Leaves only this helper, before the null tile is read; the calling test goes on.
      ASSERT_NE(tile, nullptr);
      EXPECT_EQ(shownNumber(tile), p.number);
      expectAt(tile, expectedCellCentre(w, p.cell));
    }
    // The board's share runs from -0.5w to 0.1w, so a free tile's left edge has to stay right of
    // 0.1w.
    for (const SceneObject* tile : logic().freeTiles()) EXPECT_GT(tile->position().x - expectedBw / 2, 0.1f * w);
    const SceneObject* base = logic().Base;
    expectAt(base, {-0.2f * w, 0, 0});
    // The base reaches a tenth of a cell beyond the grid on either side.
    EXPECT_NEAR(drawnWidth(base), expectedBw * (kOrder + 0.2f), 1e-4);
    for (const SceneObject* o : boardObjects(logic())) {
      // Half the width also serves as half the height below, which treats each object as square.
      const float half = drawnWidth(o) / 2;
      EXPECT_LE(std::abs(o->position().x) + half, w / 2 + 1e-4);
      EXPECT_LE(std::abs(o->position().y) + half, 5 + 1e-4);
    }
    for (const SceneObject* tile : logic().freeTiles()) EXPECT_NEAR(drawnWidth(tile), 0.95f * expectedBw, 1e-4);
  }
};

TEST_F(ResizeTest, KeepsThePlacementsAndLaysTheBoardOutForEachShape) {
  struct Shape {
    int width, height;
    Placement next;  // dropped once the board has followed, to show drops work at the new size
  };
  // The second shape is limited by its width, the others by their height, and the last returns to
  // the first one's size with three tiles already placed.
  const Shape shapes[] = {{1280, 720, {24, 1}}, {1024, 768, {15, 4}}, {1680, 720, {5, 6}}, {1280, 720, {16, 9}}};
  openLevel(kOrder, 1);
  std::vector<Placement> placed;
  for (const Shape& s : shapes) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    harness->resize(s.width, s.height);
    expectLaidOutFor(s.width, s.height, placed);
    place(s.next.number, s.next.cell);
    placed.push_back(s.next);
    expectLaidOutFor(s.width, s.height, placed);
    EXPECT_EQ(logic().freeTiles().size(), 9 - placed.size());
    EXPECT_EQ(Game::Instance().mGameStatus.load(), Game::GS_Running);
  }
}

TEST_F(ResizeTest, SolutionViewStaysOnAndFollows) {
  openLevel(kOrder, 1);
  place(24, 1);
  logic().hint();
  harness->resize(1024, 768);
  ASSERT_TRUE(logic().solutionShown());
  const float w = 10.0f * 1024 / 768;
  const auto& solution = logic().solutionTiles();
  for (size_t k = 0; k < solution.size(); ++k) {
    // Cells without a solution tile are null here.
    if (!solution[k]) continue;
    EXPECT_TRUE(solution[k]->activeSelf());
    expectAt(solution[k], expectedCellCentre(w, static_cast<int>(k)));
  }
  // The placed 24 and the free tiles have to stay hidden, as the new layout must not bring them
  // back under the solution.
  EXPECT_FALSE(logic().blocks()[1]->activeSelf());
  for (const SceneObject* tile : logic().freeTiles()) EXPECT_FALSE(tile->activeSelf());
}

TEST_F(ResizeTest, ATileHeldAcrossTheChangeGoesBackToItsSlot) {
  openLevel(kOrder, 1);
  SceneObject* tile = freeTile(5);
  const int restingOrder = tile->get<platform::SpriteRenderer>()->sortingOrder;
  harness->pressWorld(tile->position());
  harness->moveWorld(cellCentre(6));
  harness->resize(1024, 768);
  // Read after the resize, so it is the slot of the new layout; the later move and release must
  // leave the tile there.
  const Vec3 slot = tile->position();
  harness->moveWorld(cellCentre(6));
  harness->releaseWorld(cellCentre(6));
  EXPECT_EQ(logic().blocks()[6], nullptr);
  expectAt(tile, slot);
  // Shows that the position read above is in the panel and not the place over the board where the
  // tile was held.
  EXPECT_GT(slot.x, 0.1f * logic().playArea().first);
  EXPECT_EQ(tile->get<platform::SpriteRenderer>()->sortingOrder, restingOrder);
}

}  // namespace
}  // namespace board_test
