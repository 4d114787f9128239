/*
 * Feeds typed, pasted and tapped characters into one CodeEntry and shows the result. Each edit or
 * attempt to open ends in take, which sets or clears the fault sentence, sounds the error and
 * redraws the texts. update reads the input once a frame in a fixed order: leaving, pasting,
 * typing, erasing, opening, then moving or pressing the focus. mKeysUsed says whether the focus
 * ring shows, and so whether Enter presses a key or opens the board.
 */
#include "screens/code_ui_controller.h"

#include <cmath>
#include <limits>
#include <utility>

#include "audio/audio_manager.h"
#include "i18n/language_manager.h"
#include "kit/look.h"
#include "kit/scene_kit.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "screens/board_code_sentence.h"
#include "screens/board_opening.h"

namespace {

// Dark red on the light card, a light one on the dark card: 4.5:1 or more on either.
constexpr platform::Color kFaultOnLight{0xB3 / 255.f, 0x26 / 255.f, 0x1E / 255.f, 1};
constexpr platform::Color kFaultOnDark{0xFF / 255.f, 0x99 / 255.f, 0x8C / 255.f, 1};
constexpr float kRingOutset = 6;

std::string text(const char* key) { return LanguageManager::Instance().getStringByKey(key); }

platform::Vec2 centreOf(const platform::SceneObject& key) {
  const platform::Rect r = key.get<platform::UiRect>()->screenRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// How far `to` lies from `from` going `way` (a unit step on screen, y down); nothing when it is
// not that way. Off the line counts double, so the pad's rows and columns are followed.
std::optional<float> distanceGoing(platform::Vec2 from, platform::Vec2 to, platform::Vec2 way) {
  const float along = (to.x - from.x) * way.x + (to.y - from.y) * way.y;
  // Leaves out the starting key itself, at distance 0, and keys level with it across the way.
  if (along <= 1) return std::nullopt;
  // Going right from (100, 100), a key at (160, 100) costs 60, while one at (160, 130) costs 60 +
  // 2 * 30 = 120.
  const float across = std::fabs((to.x - from.x) * way.y - (to.y - from.y) * way.x);
  return along + 2 * across;
}

}  // namespace

// Text typing from the frame the screen is built in, so the first key pressed on it counts.
void CodeUIController::awake() { platform::setTextTyping(true); }

void CodeUIController::start() { AudioManager::Instance(); }

// Undoes what awake switched on, so text typing does not stay on after this screen.
void CodeUIController::onDestroy() { platform::setTextTyping(false); }

void CodeUIController::Type(char character) { take(mEntry.type(std::string_view(&character, 1))); }

void CodeUIController::EraseLast() {
  mEntry.eraseLast();
  // Taking no fault clears the sentence left by an earlier text and redraws the shorter code.
  take(std::nullopt);
}

// Only asks: the text itself arrives through textPastedThisFrame, which update reads.
void CodeUIController::Paste() { platform::askToPaste(); }

void CodeUIController::Open() {
  // An empty entry is answered here as a wrong length, without trying to open a board.
  const std::optional<BoardCodeFault> fault =
      mEntry.empty() ? std::optional(BoardCodeFault::WrongLength) : playBoardCode(mEntry.characters());
  if (fault) platform::log("code screen: " + mEntry.characters() + " is no board code: " +
                           std::string(boardCodeFaultText(*fault)));
  take(fault);
}

void CodeUIController::Back() { platform::loadScene("start"); }

void CodeUIController::take(std::optional<BoardCodeFault> fault) {
  mFault = fault ? boardCodeSentence(*fault) : "";
  if (fault) AudioManager::Instance().Play(GameSoundType::error);
  showTexts();
}

const platform::SceneObject* CodeUIController::focusedKey() const {
  // mFocus outlives the ring: after typing hides it, the next arrow shows it on the same key
  // again.
  return mKeysUsed && mFocus < Keys.size() ? Keys[mFocus] : nullptr;
}

void CodeUIController::showTexts() {
  const platform::FontRef font = kit::uiFont();
  if (Title) {
    Title->text = text("code_title");
    Title->font = font;
  }
  if (Field) {
    // The prompt takes the interface font and the secondary colour, so it does not read as a code
    // already entered.
    Field->text = mEntry.empty() ? text("code_prompt") : mEntry.grouped();
    Field->font = mEntry.empty() ? font : kit::numberFont();
    Field->color = kit::themed(mEntry.empty() ? kit::palette::kTextSecondary : kit::palette::kText);
  }
  if (Message) {
    Message->text = mFault;
    Message->font = font;
    Message->color = kit::shownTheme() == Theme::Dark ? kFaultOnDark : kFaultOnLight;
  }
  for (auto [caption, key] : {std::pair{PasteCaption, "code_paste"}, std::pair{OpenCaption, "code_open"}}) {
    if (!caption) continue;
    caption->text = text(key);
    caption->font = font;
  }
  placeFocusRing();
  platform::requestFrame();
}

void CodeUIController::placeFocusRing() {
  if (!FocusRing) return;
  const platform::SceneObject* key = focusedKey();
  FocusRing->setActive(key != nullptr);
  if (!key) return;
  const platform::UiRect& rect = *key->get<platform::UiRect>();
  // The outset counts on both sides: a 60 x 60 key gets a 72 x 72 ring about the same position.
  kit::place(*FocusRing, rect.position, {rect.size.x + 2 * kRingOutset, rect.size.y + 2 * kRingOutset});
}

// The nearest key the way an arrow points; true when an arrow was pressed.
bool CodeUIController::moveFocus() {
  using platform::Key;
  using platform::PadButton;
  const auto pressed = [](Key key, PadButton button) { return platform::keyPressed(key) || platform::padPressed(button); };
  platform::Vec2 way{0, 0};
  // A later test overrides an earlier one, so left and up pressed in the same frame move up.
  if (pressed(Key::Left, PadButton::DpadLeft)) way = {-1, 0};
  if (pressed(Key::Right, PadButton::DpadRight)) way = {1, 0};
  if (pressed(Key::Up, PadButton::DpadUp)) way = {0, -1};
  if (pressed(Key::Down, PadButton::DpadDown)) way = {0, 1};
  if (way.x == 0 && way.y == 0) return false;
  if (!mKeysUsed || Keys.empty()) {
    mKeysUsed = true;  // the first press shows where the focus is
    return true;
  }
  // Measured once before the loop, because mFocus changes while the loop still compares keys
  // against the starting one.
  const platform::Vec2 from = centreOf(*Keys[mFocus]);
  float best = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < Keys.size(); ++i) {
    const std::optional<float> d = distanceGoing(from, centreOf(*Keys[i]), way);
    // On a tie the earlier key in Keys wins. With no key that way the focus stays, yet the press
    // still counts as handled.
    if (d && *d < best) {
      best = *d;
      mFocus = i;
    }
  }
  return true;
}

