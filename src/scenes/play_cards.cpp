/*
 * Decides what follows a won board and runs the play scene's win card, rate prompt and help panel.
 * boardWon fills in the figures, then takes one of three ways: the rate prompt, an advert, or the
 * win card at once. The first two lead to the win card later, through ShowRatePanel(false) or
 * update(), and both depend on the status kept in Game. The scene builder supplies the object
 * pointers, most of which are checked for null before use.
 */
#include "scenes/play_cards.h"

#include "ads/admobdemo.h"
#include "audio/audio_manager.h"
#include "board/game_logic.h"
#include "game/game.h"
#include "i18n/language_manager.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/ui.h"
#include "rules/board_code.h"
#include "screens/help_ui_controller.h"

namespace {

// Seconds of play before the rate prompt may follow a win, and between interstitial adverts.
constexpr float kRatePromptAfter = 600;
constexpr float kAdvertInterval = 120;

// A null pointer counts as hidden, and so does an active object under an inactive parent.
bool isShown(const platform::SceneObject* o) { return o && o->activeInHierarchy(); }

}  // namespace

void PlayCards::start() { admobdemo::Instance(); }

// Waits for the status that marks the advert as closed. Setting it back to GS_Over first makes the
// win card, with its sound and wave, appear once and not on every update.
void PlayCards::update() {
  Game& game = Game::Instance();
  if (game.mGameStatus == Game::GS_Over_Ad_Closed) {
    game.mGameStatus = Game::GS_Over;
    showWinUI(true);
  }
}

void PlayCards::boardWon(const WinRecord& win) {
  showSolveFigures(win);
  Game& game = Game::Instance();
  const float now = platform::gameTime();
  // The prompt comes before the advert check, so a win that shows it leaves the advert's timer
  // untouched. The win card follows when the prompt closes.
  if (!game.mRating && !game.mRateDialogAlreadyShown && now - game.mStartSystemTime > kRatePromptAfter) {
    ShowRatePanel(true);
    return;
  }
  admobdemo& adverts = admobdemo::Instance();
  // With the last advert at 300 seconds, a win at 400 goes straight to the card, and one at 430
  // shows an advert if one is ready.
  if (now - game.mPrevSystemTime > kAdvertInterval && adverts.ad && adverts.ad->isInterstitialReady()) {
    game.mPrevSystemTime = now;
    // The status is set before the advert is shown, so that a change to it made during that call
    // is not overwritten.
    game.mGameStatus = Game::GS_Over_Showing_Ad;
    adverts.showInterstitial();
    return;
  }
  showWinUI(true);
}

void PlayCards::showSolveFigures(const WinRecord& win) {
  const LanguageManager& texts = LanguageManager::Instance();
  if (auto* stats = WinStats ? WinStats->get<platform::UiText>() : nullptr) {
    stats->text = platform::text::format(texts.getStringByKey("win_stats"),
                                         {platform::text::clockText(win.seconds), std::to_string(win.moves)});
  }
  if (auto* help = WinHelp ? WinHelp->get<platform::UiText>() : nullptr) {
    help->text = win.help.any() ? platform::text::format(texts.getStringByKey("win_help"),
                                                         {std::to_string(win.help.hints),
                                                          std::to_string(win.help.solutionViews)})
                                : texts.getStringByKey("win_no_help");
  }
  // The code needs a running session; without one the label keeps its old text. A puzzle that
  // cannot be encoded gives an empty code.
  if (auto* code = WinCode ? WinCode->get<platform::UiText>() : nullptr; code && board && board->session()) {
    code->text = platform::text::format(texts.getStringByKey("board_code"),
                                        {encodeBoardCode(board->session()->puzzle()).value_or("")});
  }
  auto* best = WinBest ? WinBest->get<platform::UiText>() : nullptr;
  if (!best) return;
  // A missing best time also reads as a new best, which keeps the dereference below to the case
  // where a value exists.
  best->text = win.newBestTime || !win.bestSeconds
                   ? texts.getStringByKey("new_best")
                   : platform::text::format(texts.getStringByKey(win.bestTimeWithHelp ? "best_time_helped" : "best_time"),
                                            {platform::text::clockText(*win.bestSeconds)});
}

