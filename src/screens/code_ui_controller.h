// The code screen: the player types a board code on the keyboard, pastes it (Ctrl+V, the Paste
// key) or taps it on the screen's own key pad, sees it grouped for reading, and opens its board
// (Enter, the Open key). A text that is no code says why in one sentence under the code and
// changes nothing. The arrows (the pad's d-pad) move a focus ring over the key pad, Enter,
// Space and the pad's A press the focused key, Backspace (the pad's X) takes the last character
// back, the pad's Start opens, and Back (the pad's B) returns to the start screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"
#include "rules/board_code.h"
#include "screens/code_entry.h"

class CodeUIController : public platform::Behaviour {
 public:
  // Filled by the scene.
  platform::UiText* Title = nullptr;
  platform::UiText* Field = nullptr;    // the code, or the prompt while there is none
  platform::UiText* Message = nullptr;  // why the last text is no code
  platform::SceneObject* FocusRing = nullptr;
  std::vector<platform::SceneObject*> Keys;  // the key pad, the focus moves among them
  platform::UiText* PasteCaption = nullptr;
  platform::UiText* OpenCaption = nullptr;

  // The key pad's keys.
  void Type(char character);
  void EraseLast();
  void Paste();
  void Open();
  void Back();

  const CodeEntry& entry() const { return mEntry; }
  // The focused key, while the focus ring shows; nullptr before the first arrow or pad press.
  const platform::SceneObject* focusedKey() const;
  // Every text of the screen in the language shown now; the scene calls it once built.
  void showTexts();
  // The focus ring round the focused key (the layout calls it after moving the keys).
  void placeFocusRing();

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void take(std::optional<BoardCodeFault> fault);
  bool moveFocus();
  void pressFocused();

  CodeEntry mEntry;
  std::string mFault;  // the sentence shown, "" for none
  std::size_t mFocus = 0;
  bool mKeysUsed = false;
};
