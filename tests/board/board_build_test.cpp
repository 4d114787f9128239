// Building a level: the play area, the objects of each kind and where they sit.
#include <algorithm>
#include <cmath>

#include "board/board_fixture.h"
#include "game/game.h"
#include "game/level_state_colours.h"
#include "i18n/language_manager.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "kit/scene_kit.h"

namespace board_test {
namespace {

using platform::SceneObject;

// The board's lists keep a slot for each position and hold null where there is no object, so
// size() counts slots and this counts objects.
int countTiles(const std::vector<SceneObject*>& list) {
  int count = 0;
  for (SceneObject* o : list) count += o != nullptr;
  return count;
}

// toFill is the number of zeros in the level's puzzle text: order 3 level 1 is
// "2,0,6,9,0,1,0,3,0", which gives 4.
struct BuildCase {
  int order;
  int level;
  int toFill;
};

class BoardBuild : public BoardTest, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(BoardBuild, CreatesOneObjectPerCellTileAndIndicator) {
  const BuildCase c = GetParam();
  openLevel(c.order, c.level);
  const GameLogic& board = logic();
  const int cells = c.order * c.order;
  EXPECT_EQ(board.gridlist.size(), static_cast<size_t>(cells));
  EXPECT_EQ(board.blocks().size(), static_cast<size_t>(cells));
  // Given cells are filled from the start and the rest are null: 9 - 4 = 5 tiles for order 3 level
  // 1.
  EXPECT_EQ(countTiles(board.blocks()), cells - c.toFill);
  EXPECT_EQ(board.freeTiles().size(), static_cast<size_t>(c.toFill));
  EXPECT_EQ(countTiles(board.solutionTiles()), c.toFill);
  // The indicators use a grid one cell wider on every side, of which only the border is filled.
  // Order 3 has 5 * 5 = 25 slots and 4 * 3 + 4 = 16 objects, the 9 inner slots staying null.
  EXPECT_EQ(board.sumIndicators().size(), static_cast<size_t>((c.order + 2) * (c.order + 2)));
  EXPECT_EQ(countTiles(board.sumIndicators()), 4 * c.order + 4);
  EXPECT_EQ(Game::Instance().mGameStatus.load(), Game::GS_Running);
  // Solution tiles exist as soon as the level is built, but must be inactive so that they do not
  // give the answer away.
  for (SceneObject* tile : board.solutionTiles()) {
    if (tile) {
      EXPECT_FALSE(tile->activeSelf());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, BoardBuild,
                         ::testing::Values(BuildCase{3, 1, 4}, BuildCase{3, 3, 8}, BuildCase{4, 1, 5},
                                           BuildCase{5, 1, 9}),
                         [](const auto& info) {
                           // GoogleTest needs a unique name of letters, digits and underscores for
                           // each case, such as Order3Level1.
                           return "Order" + std::to_string(info.param.order) + "Level" + std::to_string(info.param.level);
                         });

TEST_F(BoardTest, MeasuresThePlayAreaFromTheCamera) {
  openLevel(3, 1);
  const auto [w, h] = logic().playArea();
  // At 1280 x 720 the height of 10 gives a width of about 17.78. Then 0.6 W is 10.67, so the
  // height is the smaller limit and a block is 10 / 5 = 2 wide. Cell 0 lies one block left of and
  // above the centre, at about x = -5.56, y = 2.
  EXPECT_FLOAT_EQ(h, 10.0f);
  EXPECT_NEAR(w, 10.0f * 1280 / 720, 1e-4);
  EXPECT_FLOAT_EQ(bw(), 2.0f);  // min(0.6 W, 10) / 5
  // Cells and tiles sit on the cell grid of a board centred at x = -0.2 W.
  EXPECT_NEAR(logic().gridlist[0]->position().x, -0.2f * w - 2.0f, 1e-4);
  EXPECT_NEAR(logic().gridlist[0]->position().y, 2.0f, 1e-4);
  EXPECT_NEAR(logic().blocks()[0]->position().x, -0.2f * w - 2.0f, 1e-4);
}

TEST_F(BoardTest, FreePanelStartsSortedRightOfTheBoardSide) {
  openLevel(3, 3);
  // Level 3 gives only the 5, so the other eight numbers are free, in rising order and not in the
  // order of the solution.
  EXPECT_EQ(freePanelNumbers(), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9}));
  const float w = logic().playArea().first;
  // The board side is 0.6 W wide around -0.2 W, so it ends at 0.1 W; the left edge of each tile,
  // half a block from its centre, must lie beyond that.
  for (SceneObject* tile : logic().freeTiles()) EXPECT_GT(tile->position().x - bw() / 2, 0.1f * w);
}

TEST_F(BoardTest, HeaderShowsTheLevelNumberAndHelpCaption) {
  openLevel(3, 1);
  auto* text = logic().LevelNumber->getInChildren<platform::UiText>(true);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "1");
  EXPECT_EQ(text->color, levelStateColours(LevelState::Open).number.value());  // as on the level list
  EXPECT_EQ(logic().LevelNumber->get<platform::UiImage>()->sprite,
            Game::Instance().getLevelIconSprite(Game::UT_InProgress));
  EXPECT_EQ(logic().HowToPlayButton->getInChildren<platform::UiText>(true)->text,
            LanguageManager::Instance().getStringByEnumValue(LanguageManager::GameLanguageString::how_to_play_title));
}

// Missing art is logged by name and the board is built and played without it.
TEST_F(BoardTest, MissingSpritesAreLoggedAndTheLevelStillPlays) {
  // Has to come before openLevel, so that the gaps are in the sheets' indexes when the board asks
  // for its sprites.
  removeSprites("grid", {"grid_a_1", "base_1"});
  removeSprites("main", {"equal"});
  Game::Instance().mGridType = 1;
  openLevel(3, 1);
  EXPECT_TRUE(harness->logged("missing sprite \"grid_a_1\" in sheet \"grid\""));
  EXPECT_TRUE(harness->logged("missing sprite \"base_1\" in sheet \"grid\""));
  ASSERT_EQ(logic().freeTiles().size(), 4u);
  SceneObject* tile = freeTile(7);
  EXPECT_EQ(tile->get<platform::SpriteRenderer>()->sprite, nullptr);
  // The size comes from the block width, 0.95 * 2 = 1.9, and so holds even with no sprite to
  // measure.
  EXPECT_NEAR(tile->scale().x, 0.95f * bw(), 1e-4);
  place(7, 1);
  EXPECT_EQ(shownNumber(logic().blocks()[1]), 7);
  // The indicator grid is 5 wide here, so index 5 is the start of its second row, left of the
  // first board row. With 7 on cell 1 that row reads 2 + 7 + 6 = 15.
  EXPECT_EQ(logic().sumIndicators()[5]->getInChildren<platform::TextLabel>(true)->text, "15");
  EXPECT_TRUE(harness->logged("missing sprite \"equal\" in sheet \"main\""));
  // The scenes' kit asks through the same lookup, so the gap stays one line in the log.
  EXPECT_EQ(kit::sprite("equal", "main"), nullptr);
  const auto& lines = harness->logLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find("missing sprite \"equal\"") != std::string::npos; }),
            1);
}

}  // namespace
}  // namespace board_test
