// GameLogic: the play area, the load and reset sequence and the objects of one level.
#include "board/game_logic.h"
#include "board/world_point.h"

#include "board/board_draw_order.h"
#include "board/board_sprites.h"
#include "board/drag_controller.h"
#include "game/catalogue_progress.h"
#include "game/level_puzzle.h"
#include "game/level_state_colours.h"
#include "game/play_colours.h"
#include "i18n/language_manager.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ui.h"

namespace {

constexpr float kIndicatorShare = 0.6f;
// A tile's sensor and a cell's solid circle add up to half a drawn cell, so a tile touches at
// most one cell at a time.
constexpr float kTileCircle = 5.0f / 6.0f;
constexpr float kCellCircle = 1.0f / 6.0f;
// The base reaches a tenth of a cell beyond the outer cells on every side.
constexpr float kBaseMargin = 0.2f;

constexpr int kTileFontSize = 70;
// Small enough to leave the badge's chevron its own space with three digits beside it.
constexpr int kSumFontSize = 44;
constexpr float kCharacterSize = 0.1f;

void scaleUniformly(platform::SceneObject& o, float drawnWidth, const platform::Sprite* sprite) {
  const float s = drawnWidth / board_sprites::widthOf(sprite);
  o.setScale({s, s, 1});
}

}  // namespace

void GameLogic::start() {
  InitGame();
  LoadCurrentLevel();
}

// While an advert covers the board the back key is the advert's: it closes the advert, and the
// same press must not also leave the scene (whichever of the two sees the frame first).
bool GameLogic::backKeyIsTheAdvertsThisFrame() const { return dialogs && dialogs->advertHasBackKey(); }

void GameLogic::update() {
  if (mSession) mSession->tick(platform::gameTime(), platform::windowFocused());
  followWindowShape();
  if (platform::keyReleased(platform::Key::Back)) onBackKey();
}

void GameLogic::onBackKey() {
  if (backKeyIsTheAdvertsThisFrame() || (backKeyTaker && backKeyTaker())) return;
  if (dialogs && dialogs->closeTop()) return;
  Back();
}

int GameLogic::order() const { return Game::Instance().mOrder; }

bool GameLogic::isCellToFill(int k) const { return model() && !model()->isGiven(k); }

void GameLogic::InitGame() {
  Game::Instance();  // the order and the settings read below are loaded with the game state
  measurePlayArea();
  frames = 0;
  updateEyeButton();
}

// The layout is made for the level's free tiles all in the panel, so the panel's slots keep
// their size while the level is played.
void GameLogic::measurePlayArea() {
  const platform::Camera& camera = platform::mainCamera();
  const float height = 2 * camera.orthographicSize();
  const float width = camera.aspect() * camera.orthographicSize() * 2;
  cameraSize = {width, height};
  const platform::Vec2 window = platform::windowPoints();
  mLayout = play_layout::layOut(window.x, window.y, order(), model() ? model()->tileCount() : 0);
  mGeometry = BoardGeometry::of(mLayout, window.x, window.y, order());
  block_width = mGeometry.blockWidth;
  mMeasuredShape = platform::windowShapeVersion();
  placeControls();
}

void GameLogic::LoadCurrentLevel() {
  const Game& game = Game::Instance();
  if (game.mBoardToPlay) {
    LoadBoard(*game.mBoardToPlay);
  } else {
    LoadLevel(game.mCurrentLevel);
  }
}

void GameLogic::LoadLevel(int n) {
  ResetLevelData();
  Game& game = Game::Instance();
  mLevel = game.getLevel(n, order());
  if (!mLevel) {
    platform::loadScene("level");
    return;
  }
  std::string reason;
  const std::optional<Puzzle> puzzle = puzzleOfLevel(*mLevel, order(), &reason);
  if (!puzzle) {
    platform::log("level " + std::to_string(n) + " of order " + std::to_string(order()) +
                  " cannot be played: " + reason);
    mLevel = nullptr;
    platform::loadScene("level");
    return;
  }
  openSession(*puzzle, progressFor ? progressFor(n) : std::make_unique<CatalogueProgress>(game, order(), n),
              "level " + std::to_string(n) + " of order " + std::to_string(order()));
  showBoard();
}

