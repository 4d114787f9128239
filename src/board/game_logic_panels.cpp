// GameLogic: the refresh after every change (free panel, placed tiles, sum ring) from the
// session's board, and the board's part of a win.
#include <string>

#include "board/board_sprites.h"
#include "board/game_logic.h"
#include "rules/sum_lines.h"
#include "platform/ui.h"

namespace {

// A throttled sum refresh runs once per this many calls.
constexpr int kThrottledRefreshCalls = 50;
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
}

void GameLogic::updateSumPanel(bool isUrgent) {
  if (Game::Instance().mGameStatus != Game::GS_Running) return;
  ++frames;
  if (!isUrgent) {
    if (frames % kThrottledRefreshCalls != 0) return;
    frames = 0;
  }
  if (!mSession) return;
  const BoardModel& board = mSession->board();
  const bool eyeOpen = Game::Instance().mEyeOpen;
  const int side = order() + 2;
  const MarkSprites marks;
  for (size_t slot = 0; slot < sumlist.size(); ++slot) {
    SceneObject* indicator = sumlist[slot];
    if (!indicator) continue;
    const int line = lineOfRingSlot(static_cast<int>(slot) / side, static_cast<int>(slot) % side, board);
    const BoardModel::Sum sum = board.lineSum(line);
    if (auto* label = labelOf(indicator)) label->text = std::to_string(eyeOpen ? board.eyeDifference(line) : sum);
    const SumMark mark = markOf(sum, board.magicSum());
    showSumMark(*indicator, mark, marks.of(mark));
  }
}

// The win is the session's and already recorded; a tile another input still holds is put back,
// and the scene shows what follows the win.
void GameLogic::onBoardWon() {
  putBackHeldTiles();
  Game::Instance().mGameStatus = Game::GS_Over;
  if (dialogs && mSession->win()) dialogs->boardWon(*mSession->win());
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