// Needs a valid mFocus; update calls it only after focusedKey has returned a key.
void CodeUIController::pressFocused() {
  if (platform::UiButton* button = Keys[mFocus]->get<platform::UiButton>()) button->onClick.emit();
}

void CodeUIController::update() {
  using platform::Key;
  using platform::PadButton;
  // Leaves at once, so no other input of this frame acts on a screen being left.
  if (platform::keyReleased(Key::Back) || platform::padPressed(PadButton::B)) return Back();
  // Pasting comes before typing, so characters typed in the same frame are added to the pasted
  // code.
  if (!platform::textPastedThisFrame().empty()) take(mEntry.paste(platform::textPastedThisFrame()));
  if (!platform::textTypedThisFrame().empty()) {
    mKeysUsed = false;  // typing leaves the key pad
    take(mEntry.type(platform::textTypedThisFrame()));
  }
  if (platform::keyPressed(Key::Backspace) || platform::keyPressed(Key::Delete) || platform::padPressed(PadButton::X)) {
    EraseLast();
  }
  if (platform::padPressed(PadButton::Start)) return Open();
  if (moveFocus()) return showTexts();
  const bool press = platform::keyPressed(Key::Space) || platform::padPressed(PadButton::A);
  // With the ring shown Enter belongs to the focused key and returns here; otherwise it falls
  // through to Open.
  if (focusedKey() && (press || platform::keyPressed(Key::Enter))) return pressFocused();
  if (platform::keyPressed(Key::Enter)) Open();
}