void GameLogic::LoadBoard(const BoardToPlay& board) {
  ResetLevelData();
  mLevel = nullptr;
  openSession(board.puzzle, board.store(), board.name);
  platform::log("playing " + board.name);
  showBoard();
}

void GameLogic::showBoard() {
  measurePlayArea();
  CreateLevelUI();
  Game::Instance().mGameStatus = Game::GS_Running;
  show(mSession->settle());
  showHint();
  if (dialogs) dialogs->boardShown();
}

void GameLogic::destroyAll(std::vector<SceneObject*>& list) {
  for (SceneObject* o : list) {
    if (o) o->destroy();
  }
  list.clear();
}

void GameLogic::ResetLevelData() {
  Game::Instance().mGameStatus = Game::GS_None;
  destroyAll(mGivenTiles);
  destroyAll(gridlist);
  destroyAll(mTiles);
  mLiftedTile.reset();
  destroyAll(solutionlist);
  destroyAll(sumlist);
  destroyAll(mHintMarks);
  suspendSession();
  mSession.reset();
  mStore.reset();
  if (dialogs) dialogs->closeAll();
}

void GameLogic::CreateLevelUI() {
  CreateBackgroundGrids();
  CreatePuzzleGrids();
  CreateSumGrids();
  CreateFreeGrids();
  CreateSolutionGrids();
  GetInfo();
}

void GameLogic::CreateBackgroundGrids() {
  const int n = order();
  if (auto* renderer = Base ? Base->get<platform::SpriteRenderer>() : nullptr) {
    renderer->sprite = board_sprites::gridNamed("base", Game::Instance().mGridType);
  }
  fitBase();
  for (int k = 0; k < n * n; ++k) {
    SceneObject& cell = platform::createObject("");
    auto& renderer = cell.add<platform::SpriteRenderer>();
    renderer.sprite = board_sprites::named("grid_off", "grid");
    renderer.sortingOrder = draw_order::kCell;
    auto& circle = cell.add<platform::ContactCircle>();
    circle.radiusFactor = kCellCircle;
    circle.sensor = false;
    fitCell(cell, k);
    gridlist.push_back(&cell);
  }
}

void GameLogic::fitBase() {
  if (!Base) return;
  if (auto* renderer = Base->get<platform::SpriteRenderer>()) {
    const float span = block_width * (static_cast<float>(order()) + kBaseMargin);
    Base->setScale({span / board_sprites::widthOf(renderer->sprite),
                    span / board_sprites::heightOf(renderer->sprite), 1});
  }
  Base->setPosition(world(mGeometry.centre()));
}

// Sized by the unlit art, as the cell was built: lighting swaps the sprite, never the size.
void GameLogic::fitCell(SceneObject& cell, int k) const {
  scaleUniformly(cell, play_layout::kTileShare * block_width, board_sprites::named("grid_off", "grid"));
  cell.setPosition(world(mGeometry.cellCentre(k)));
}

void GameLogic::scaleTile(SceneObject& tile, float slot) const {
  const auto* renderer = tile.get<platform::SpriteRenderer>();
  scaleUniformly(tile, play_layout::kTileShare * slot, renderer ? renderer->sprite : nullptr);
}

// Sized by the "smaller" mark it starts with; the other marks replace it at the same size.
void GameLogic::fitIndicator(SceneObject& indicator, int i, int j) const {
  scaleUniformly(indicator, kIndicatorShare * block_width, board_sprites::named("smaller", "main"));
  indicator.setPosition(world(mGeometry.ringCentre(i, j)));
}

void GameLogic::CreatePuzzleGrids() {
  mGivenTiles.clear();
  const int n = order();
  for (int k = 0; k < n * n; ++k) mGivenTiles.push_back(isCellToFill(k) ? nullptr : createPuzzleGridByIndex(k));
}

void GameLogic::CreateSumGrids() {
  const int n = order();
  for (int i = 0; i <= n + 1; ++i) {
    for (int j = 0; j <= n + 1; ++j) {
      if (i >= 1 && i <= n && j >= 1 && j <= n) {
        sumlist.push_back(nullptr);
        continue;
      }
      SceneObject& indicator = platform::createObject("");
      createNumberLabel(indicator, "", kSumFontSize, play_colours::kBadgeDigit, draw_order::kIndicatorLabel);
      auto& renderer = indicator.add<platform::SpriteRenderer>();
      renderer.sprite = board_sprites::named("smaller", "main");
      renderer.sortingOrder = draw_order::kIndicator;
      fitIndicator(indicator, i, j);
      sumlist.push_back(&indicator);
    }
  }
}

