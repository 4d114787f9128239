// GameLogic: the commands behind the play scene's controls: the solution view, eye mode, board
// colour, replay, next level and leaving.
#include "board/board_sprites.h"
#include "board/game_logic.h"
#include "platform/core/clock.h"
#include "rules/sum_lines.h"
#include "platform/ui.h"

namespace {

// The hint button's face while the solution is on show (the colour sets' "on" yellow), and off.
constexpr platform::Color kHintOn{1.0f, 0.82f, 0.4f, 1};
constexpr platform::Color kFaceOff{1, 1, 1, 1};
// A blocked command's icon, over the half-transparent face the engine gives a blocked button.
constexpr float kBlockedIconOpacity = 0.3f;

constexpr float kSolutionSeconds = 5;
const char* const kHideSolutionLater = "hideSolutionLater";

}  // namespace

void GameLogic::hint() {
  putBackHeldTiles();
  ShowSolution(!solutionShown());
}

void GameLogic::ShowSolution(bool show) {
  if (!show) stopRoutine(kHideSolutionLater);
  if (mSession) mSession->showSolution(show);
  setTilesShown(!show);
  if (show) {
    // The complete solution is on show, so every line reads the magic sum, in eye mode too.
    const std::string magic = model() ? std::to_string(model()->magicSum()) : std::string();
    const platform::Sprite* equal = board_sprites::markSprite(SumMark::Equal);
    for (SceneObject* indicator : sumlist) {
      if (!indicator) continue;
      showSumMark(*indicator, SumMark::Equal, equal);
      if (auto* label = indicator->getInChildren<platform::TextLabel>(true)) label->text = magic;
    }
  } else {
    updateSumPanel(true);
  }
  for (SceneObject* tile : solutionlist) {
    if (tile) tile->setActive(show);
  }
  setCommandsEnabled(!show);
  if (show) startRoutine(kHideSolutionLater, hideSolutionLater());
}

platform::Routine GameLogic::hideSolutionLater() {
  co_await platform::wait(kSolutionSeconds);
  if (solutionShown()) ShowSolution(false);
}

// The player's free tiles, in the panel and on the board; given tiles always stay.
void GameLogic::setTilesShown(bool shown) {
  for (SceneObject* tile : mTiles) tile->setActive(shown);
}

// While the solution is on show the hint button lights up (it switches the view off again) and
// the commands the view blocks fade out, their icons too.
void GameLogic::setCommandsEnabled(bool enabled) {
  for (SceneObject* control : {ClearButton, ColorButton, EyeButton, StepButton}) {
    if (auto* button = control ? control->get<platform::UiButton>() : nullptr) button->interactable = enabled;
  }
  if (auto* face = HintButton ? HintButton->get<platform::UiImage>() : nullptr) face->color = enabled ? kFaceOff : kHintOn;
  updateHistoryButtons();
}

void GameLogic::fadeBlockedIcons() {
  for (SceneObject* control : {ClearButton, ColorButton, EyeButton, StepButton, UndoButton, RedoButton}) {
    const auto* button = control ? control->get<platform::UiButton>() : nullptr;
    SceneObject* iconObject = control ? control->findChild("Icon") : nullptr;
    auto* icon = iconObject ? iconObject->get<platform::UiImage>() : nullptr;
    if (button && icon) icon->color.a = button->interactable ? 1 : kBlockedIconOpacity;
  }
}

void GameLogic::changeEyeMode() {
  putBackHeldTiles();
  Game::Instance().changeEye();
  updateEyeButton();
  updateSumPanel(true);
}

// The eye shows on the button's icon when it has one, else on the button's own image.
void GameLogic::updateEyeButton() {
  if (!EyeButton) return;
  SceneObject* icon = EyeButton->findChild("Icon");
  auto* image = (icon ? icon : EyeButton)->get<platform::UiImage>();
  if (image) image->sprite = board_sprites::named(Game::Instance().mEyeOpen ? "eye_open" : "eye_closed", "main");
}

void GameLogic::changeColor() {
  putBackHeldTiles();
  Game::Instance().changeGridType();
  const int g = Game::Instance().mGridType;
  if (auto* base = Base ? Base->get<platform::SpriteRenderer>() : nullptr) {
    base->sprite = board_sprites::gridNamed("base", g);
  }
  for (SceneObject* tile : mGivenTiles) {
    if (auto* renderer = tile ? tile->get<platform::SpriteRenderer>() : nullptr) {
      renderer->sprite = board_sprites::tile(false, g);
    }
  }
  for (const auto* list : {&mTiles, &solutionlist}) {
    for (SceneObject* tile : *list) {
      if (auto* renderer = tile ? tile->get<platform::SpriteRenderer>() : nullptr) {
        renderer->sprite = board_sprites::tile(true, g);
      }
    }
  }
  // A lit cell's rim shows round its resting tile; left in the old colour it looks like a fault.
  for (SceneObject* cell : gridlist) onCellContactChanged(cell);
}

// Replaying starts from the puzzle, whatever board was kept.
void GameLogic::Replay() {
  if (mSession) mSession->restart();
  InitGame();
  LoadCurrentLevel();
}

void GameLogic::NextLevel() {
  Game& game = Game::Instance();
  if (game.mBoardToPlay || !game.setCurrentLevel(game.mCurrentLevel + 1)) {
    close();
    return;
  }
  InitGame();
  LoadCurrentLevel();
}

void GameLogic::Back() { close(); }

// A board that is no level goes back to the screen it was opened from.
void GameLogic::close() {
  Game& game = Game::Instance();
  const std::string leaveTo = game.mBoardToPlay ? game.mBoardToPlay->leaveTo : "level";
  game.mBoardToPlay.reset();
  platform::loadScene(leaveTo);
}
