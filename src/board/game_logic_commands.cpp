// GameLogic: the commands behind the play scene's controls: the solution view, eye mode, board
// colour, replay, next level, leaving, help guidance and the rate prompt.
#include "board/board_sprites.h"
#include "board/game_logic.h"
#include "board/sum_lines.h"
#include "i18n/language_manager.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/ui.h"
#include "screens/help_ui_controller.h"

namespace {

// The hint button's face while the solution is on show (the colour sets' "on" yellow), and off.
constexpr platform::Color kHintOn{1.0f, 0.82f, 0.4f, 1};
constexpr platform::Color kFaceOff{1, 1, 1, 1};
// A blocked command's icon, over the half-transparent face the engine gives a blocked button.
constexpr float kBlockedIconOpacity = 0.3f;

constexpr float kSolutionSeconds = 5;
const char* const kHideSolutionLater = "hideSolutionLater";

}  // namespace

void GameLogic::hint() { ShowSolution(!mIsSolutionShown); }

void GameLogic::ShowSolution(bool show) {
  if (!show) stopRoutine(kHideSolutionLater);
  mIsSolutionShown = show;
  setTilesShown(!show);
  if (show) {
    // The complete solution is on show, so every line reads the magic sum, in eye mode too.
    const std::string magic = mModel ? std::to_string(mModel->magicSum()) : std::string();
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
  if (mIsSolutionShown) ShowSolution(false);
}

// The player's free tiles, in the panel and on the board; given tiles always stay.
void GameLogic::setTilesShown(bool shown) {
  for (SceneObject* tile : mTiles) tile->setActive(shown);
}

// While the solution is on show the hint button lights up (it switches the view off again) and
// the commands the view blocks fade out, their icons too.
void GameLogic::setCommandsEnabled(bool enabled) {
  for (SceneObject* control : {ClearButton, ColorButton, EyeButton}) {
    if (auto* button = control ? control->get<platform::UiButton>() : nullptr) button->interactable = enabled;
  }
  if (auto* face = HintButton ? HintButton->get<platform::UiImage>() : nullptr) face->color = enabled ? kFaceOff : kHintOn;
  updateHistoryButtons();
}

void GameLogic::fadeBlockedIcons() {
  for (SceneObject* control : {ClearButton, ColorButton, EyeButton, UndoButton, RedoButton}) {
    const auto* button = control ? control->get<platform::UiButton>() : nullptr;
    SceneObject* iconObject = control ? control->findChild("Icon") : nullptr;
    auto* icon = iconObject ? iconObject->get<platform::UiImage>() : nullptr;
    if (button && icon) icon->color.a = button->interactable ? 1 : kBlockedIconOpacity;
  }
}

void GameLogic::changeEyeMode() {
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
  showWinUI(false);
  forgetBoard();
  InitGame();
  LoadCurrentLevel();
}

void GameLogic::NextLevel() {
  Game& game = Game::Instance();
  if (!game.setCurrentLevel(game.mCurrentLevel + 1)) {
    close();
    return;
  }
  showWinUI(false);
  InitGame();
  LoadCurrentLevel();
}

void GameLogic::Back() { platform::loadScene("level"); }

void GameLogic::close() { platform::loadScene("level"); }

void GameLogic::checkGuided() {
  if (Game::Instance().mGuided || !HelpPanel) return;
  if (auto* help = HelpPanel->get<HelpUIController>()) help->OpenHelpDialog();
}

// The game state is loaded before the switch is read: a first load would overwrite it.
void GameLogic::OnHelpPanelBackButtonClicked() {
  Game& game = Game::Instance();
  if (Game::Instance().mGuided) return;
  Game::Instance().mGuided = true;
  game.saveUserData();
}

void GameLogic::ShowRatePanel(bool visible) {
  if (RatePanel) RatePanel->setActive(visible);
  Game& game = Game::Instance();
  if (visible) {
    std::string text =
        LanguageManager::Instance().getStringByEnumValue(LanguageManager::GameLanguageString::rate_content);
    text = platform::text::replaceAll(text, "$$", getTimeStringFromValue(platform::gameTime() - game.mStartSystemTime));
    if (auto* content = RatePanelContent ? RatePanelContent->getInChildren<platform::UiText>(true) : nullptr) {
      content->text = text;
    }
  } else if (game.mGameStatus == Game::GS_Over) {
    Game::Instance().mRateDialogAlreadyShown = true;
    showWinUI(true);
  }
}

void GameLogic::OnRateButtonClicked() {
  Game& game = Game::Instance();
  if (Game::Instance().mRating) return;
  Game::Instance().mRating = true;
  game.saveUserData();
}

std::string GameLogic::getTimeStringFromValue(float v) {
  const int s = static_cast<int>(v);
  return platform::text::format("{0}:{1}", {std::to_string(s / 60), std::to_string(s % 60)});
}
