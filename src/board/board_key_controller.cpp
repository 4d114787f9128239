// BoardKeyController: each frame's keys and pad buttons, read in the order they came, and the
// ring placed over what it marks.
#include "board/board_key_controller.h"

#include "board/board_draw_order.h"
#include "board/board_sprites.h"
#include "board/game_logic.h"
#include "board/world_point.h"
#include "game/game.h"
#include "platform/core/clock.h"
#include "platform/reader_page.h"
#include "platform/world.h"

namespace {

using platform::Key;
using platform::KeyPress;
using platform::Modifiers;
using platform::PadButton;
using Step = BoardFocus::Step;

constexpr Modifiers kPlain{};
constexpr Modifiers kCtrl{.ctrl = true};
constexpr Modifiers kCtrlShift{.ctrl = true, .shift = true};

// The ring is drawn as wide as a cell, so it frames the tile on it.
constexpr float kRingShare = 1.0f;

// A board command and whether it also runs while the solution is on show (only the peek, which
// then hides it again).
struct Command {
  void (GameLogic::*run)();
  bool whileSolutionShown;
};

constexpr Command kPeek{&GameLogic::hint, true};
constexpr Command kUndo{&GameLogic::undoMove, false};
constexpr Command kRedo{&GameLogic::redoMove, false};
constexpr Command kStep{&GameLogic::stepHint, false};

struct KeyCommand {
  Key key;
  Modifiers modifiers;
  Command command;
};

// C stays the screenshot key.
constexpr KeyCommand kKeyCommands[] = {
    {Key::H, kPlain, kPeek},
    {Key::S, kPlain, kStep},
    {Key::E, kPlain, {&GameLogic::changeEyeMode, false}},
    {Key::K, kPlain, {&GameLogic::changeColor, false}},
    {Key::X, kPlain, {&GameLogic::moveFreeGridsBackToFreePanel, false}},
    {Key::Z, kCtrl, kUndo},
    {Key::Y, kCtrl, kRedo},
    {Key::Z, kCtrlShift, kRedo},
};

struct PadCommand {
  PadButton button;
  Command command;
};

constexpr PadCommand kPadCommands[] = {
    {PadButton::LeftShoulder, kUndo},
    {PadButton::RightShoulder, kRedo},
    {PadButton::Y, kPeek},
    {PadButton::X, kStep},
};

struct PadStep {
  PadButton button;
  Step step;
};

constexpr PadStep kPadSteps[] = {
    {PadButton::DpadLeft, Step::Left},
    {PadButton::DpadRight, Step::Right},
    {PadButton::DpadUp, Step::Up},
    {PadButton::DpadDown, Step::Down},
};

std::optional<Step> arrowStep(Key key) {
  switch (key) {
    case Key::Left: return Step::Left;
    case Key::Right: return Step::Right;
    case Key::Up: return Step::Up;
    case Key::Down: return Step::Down;
    default: return std::nullopt;
  }
}

bool isActivateKey(Key key) { return key == Key::Enter || key == Key::Space; }

// F1 and "?" open the help, as pad Start does.
bool isHelpKey(KeyPress press) {
  return (press.key == Key::F1 && press.modifiers == kPlain) || press.key == Key::Question;
}


}  // namespace

void BoardKeyController::attach(GameLogic& board) {
  mBoard = &board;
  board.backKeyTaker = [this] { return takeBackKey(); };
}

void BoardKeyController::start() {
  mRing = &platform::createObject("FocusRing");
  auto& renderer = mRing->add<platform::SpriteRenderer>();
  renderer.sprite = board_sprites::named("focus_ring", "grid");
  renderer.sortingOrder = draw_order::kFocusRing;
  mRing->setActive(false);
}

void BoardKeyController::update() {
  if (!mBoard) return;
  followBoard();
  followReader();
  if (platform::pointerHeld()) mUsed = false;
  if (mTyped.expired(platform::gameTime())) placeTyped(mTyped.settle());
  readKeys();
  readPad();
  placeRing();
}

bool BoardKeyController::ringShown() const { return mUsed && mBoard && mBoard->model(); }

std::optional<int> BoardKeyController::pickedTile() const { return mBoard ? mBoard->liftedTile() : std::nullopt; }

// A new level starts the ring on its top left cell; a rebuilt board has none of the old tiles.
void BoardKeyController::followBoard() {
  if (mBoard->level() != mLevelShown) {
    mLevelShown = mBoard->level();
    mFocus.reset();
    mTyped.cancel();
  }
  mFocus.fit(panelCount());
}

// A screen reader's focus went to a cell or a free tile: the ring goes there and shows.
void BoardKeyController::followReader() {
  const std::optional<platform::ReaderFocus> to = platform::takeReaderFocus();
  if (!to || !boardOpen() || to->index < 0) return;
  if (!to->tile && to->index < mBoard->model()->cellCount()) mFocus.onCell(to->index);
  else if (to->tile && to->index < panelCount()) mFocus.onSlot(to->index);
  else return;
  mUsed = true;
}

