// The editor scene's controls around LevelEditor: selecting, moving and removing icons, the
// marks, the cell editing switch, loading the square list, the save and leaving. The save, the
// removal and leaving with unsaved changes each ask first in the confirmation dialog; the back
// key closes the dialog, or else leaves. Each
// entry under ScrollContent carries a UiImage (its selection frame) and a child "Caption" with a
// UiText that shows the level number the entry gets on the next save.
#pragma once

#include <string>

#include "editor/level_editor.h"
#include "platform/scene.h"
#include "platform/ui.h"

class LevelEditorPanel : public platform::Behaviour {
 public:
  LevelEditor* Editor = nullptr;
  platform::SceneObject* ConfirmDialog = nullptr;  // hidden until a save or a removal is asked for
  platform::UiText* ConfirmText = nullptr;
  platform::UiText* ConfirmButtonText = nullptr;  // the caption of the dialog's confirming button
  platform::UiText* StatusText = nullptr;
  platform::UiText* FirstUnlockedText = nullptr;  // shows level 1's lock mark
  platform::UiText* UnlockedText = nullptr;       // shows the lock mark of the later levels
  platform::UiText* SLTUnlockedText = nullptr;  // shows the editor's solution mark
  platform::UiText* EditText = nullptr;
  platform::ScrollView* List = nullptr;  // scrolled so a moved entry stays in view

  void select(platform::SceneObject& entry);
  // Moves the selected entry `step` places (negative: towards level 1).
  void moveSelected(int step);
  // Editing shows the puzzle (given numbers, blank cells off) and lets clicks blank or fill cells;
  // otherwise the list shows the parity view.
  void toggleEditing();
  void cycleFirstUnlocked();  // 1, 2, 0, 1, ...
  void cycleUnlocked();       // 0, 1, 2, 0, ...
  void toggleSLTUnlocked();
  void loadSquareList();
  // Asks to overwrite the level files with the list. A list with an entry that blocks the save (no
  // level, or no blank cell) cannot be saved: that entry is selected instead, the status line
  // saying why, for the player to fix or remove.
  void askSave();
  // Asks to take the selected entry out of the list, saying which levels move up and where the
  // list then ends; the files change at the next save.
  void askRemove();
  // Ends the editor; with changes the last save does not hold, after asking.
  void askLeave();
  void confirm();  // does what the dialog asked
  void cancel();

  platform::SceneObject* selected() const { return mSelected; }
  bool editing() const { return mEditing; }

  void start() override;
  void update() override;

 private:
  platform::SceneObject* content() const { return Editor ? Editor->ScrollContent : nullptr; }
  void refresh();
  void scrollToSelected();
  void showMarks();
  void setStatus(const std::string& text);
  enum class Asked { Save, Remove, Leave };
  void ask(Asked asked, const std::string& question, const std::string& confirmCaption);
  void save();
  void removeSelected();
  void leave();
  // The selected entry's level number on the next save; 0 when nothing in the list is selected.
  size_t selectedNumber() const;

  platform::SceneObject* mSelected = nullptr;
  Asked mAsked = Asked::Save;
  bool mEditing = false;
  size_t mCaptionedEntryCount = 0;  // the entries there were when the captions were last numbered
};
