/*
 * Steps the settings by key, pad or button and shows their values in the rows. update() turns
 * presses into focus moves or a Step(), which passes the change to the audio manager, Game or kit
 * and then writes the texts again through showTexts(). A theme step can replace this controller
 * with a new one, so stepTheme() first leaves the focus in an object kept for the run, and the
 * next constructor takes it from there.
 */
#include "screens/settings_ui_controller.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "game/game.h"
#include "i18n/language_manager.h"
#include "kit/display_settings.h"
#include "kit/read_aloud.h"
#include "kit/scene_kit.h"
#include "platform/core/run_objects.h"
#include "platform/core/text.h"
#include "platform/engine.h"
#include "platform/input.h"

namespace {

using Setting = SettingsUIController::Setting;

// The row's name in the language tables, by Setting.
constexpr std::array<const char*, 8> kNameKeys{"setting_language", "setting_motion", "setting_text_size",
                                               "setting_music",    "setting_sound",  "setting_dead_end",
                                               "setting_theme",    "setting_read_aloud"};

// `at` moved `by` places among `count`, round the end either way.
int wrapped(int at, int by, int count) { return ((at + by) % count + count) % count; }

// Goes through int, so the enum's values must run from 0 to count - 1 without gaps. With 3
// choices, 2 stepped by 1 gives 0, and 0 stepped by -1 gives 2: the remainder of -1 is negative,
// and wrapped() adds count to bring it back in range.
template <typename Choice>
Choice stepped(Choice value, int count, int by) {
  return static_cast<Choice>(wrapped(static_cast<int>(value), by, count));
}

std::string text(const std::string& key) { return LanguageManager::Instance().getStringByKey(key); }

std::string onOff(bool on) { return text(on ? "choice_on" : "choice_off"); }

std::string valueText(Setting setting) {
  const Game& game = Game::Instance();
  switch (setting) {
    case Setting::Language: {
      // Indexed by the choice's number, so the keys must stand in the enum's order. Their count is
      // also the 4 that stepDisplayChoice() wraps at; a new language needs both changed.
      constexpr std::array<const char*, 4> keys{"choice_system", "choice_english", "choice_simplified_chinese",
                                                "choice_traditional_chinese"};
      return text(keys[static_cast<std::size_t>(game.mDisplay.language)]);
    }
    case Setting::Motion: {
      constexpr std::array<const char*, 3> keys{"choice_system", "choice_full", "choice_reduced"};
      return text(keys[static_cast<std::size_t>(game.mDisplay.motion)]);
    }
    case Setting::TextSize:
      return platform::text::format(text("choice_percent"), {std::to_string(game.mDisplay.textSize)});
    case Setting::Music: return onOff(game.mMusicStatus);
    case Setting::Sound: return onOff(game.mSoundStatus);
    case Setting::DeadEndWarning: return onOff(game.mDeadEndWarning);
    case Setting::ReadAloud: return onOff(game.mReadAloud);
    case Setting::Theme: {
      constexpr std::array<const char*, 3> keys{"choice_system", "choice_light", "choice_dark"};
      return text(keys[static_cast<std::size_t>(game.mThemeChoice)]);
    }
  }
  // Every Setting returns from its case above. The switch has no default, so a compiler can warn
  // about a setting added without one.
  return {};
}

std::int32_t steppedTextSize(std::int32_t size, int by) {
  const auto found = std::find(kTextSizes.begin(), kTextSizes.end(), size);
  // A size that is not in kTextSizes counts as the first: a step back from it gives the last size.
  const int at = found == kTextSizes.end() ? 0 : static_cast<int>(found - kTextSizes.begin());
  return kTextSizes[static_cast<std::size_t>(wrapped(at, by, static_cast<int>(kTextSizes.size())))];
}

void stepDisplayChoice(Setting setting, int by) {
  Game& game = Game::Instance();
  DisplayChoices& chosen = game.mDisplay;
  if (setting == Setting::Language) chosen.language = stepped(chosen.language, 4, by);
  if (setting == Setting::Motion) chosen.motion = stepped(chosen.motion, 3, by);
  if (setting == Setting::TextSize) chosen.textSize = steppedTextSize(chosen.textSize, by);
  game.saveUserData();
  // Step() calls showTexts() only after this, so the texts are looked up once the new language is
  // applied.
  kit::applyDisplayChoices();
}

// The focus of a settings screen that a new look is about to rebuild, for the rebuilt one.
struct CarriedFocus {
  bool carried = false;
  std::size_t row = 0;
  bool keysUsed = false;
};

CarriedFocus& carriedFocus() {
  if (CarriedFocus* kept = platform::findRunObject<CarriedFocus>()) return *kept;
  return platform::keepForRun(std::make_unique<CarriedFocus>());
}

}  // namespace