bool BoardKeyController::dialogOpen() const { return mBoard->dialogs && mBoard->dialogs->dialogShown(); }

bool BoardKeyController::boardOpen() const {
  return mBoard->model() && Game::Instance().mGameStatus == Game::GS_Running && !dialogOpen();
}

bool BoardKeyController::winCardShown() const {
  return mBoard->dialogs && mBoard->dialogs->winCardShown() && !dialogOpen();
}

// Keys after a win wait for the card; the card's keys end the frame, as they rebuild the board.
// The help keys open the help over the board in play.
void BoardKeyController::readKeys() {
  const bool onWinCard = winCardShown();
  for (const KeyPress& press : platform::keyPressesThisFrame()) {
    if (isHelpKey(press)) {
      if (boardOpen()) openHelp();
    } else if (helpShown()) {
      if (auto s = arrowStep(press.key); s && press.modifiers == kPlain) stepInHelp(*s);
    } else if (onWinCard) {
      if (readWinCardKey(press)) return;
    } else if (boardOpen() && readBoardKey(press)) {
      mUsed = true;
    }
  }
}

bool BoardKeyController::readWinCardKey(KeyPress press) {
  if (press.modifiers != kPlain) return false;
  if (press.key == Key::Enter) {
    mBoard->NextLevel();
    return true;
  }
  if (press.key == Key::R) {
    mBoard->Replay();
    return true;
  }
  return false;
}

// Keys held with Ctrl or Alt are commands (Alt+Enter is the fullscreen key); Shift is let through,
// as an AZERTY keyboard types its top row's digits with it.
bool BoardKeyController::readBoardKey(KeyPress press) {
  if (press.modifiers.ctrl || press.modifiers.alt) return readCommandKey(press);
  const int digit = platform::digitOf(press.key);
  if (digit >= 0) {
    if (mBoard->solutionShown()) return true;
    if (auto digits = mTyped.type(digit, platform::gameTime(), freeNumbers())) placeTyped(*digits);
    return true;
  }
  if (press.key == Key::Backspace || press.key == Key::Delete) {
    if (mTyped.waiting()) {
      mTyped.cancel();
    } else {
      returnRingedTile();
    }
    return true;
  }
  if (isActivateKey(press.key)) {
    activate();
    return true;
  }
  if (auto arrow = arrowStep(press.key)) {
    step(*arrow);
    return true;
  }
  return readCommandKey(press);
}

bool BoardKeyController::readCommandKey(KeyPress press) {
  for (const KeyCommand& c : kKeyCommands) {
    if (c.key != press.key || c.modifiers != press.modifiers) continue;
    run(c.command.run, c.command.whileSolutionShown);
    return true;
  }
  return false;
}

// B is the back key wherever it is pressed; the rest belongs to the win card or the board.
void BoardKeyController::readPad() {
  if (platform::padPressed(PadButton::B)) mBoard->onBackKey();
  if (helpShown()) {
    for (const PadStep& s : kPadSteps) {
      if (platform::padPressed(s.button)) stepInHelp(s.step);
    }
    return;
  }
  if (winCardShown()) {
    if (platform::padPressed(PadButton::A)) {
      mBoard->NextLevel();
    } else if (platform::padPressed(PadButton::X)) {
      mBoard->Replay();
    }
    return;
  }
  if (boardOpen() && readPadOnBoard()) mUsed = true;
}

bool BoardKeyController::readPadOnBoard() {
  bool used = false;
  for (const PadStep& s : kPadSteps) {
    if (!platform::padPressed(s.button)) continue;
    step(s.step);
    used = true;
  }
  if (platform::padPressed(PadButton::A)) {
    activate();
    used = true;
  }
  for (const PadCommand& c : kPadCommands) {
    if (!platform::padPressed(c.button)) continue;
    run(c.command.run, c.command.whileSolutionShown);
    used = true;
  }
  if (platform::padPressed(PadButton::Start)) {
    openHelp();
    used = true;
  }
  return used;
}

bool BoardKeyController::helpShown() const { return mBoard->dialogs && mBoard->dialogs->helpShown(); }

// Left and right turn the help's pages, as its arrows do; up and down scroll a page that scrolls.
void BoardKeyController::stepInHelp(Step step) {
  if (helpShown()) mBoard->dialogs->stepInHelp(step);
}

void BoardKeyController::openHelp() {
  putDown();
  mBoard->putBackHeldTiles();
  if (mBoard->dialogs) mBoard->dialogs->openHelp();
}

void BoardKeyController::placeRing() {
  if (!mRing) return;
  mRing->setActive(ringShown());
  if (!ringShown()) return;
  mRing->setPosition(world(mFocus.centre(mBoard->geometry(), panelCount())));
  const auto* renderer = mRing->get<platform::SpriteRenderer>();
  const float s = kRingShare * mBoard->blockWidth() / board_sprites::widthOf(renderer->sprite);
  mRing->setScale({s, s, 1});
}
