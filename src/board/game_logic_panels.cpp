// GameLogic: the refresh after every change (free panel, placed tiles, sum ring), the win test
// and what follows a win.
#include <vector>

#include "ads/admobdemo.h"
#include "audio/audio_manager.h"
#include "board/board_sprites.h"
#include "board/game_logic.h"
#include "board/sum_lines.h"
#include "platform/clock.h"
#include "platform/text.h"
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

}  // namespace

int GameLogic::numberOf(const SceneObject* o) {
  const platform::TextLabel* label = o ? labelOf(o) : nullptr;
  return label ? platform::text::parseInt(label->text).value_or(0) : 0;
}

void GameLogic::updateAllPanels() {
  updateFreePanel();
  updatePuzzlePanel();
  updateSumPanel(true);
  if (checkSuccess()) onLevelSolved();
}

void GameLogic::updateFreePanel() {
  const size_t count = freelist.size();
  // Each tile's number is read once; the exchange sort then moves numbers and tiles together.
  std::vector<int> numbers(count);
  for (size_t k = 0; k < count; ++k) numbers[k] = numberOf(freelist[k]);
  for (size_t p = 0; p + 1 < count; ++p) {
    for (size_t q = p + 1; q < count; ++q) {
      if (numbers[q] < numbers[p]) {
        std::swap(numbers[p], numbers[q]);
        std::swap(freelist[p], freelist[q]);
      }
    }
  }
  for (size_t k = 0; k < count; ++k) {
    freelist[k]->setPosition(mGeometry.freeSlot(static_cast<int>(k), static_cast<int>(count)));
  }
}

void GameLogic::updatePuzzlePanel() {
  for (size_t k = 0; k < blocklist.size(); ++k) {
    if (blocklist[k]) blocklist[k]->setPosition(mGeometry.cellCentre(static_cast<int>(k)));
  }
}

int GameLogic::getSumOfRow() const { return magicSum(order()); }

int GameLogic::lineSum(int ringI, int ringJ, const std::vector<int>& cellNumbers) const {
  const LineCells line = lineOfRingSlot(ringI, ringJ, order());
  int sum = 0;
  for (int c = 0; c < line.count; ++c) sum += cellNumbers[static_cast<size_t>(line.cells[static_cast<size_t>(c)])];
  return sum;
}

void GameLogic::updateSumPanel(bool isUrgent) {
  if (Game::Instance().mGameStatus != Game::GS_Running) return;
  ++frames;
  if (!isUrgent) {
    if (frames % kThrottledRefreshCalls != 0) return;
    frames = 0;
  }
  const int magic = getSumOfRow();
  const platform::Sprite* marks[] = {board_sprites::named("smaller", "main"), board_sprites::named("equal", "main"),
                                     board_sprites::named("larger", "main")};
  // An empty cell counts nothing.
  std::vector<int> cellNumbers(blocklist.size());
  for (size_t k = 0; k < blocklist.size(); ++k) cellNumbers[k] = numberOf(blocklist[k]);
  const int side = order() + 2;
  for (size_t slot = 0; slot < sumlist.size(); ++slot) {
    SceneObject* indicator = sumlist[slot];
    if (!indicator) continue;
    const int sum = lineSum(static_cast<int>(slot) / side, static_cast<int>(slot) % side, cellNumbers);
    if (auto* label = labelOf(indicator)) label->text = indicatorText(sum, magic, Game::Instance().mEyeOpen);
    if (auto* renderer = indicator->get<platform::SpriteRenderer>()) {
      renderer->sprite = marks[static_cast<int>(markOf(sum, magic))];
    }
  }
}

// Reads the labels the sum refresh has just written, so any arrangement whose lines all reach
// the magic sum wins, not only the stored solution.
bool GameLogic::checkSuccess() const {
  if (Game::Instance().mCurrentLevel < 1) return false;
  const size_t n = static_cast<size_t>(order());
  if (sumlist.size() < n * n) return false;
  const int expected = Game::Instance().mEyeOpen ? 0 : getSumOfRow();
  for (const SceneObject* indicator : sumlist) {
    if (!indicator) continue;
    const platform::TextLabel* label = labelOf(indicator);
    if (!label || platform::text::parseInt(label->text) != expected) return false;
  }
  return true;
}

// Records the win, then shows the rate prompt (once per run, after ten minutes), or an advert
// (when one is ready and the last was long enough ago), or the win overlay.
void GameLogic::onLevelSolved() {
  Game& game = Game::Instance();
  game.mGameStatus = Game::GS_Over;
  Level::completeLevel(game.catalogueRecord(game.mCurrentLevel, order()), order());
  Level::unlockLevel(game.catalogueRecord(game.mCurrentLevel + 1, order()), order());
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
  const size_t n = static_cast<size_t>(order());
  for (size_t k = 0; k < blocklist.size(); ++k) {
    if (!blocklist[k]) continue;
    auto* wave = blocklist[k]->get<platform::Animator>();
    if (!wave) wave = &blocklist[k]->add<platform::Animator>();
    wave->clip = platform::Animator::Clip::Wave;
    wave->delay = kWaveStep * static_cast<float>(k / n + k % n);
    wave->setEnabled(false);  // enabling restarts it
    wave->setEnabled(true);
  }
}