SettingsUIController::SettingsUIController() {
  CarriedFocus& carried = carriedFocus();
  if (!carried.carried) return;
  mFocus = carried.row;
  mKeysUsed = carried.keysUsed;
  // Emptied once taken, so a settings screen opened later starts at the first row with the ring
  // hidden.
  carried = {};
}

void SettingsUIController::start() { AudioManager::Instance(); }

void SettingsUIController::Step(std::size_t row, int direction) {
  if (row >= kSettings.size()) return;
  // A click moves the focus too, so the arrows go on from the row last used; the ring still waits
  // for mKeysUsed.
  mFocus = row;
  Game& game = Game::Instance();
  // The on/off settings flip whatever the direction, so left and right do the same to them; only
  // the theme and the display choices use it.
  switch (kSettings[row]) {
    case Setting::Music: AudioManager::Instance().PlayMusic(!game.mMusicStatus); break;
    case Setting::Sound: AudioManager::Instance().SetSoundStatus(!game.mSoundStatus); break;
    case Setting::DeadEndWarning: game.changeDeadEndWarning(); break;
    case Setting::Theme: stepTheme(direction); break;
    case Setting::ReadAloud: kit::chooseReadAloud(!game.mReadAloud); break;
    default: stepDisplayChoice(kSettings[row], direction); break;
  }
  showTexts();
}

// A new look rebuilds the screen (next frame); the rebuilt one keeps the focus of this one.
void SettingsUIController::stepTheme(int direction) {
  Game& game = Game::Instance();
  // The look is compared, not the choice, because a new choice can give the look already shown, as
  // when the system is light and the choice goes from system to light.
  const Theme before = game.theme();
  // Left before the theme changes, so it is in place whenever the rebuilt screen's constructor
  // runs.
  carriedFocus() = {true, mFocus, mKeysUsed};
  game.setThemeChoice(stepped(game.mThemeChoice, 3, direction));
  kit::followSystemChoices();
  if (game.theme() == before) carriedFocus() = {};  // the same look: this screen stays
}

void SettingsUIController::Back() { platform::loadScene("start"); }

// Every text again, in the font of the language shown now.
void SettingsUIController::showTexts() {
  kit::showText(Title, text("settings_title"));
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    // Looked up by the Setting's number, not the row's place, so names stay right when kSettings
    // leaves a setting out.
    kit::showText(Rows[i].name, text(kNameKeys[static_cast<std::size_t>(kSettings[i])]));
    kit::showText(Rows[i].value, valueText(kSettings[i]));
    if (Rows[i].focusRing) Rows[i].focusRing->setActive(mKeysUsed && i == mFocus);
  }
  platform::requestFrame();
}

void SettingsUIController::moveFocus(int by) {
  // Goes round the ends: with 8 rows, up from row 0 gives 7 and down from 7 gives 0.
  mFocus = static_cast<std::size_t>(wrapped(static_cast<int>(mFocus), by, static_cast<int>(Rows.size())));
}

void SettingsUIController::update() {
  using platform::Key;
  using platform::PadButton;
  const auto pressed = [](Key key, PadButton button) { return platform::keyPressed(key) || platform::padPressed(button); };
  if (platform::keyReleased(Key::Back) || platform::padPressed(PadButton::B)) return Back();
  const bool up = pressed(Key::Up, PadButton::DpadUp), down = pressed(Key::Down, PadButton::DpadDown);
  const bool left = pressed(Key::Left, PadButton::DpadLeft), right = pressed(Key::Right, PadButton::DpadRight);
  const bool on = platform::keyPressed(Key::Enter) || platform::keyPressed(Key::Space) || platform::padPressed(PadButton::A);
  if (!(up || down || left || right || on)) return;
  const bool firstKey = !mKeysUsed;
  mKeysUsed = true;
  // A first up or down only brings up the ring. A first left, right or on press acts at once, and
  // the showTexts() in Step() brings up the ring.
  if (firstKey && !on && !left && !right) return showTexts();  // the first press shows where the focus is
  // The focus moves before the value steps, so up or down pressed in the same frame as left or
  // right steps the row just reached. Down wins over up, and left over right and on.
  if (up || down) moveFocus(down ? 1 : -1);
  if (left || right || on) return Step(mFocus, left ? -1 : 1);
  showTexts();
}
