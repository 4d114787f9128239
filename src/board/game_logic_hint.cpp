// GameLogic: the step hint on the board. A press of the step control goes to the session; what
// its hint says is drawn here: the line to look at ringed (its badges and its cells), the cell to
// fill ringed more strongly, its number as a ghost in the cell once shown, the lines a dead end
// can no longer complete crossed on their badges, and the sentence in its strip above the
// commands. Every mark is a shape as well as a colour.
#include <algorithm>
#include <cmath>

#include "board/board_draw_order.h"
#include "board/board_sprites.h"
#include "board/game_logic.h"
#include "board/hint_sentence.h"
#include "board/world_point.h"
#include "i18n/language_manager.h"
#include "platform/ui.h"
#include "rules/sum_lines.h"

namespace {

// The sentence's font at most this share of its strip's height (two lines), at least
// kSmallestSentencePixels; it shrinks until the sentence fits the strip.
constexpr float kSentenceFontShare = 0.37f;
constexpr float kSmallestSentencePixels = 11;
constexpr float kBadgeRingShare = 0.85f;  // of a cell: just round a badge
constexpr float kDeadMarkShare = 0.34f;   // of a cell: on a badge's corner
constexpr platform::Color kGhostText{0, 0, 0, 0.38f};
constexpr int kGhostFontSize = 70;
constexpr float kGhostCharacterSize = 0.1f;

// The cells of `line` on a board of `order`, numbered as BoardModel numbers lines.
std::vector<int> cellsOfLine(int line, int order) {
  std::vector<int> cells;
  for (int i = 0; i < order; ++i) {
    if (line < order) cells.push_back(line * order + i);
    else if (line < 2 * order) cells.push_back(i * order + line - order);
    else if (line == 2 * order) cells.push_back(i * order + i);
    else cells.push_back(i * order + order - 1 - i);
  }
  return cells;
}

std::string textOf(const std::string& key) { return LanguageManager::Instance().getStringByKey(key); }

}  // namespace

void GameLogic::stepHint() {
  putBackHeldTiles();
  if (acceptsMoves()) show(mSession->step());
}

std::string GameLogic::hintSentence() const {
  if (!mSession) return {};
  return hint_sentence::of(mSession->hint(), order(), mSession->board().canUndo(), textOf);
}

void GameLogic::showHint() {
  destroyAll(mHintMarks);
  const StepHint none;
  const StepHint& hint = mSession && !mSession->win() ? mSession->hint() : none;
  showSentence(hintSentence());
  switch (hint.stage) {
    case HintStage::None: return;
    case HintStage::DeadEnd:
      for (int line : mSession->unreachableLines()) markBadges(line, "dead_line", kDeadMarkShare, true);
      return;
    case HintStage::Look:
    case HintStage::Number: break;
  }
  if (hint.step.line >= 0) {
    markBadges(hint.step.line, "badge_ring", kBadgeRingShare, false);
    for (int k : cellsOfLine(hint.step.line, order())) {
      if (k != hint.step.cell) markCell(k, "hint_line");
    }
  }
  if (hint.step.crossLine >= 0) markBadges(hint.step.crossLine, "badge_ring", kBadgeRingShare, false);
  SceneObject& target = markCell(hint.step.cell, "hint_ring");
  if (hint.stage == HintStage::Number) addGhost(target, hint.step.number);
}

GameLogic::SceneObject& GameLogic::hintMark(const char* sprite, const char* sheet, float side, platform::Vec3 at) {
  SceneObject& mark = platform::createObject("HintMark");
  auto& renderer = mark.add<platform::SpriteRenderer>();
  renderer.sprite = board_sprites::named(sprite, sheet);
  renderer.sortingOrder = draw_order::kHintMark;
  const float s = side / board_sprites::widthOf(renderer.sprite);
  mark.setScale({s, s, 1});
  mark.setPosition(at);
  mHintMarks.push_back(&mark);
  return mark;
}

GameLogic::SceneObject& GameLogic::markCell(int k, const char* sprite) {
  return hintMark(sprite, "grid", block_width, world(mGeometry.cellCentre(k)));
}

// Both of the line's badges; a dead line's mark sits on the badge's upper left corner (its tab holds the upper right).
void GameLogic::markBadges(int line, const char* sprite, float share, bool onCorner) {
  const int side = order() + 2;
  const float corner = onCorner ? block_width * 0.27f : 0;
  for (size_t slot = 0; slot < sumlist.size(); ++slot) {
    if (!sumlist[slot]) continue;
    const int i = static_cast<int>(slot) / side;
    const int j = static_cast<int>(slot) % side;
    if (lineOfRingSlot(i, j, mSession->board()) != line) continue;
    hintMark(sprite, "main", share * block_width, world(mGeometry.ringCentre(i, j)) + platform::Vec3{-corner, corner, 0});
  }
}

// The number, faint, where it goes: drawn in the ring of its cell, at a tile's size.
void GameLogic::addGhost(SceneObject& ring, int number) {
  SceneObject& holder = platform::createObject("Ghost", &ring);
  auto& label = holder.add<platform::TextLabel>();
  label.text = std::to_string(number);
  label.font = Font_ARLRDBD;
  label.fontSize = kGhostFontSize;
  label.characterSize = kGhostCharacterSize;
  label.anchor = platform::TextLabel::Anchor::MiddleCenter;
  label.color = kGhostText;
  label.sortingOrder = draw_order::kHintMark;
}

// The sentence takes the strip's box, its font as large as fits two lines or more. Where even the
// smallest font leaves it too long for the strip (a phone's browser on its side), the strip
// grows up over the free panel, never past the panel's top, until it holds the sentence.
void GameLogic::showSentence(const std::string& sentence) {
  if (!HintStrip) return;
  HintStrip->setActive(!sentence.empty());
  auto* text = HintStrip->getInChildren<platform::UiText>(true);
  auto* rect = HintStrip->get<platform::UiRect>();
  const float ui = platform::uiScale();
  if (!text || !rect || ui <= 0) return;
  play_layout::Box box = mLayout.hintStrip;
  text->text = sentence;
  const float inner = box.size.x * 0.94f;
  const float smallest = kSmallestSentencePixels / ui;
  text->fontSize = std::max(smallest, std::floor(kSentenceFontShare * box.size.y / ui));
  while (text->fontSize > smallest && platform::textBlockSize(*text, inner, ui).y > box.size.y * 0.9f) {
    text->fontSize = std::max(smallest, text->fontSize - 1);
  }
  const float needed = platform::textBlockSize(*text, inner, ui).y / 0.9f;
  const float room = box.bottom() - std::min(box.top(), mLayout.freeRoom.top());
  if (needed > box.size.y) {
    const float height = std::min(needed, room);
    box.centre.y = box.bottom() - height / 2;
    box.size.y = height;
  }
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->pivot = {0.5f, 0.5f};
  rect->position = {box.centre.x / ui, (platform::windowPoints().y - box.centre.y) / ui};
  rect->size = {box.size.x / ui, box.size.y / ui};
}
