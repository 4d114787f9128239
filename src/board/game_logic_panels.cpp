// GameLogic: the refresh after every change (free panel, placed tiles, sum ring) from the model,
// the win test and what follows a win.
#include <string>

#include "ads/admobdemo.h"
#include "audio/audio_manager.h"
#include "board/board_sprites.h"
#include "board/game_logic.h"
#include "board/sum_lines.h"
#include "i18n/language_manager.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/ui.h"

namespace {

// A throttled sum refresh runs once per this many calls.
constexpr int kThrottledRefreshCalls = 50;
// Seconds of play before the rate prompt may follow a win, and between interstitial adverts.
constexpr float kRatePromptAfter = 600;
constexpr float kAdvertInterval = 120;
// The win's wave of pulses reaches each next diagonal of the board this much later.
constexpr float kWaveStep = 0.06f;

platform::TextLabel* labelOf(const platform::SceneObject* o) { return o->getInChildren<platform::TextLabel>(true); }

// The number moves away from the mark's chevron (at the badge's tip, below for "smaller" and
// above for "larger"), in the badge's own units, so "17" never runs into it.
constexpr float kClearOfChevron = 0.09f;

float labelShiftOf(SumMark mark) {
  switch (mark) {
    case SumMark::Smaller: return kClearOfChevron;
    case SumMark::Larger: return -kClearOfChevron;
    case SumMark::Equal: break;
  }
  return 0;
}

// The three mark sprites, looked up once for a whole refresh of the ring.
struct MarkSprites {
  const platform::Sprite* smaller = board_sprites::markSprite(SumMark::Smaller);
  const platform::Sprite* equal = board_sprites::markSprite(SumMark::Equal);
  const platform::Sprite* larger = board_sprites::markSprite(SumMark::Larger);

  const platform::Sprite* of(SumMark mark) const {
    switch (mark) {
      case SumMark::Smaller: return smaller;
      case SumMark::Larger: return larger;
      case SumMark::Equal: break;
    }
    return equal;
  }
};

}  // namespace

void GameLogic::showSumMark(SceneObject& indicator, SumMark mark, const platform::Sprite* sprite) const {
  if (auto* renderer = indicator.get<platform::SpriteRenderer>()) renderer->sprite = sprite;
  if (indicator.childCount() > 0) indicator.child(0)->setPosition({0, labelShiftOf(mark), 0});
}

void GameLogic::updateAllPanels() {
  layOutTiles();
  updateSumPanel(true);
  if (checkSuccess()) onLevelSolved();
}

void GameLogic::updateSumPanel(bool isUrgent) {
  if (Game::Instance().mGameStatus != Game::GS_Running) return;
  ++frames;
  if (!isUrgent) {
    if (frames % kThrottledRefreshCalls != 0) return;
    frames = 0;
  }
  if (!mModel) return;
  const bool eyeOpen = Game::Instance().mEyeOpen;
  const int side = order() + 2;
  const MarkSprites marks;
  for (size_t slot = 0; slot < sumlist.size(); ++slot) {
    SceneObject* indicator = sumlist[slot];
    if (!indicator) continue;
    const int line = lineOfRingSlot(static_cast<int>(slot) / side, static_cast<int>(slot) % side, *mModel);
    const BoardModel::Sum sum = mModel->lineSum(line);
    if (auto* label = labelOf(indicator)) label->text = std::to_string(eyeOpen ? mModel->eyeDifference(line) : sum);
    const SumMark mark = markOf(sum, mModel->magicSum());
    showSumMark(*indicator, mark, marks.of(mark));
  }
}

// Any arrangement whose lines all reach the magic sum wins, not only the stored solution.
bool GameLogic::checkSuccess() const {
  return Game::Instance().mCurrentLevel >= 1 && mModel && mModel->solved();
}

// Records the win, then shows the rate prompt (once per run, after ten minutes), or an advert
// (when one is ready and the last was long enough ago), or the win overlay.
void GameLogic::onLevelSolved() {
  Game& game = Game::Instance();
  game.mGameStatus = Game::GS_Over;
  Level::completeLevel(currentRecord(), order());
  Level::unlockLevel(game.catalogueRecord(game.mCurrentLevel + 1, order()), order());
  recordSolve();
  const float now = platform::gameTime();
  if (!Game::Instance().mRating && !Game::Instance().mRateDialogAlreadyShown && now - game.mStartSystemTime > kRatePromptAfter) {
    ShowRatePanel(true);
    return;
  }
  admobdemo& adverts = admobdemo::Instance();
  if (now - game.mPrevSystemTime > kAdvertInterval && adverts.ad && adverts.ad->isInterstitialReady()) {
    game.mPrevSystemTime = now;
    game.mGameStatus = Game::GS_Over_Showing_Ad;
    adverts.showInterstitial();
    return;
  }
  showWinUI(true);
}

// The solve's figures go to the best times; the moves can no longer be taken back.
void GameLogic::recordSolve() {
  Game& game = Game::Instance();
  const int moves = mModel->moveCount();
  const NewBests news = game.mStats.recordWin(order(), game.mCurrentLevel, mPlaySeconds, moves);
  mModel->clearHistory();
  updateHistoryButtons();
  showSolveFigures(mPlaySeconds, moves, news.time);
}

void GameLogic::showSolveFigures(float seconds, int moves, bool newBestTime) {
  const Game& game = Game::Instance();
  const LanguageManager& texts = LanguageManager::Instance();
  if (auto* stats = WinStats ? WinStats->get<platform::UiText>() : nullptr) {
    stats->text = platform::text::format(texts.getStringByKey("win_stats"),
                                         {platform::text::clockText(seconds), std::to_string(moves)});
  }
  auto* best = WinBest ? WinBest->get<platform::UiText>() : nullptr;
  const std::optional<LevelStats> record = game.mStats.best(order(), game.mCurrentLevel);
  if (!best) return;
  best->text = newBestTime || !record
                   ? texts.getStringByKey("new_best")
                   : platform::text::format(texts.getStringByKey("best_time"),
                                            {platform::text::clockText(record->bestTimeMs / 1000.0)});
}

void GameLogic::showWinUI(bool visible) {
  if (WinUI) WinUI->setActive(visible);
  if (visible) {
    AudioManager::Instance().Play(GameSoundType::win);
    waveTiles();
  }
  if (auto* pop = WinDialog ? WinDialog->get<platform::Animator>() : nullptr) pop->setEnabled(visible);
  for (SceneObject* button : {ReplayButton, MoreButton, NextButton}) {
    if (!button) continue;
    if (auto* animator = button->get<platform::Animator>()) animator->setEnabled(false);
    button->setScale({1, 1, 0});
  }
}

// One wave of pulses runs across the board from the top left corner, diagonal by diagonal.
void GameLogic::waveTiles() {
  const int n = order();
  for (int k = 0; k < n * n; ++k) {
    SceneObject* tile = tileObjectOn(k);
    if (!tile) continue;
    auto* wave = tile->get<platform::Animator>();
    if (!wave) wave = &tile->add<platform::Animator>();
    wave->clip = platform::Animator::Clip::Wave;
    wave->delay = kWaveStep * static_cast<float>(k / n + k % n);
    wave->setEnabled(false);  // enabling restarts it
    wave->setEnabled(true);
  }
}
