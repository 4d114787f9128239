// The settings screen: a row for each setting (language, motion, text size, music, sound, the
// dead-end warning, the look, and on the desktop reading aloud), its value on a button that steps
// it to the next choice. Up and down (the
// pad's d-pad) move the focus between the rows, left and right step the focused value back and
// on, Enter, Space and the pad's A step it on, and Back (the pad's B) returns to the start screen.
// A change is kept in the user data file at once and shown at once: a new language redraws every
// text of the screen in it; a new look rebuilds the screen, its focus where it was.
#pragma once

#include <array>
#include <cstddef>

#include "platform/scene.h"
#include "platform/ui.h"

class SettingsUIController : public platform::Behaviour {
 public:
  enum class Setting { Language, Motion, TextSize, Music, Sound, DeadEndWarning, Theme, ReadAloud };
#ifdef __EMSCRIPTEN__
  // The page's mirror is read by the player's own screen reader.
  static constexpr std::array<Setting, 7> kSettings{Setting::Language, Setting::Motion,         Setting::TextSize,
                                                    Setting::Music,    Setting::Sound,          Setting::DeadEndWarning,
                                                    Setting::Theme};
#else
  static constexpr std::array<Setting, 8> kSettings{Setting::Language, Setting::Motion,         Setting::TextSize,
                                                    Setting::Music,    Setting::Sound,          Setting::DeadEndWarning,
                                                    Setting::Theme,    Setting::ReadAloud};
#endif

  struct Row {
    platform::UiText* name = nullptr;
    platform::UiText* value = nullptr;  // the value button's caption
    platform::SceneObject* focusRing = nullptr;  // behind the value button, shown on the focused row
  };
  // Filled by the scene, one a setting in the order of kSettings.
  std::array<Row, kSettings.size()> Rows{};
  platform::UiText* Title = nullptr;

  // Takes over the focus the screen had before a new look rebuilt it, if it was.
  SettingsUIController();

  // Steps setting `row` on (+1) or back (-1); bound to the value buttons.
  void Step(std::size_t row, int direction);
  void Back();
  std::size_t focusedRow() const { return mFocus; }
  // Every text of the screen from the current settings, in the language shown now; the scene
  // calls it once it is built, so the first frame shows them.
  void showTexts();

  void start() override;
  void update() override;

 private:
  void moveFocus(int by);
  void stepTheme(int direction);

  std::size_t mFocus = 0;
  bool mKeysUsed = false;  // the ring shows after the first key or pad press
};