void PlayCards::closeAll() {
  if (isShown(WinUI)) showWinUI(false);
  if (helpShown()) closeHelp();
  if (isShown(RatePanel)) ShowRatePanel(false);
}

// Opens the help dialog until the player has closed it once.
void PlayCards::boardShown() {
  if (!Game::Instance().mGuided) openHelp();
}

// Closes at most one panel, the rate prompt before the help, and tells the caller whether it did.
// The win card does not count.
bool PlayCards::closeTop() {
  if (isShown(RatePanel)) {
    ShowRatePanel(false);
    return true;
  }
  if (!isShown(HelpPanel)) return false;
  closeHelp();
  return true;
}

// HelpPanel must not be null here; both callers check that it is shown first.
void PlayCards::closeHelp() {
  if (auto* help = HelpPanel->get<HelpUIController>()) {
    help->CloseHelpDialog();
  } else {
    HelpPanel->setActive(false);
  }
}

// Stays true after the advert has closed, until update() has moved the status on.
bool PlayCards::advertHasBackKey() const {
  const Game::GameStatus status = Game::Instance().mGameStatus;
  return status == Game::GS_Over_Showing_Ad || status == Game::GS_Over_Ad_Closed;
}

bool PlayCards::dialogShown() const { return isShown(HelpPanel) || isShown(RatePanel); }

bool PlayCards::winCardShown() const { return isShown(WinUI); }

void PlayCards::openHelp() {
  if (auto* help = HelpPanel ? HelpPanel->get<HelpUIController>() : nullptr) help->OpenHelpDialog();
}

// Stricter than dialogShown(): the panel must also have its controller.
bool PlayCards::helpShown() const { return isShown(HelpPanel) && HelpPanel->get<HelpUIController>(); }

void PlayCards::stepInHelp(BoardFocus::Step step) {
  auto* help = HelpPanel ? HelpPanel->get<HelpUIController>() : nullptr;
  if (!help) return;
  if (step == BoardFocus::Step::Left) help->prevTip();
  if (step == BoardFocus::Step::Right) help->nextTip();
  if (step == BoardFocus::Step::Up) help->scrollPage(-1);
  if (step == BoardFocus::Step::Down) help->scrollPage(1);
}

void PlayCards::showWinUI(bool visible) {
  if (WinUI) WinUI->setActive(visible);
  if (visible) {
    AudioManager::Instance().Play(GameSoundType::win);
    if (board) board->waveTiles();
  }
  if (auto* pop = WinDialog ? WinDialog->get<platform::Animator>() : nullptr) pop->setEnabled(visible);
  // Runs on showing and hiding alike, so a button caught in mid-animation returns to its normal
  // size.
  for (SceneObject* button : {ReplayButton, MoreButton, NextButton}) {
    if (!button) continue;
    if (auto* animator = button->get<platform::Animator>()) animator->setEnabled(false);
    button->setScale({1, 1, 0});
  }
}

void PlayCards::ShowRatePanel(bool visible) {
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
    game.mRateDialogAlreadyShown = true;
    showWinUI(true);
  }
}

void PlayCards::OnRateButtonClicked() {
  Game& game = Game::Instance();
  if (game.mRating) return;
  game.mRating = true;
  game.saveUserData();
}

// The game state is loaded before the switch is read: a first load would overwrite it.
void PlayCards::OnHelpPanelBackButtonClicked() {
  Game& game = Game::Instance();
  if (game.mGuided) return;
  game.mGuided = true;
  game.saveUserData();
}

std::string PlayCards::getTimeStringFromValue(float v) {
  // Drops the fraction and never carries minutes into hours: 754.8 gives "12:34" and 3754 gives
  // "62:34".
  const int s = static_cast<int>(v);
  return platform::text::format("{0}:{1}", {std::to_string(s / 60), std::to_string(s % 60)});
}