// One tile per cell to fill, in cell order: the model's tile ids.
void GameLogic::CreateFreeGrids() {
  mTiles.clear();
  const int n = order();
  for (int k = 0; k < n * n; ++k) {
    if (!isCellToFill(k)) continue;
    SceneObject* tile = createPuzzleGridByIndex(k);
    tile->add<DragController>().attach(*this, static_cast<int>(mTiles.size()));
    mTiles.push_back(tile);
  }
  layOutTiles();
}

void GameLogic::CreateSolutionGrids() {
  solutionlist.clear();
  const int n = order();
  for (int k = 0; k < n * n; ++k) solutionlist.push_back(isCellToFill(k) ? createSolutionGridByIndex(k) : nullptr);
  ShowSolution(false);
}

GameLogic::SceneObject& GameLogic::createNumberLabel(SceneObject& parent, const std::string& text, int fontSize,
                                                     platform::Color color, int sortingOrder) {
  SceneObject& holder = platform::createObject("", &parent);
  auto& label = holder.add<platform::TextLabel>();
  label.text = text;
  label.font = Font_ARLRDBD;
  label.fontSize = fontSize;
  label.characterSize = kCharacterSize;
  label.anchor = platform::TextLabel::Anchor::MiddleCenter;
  label.color = color;
  label.sortingOrder = sortingOrder;
  return holder;
}

// A tile shows the solution number on the free tile's sprite for a cell to fill, else the
// given number on the given tile's sprite.
GameLogic::SceneObject& GameLogic::createTile(int index, int spriteOrder, int labelOrder) {
  const bool toFill = isCellToFill(index);
  const size_t k = static_cast<size_t>(index);
  SceneObject& tile = platform::createObject("");
  const Puzzle& puzzle = mSession->puzzle();
  createNumberLabel(tile, std::to_string(toFill ? puzzle.solution[k] : puzzle.givens[k]), kTileFontSize, play_colours::kTileNumber,
                    labelOrder);
  auto& renderer = tile.add<platform::SpriteRenderer>();
  renderer.sprite = board_sprites::tile(toFill, Game::Instance().mGridType);
  renderer.sortingOrder = spriteOrder;
  scaleTile(tile, block_width);
  tile.setPosition(world(mGeometry.cellCentre(index)));
  return tile;
}

GameLogic::SceneObject* GameLogic::createPuzzleGridByIndex(int index) {
  SceneObject& tile = createTile(index, draw_order::kTile, draw_order::kTileLabel);
  auto& circle = tile.add<platform::ContactCircle>();
  circle.radiusFactor = kTileCircle;
  circle.sensor = true;
  return &tile;
}

GameLogic::SceneObject* GameLogic::createSolutionGridByIndex(int index) {
  SceneObject& tile = createTile(index, draw_order::kSolution, draw_order::kSolutionLabel);
  tile.setActive(false);
  return &tile;
}

void GameLogic::GetInfo() {
  if (!mLevel) return;
  auto* text = LevelNumber ? LevelNumber->getInChildren<platform::UiText>(true) : nullptr;
  auto* image = LevelNumber ? LevelNumber->get<platform::UiImage>() : nullptr;
  const Game::UnlockType type = Game::unlockTypeOf(*mLevel);
  if (image) image->sprite = Game::Instance().getLevelIconSprite(type);
  if (text && type == Game::UT_Locked) {
    // The padlock badge carries no number; keeping the text would show the level before.
    text->text.clear();
  } else if (text) {
    text->text = mLevel->mName.value_or("");
    if (auto colour = levelNumberColour(type, Game::Instance().theme())) text->color = *colour;
  }
  if (auto* caption = HowToPlayButton ? HowToPlayButton->getInChildren<platform::UiText>(true) : nullptr) {
    caption->text =
        LanguageManager::Instance().getStringByEnumValue(LanguageManager::GameLanguageString::how_to_play_title);
  }
}
