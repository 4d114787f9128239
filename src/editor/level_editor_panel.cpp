/*
 * Turns clicks and keys into changes of the editor's entry list and keeps the entries' frames,
 * captions and cell mode in step with it. Changes to the list, the selection or the editing switch
 * go through refresh(), which numbers the children in sibling order. Where a question is needed,
 * ask() stores the action in mAsked and opens the dialog, and confirm() carries it out later. The
 * action therefore looks at the list and the selection again when it runs. Outcomes go to the
 * status line through setStatus().
 */
#include "editor/level_editor_panel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "editor/level_icon_controller.h"
#include "game/game.h"
#include "game/level.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/input.h"

namespace {

constexpr platform::Color kSelectedFrame{0xFF / 255.f, 0xD1 / 255.f, 0x66 / 255.f, 0.85f};
constexpr platform::Color kNoFrame{0, 0, 0, 0};

std::string onOff(bool on) { return on ? "on" : "off"; }

// A redraw of the icon in its current mode: the icon redraws whenever it becomes enabled.
void redraw(LevelIconController& icon) {
  // Switched off first, since it is the change to enabled that brings the redraw. The icon ends up
  // enabled even if it was not before.
  icon.setEnabled(false);
  icon.setEnabled(true);
}

void applyEditing(LevelIconController& icon, bool editing) {
  // refresh() calls this for every entry, so an icon already in the wanted state is left alone.
  // The test looks at mIsEditable only: a showing mode set elsewhere stays until editing is
  // switched.
  if (icon.mIsEditable == editing) return;
  icon.mIsEditable = editing;
  icon.mShowingMode = editing ? LevelIconController::SM_Normal : LevelIconController::SM_ShowEvenNumbers;
  redraw(icon);
}

// What the square list held beyond the squares added: "; 3 left out (8 levels at most); skipped 1
// not a magic square, 2 not a number", each part only when it counts something.
std::string notAddedText(const LevelEditor::LoadResult& loaded, int order) {
  std::string text;
  if (loaded.leftOut > 0) {
    text += "; " + std::to_string(loaded.leftOut) + " left out (" + std::to_string(levelBound(order)) +
            " levels at most)";
  }
  const std::pair<int, const char*> reasons[] = {
      {loaded.notMagic, "not a magic square"}, {loaded.notNumber, "not a number"}, {loaded.otherSize, "another size"}};
  // The first reason that counts something opens the part, and later ones follow after a comma:
  // counts of 1, 0 and 2 give "; skipped 1 not a magic square, 2 another size".
  const char* joint = "; skipped ";
  for (const auto& [count, reason] : reasons) {
    if (count == 0) continue;
    text += joint + std::to_string(count) + " " + reason;
    joint = ", ";
  }
  return text;
}

// Why the entry stops the save, and what lets the save through.
std::string blockedText(const LevelEditor::BlockedEntry& blocked) {
  const std::string level = "Level " + std::to_string(blocked.number);
  if (blocked.why == LevelEditor::Unsaveable::NoLevel) {
    return level + " holds no level the editor can read: remove it (or fix its file and reopen) to save";
  }
  return level +
         " has no blank cell, so there is nothing to place: blank one with Edit cells on, or remove it, to save";
}

// What a saved list of `count` levels leaves in the folder: the game shows those levels and no
// others, since a save removes every level file after the list.
std::string listEndText(size_t count) {
  const std::string last = std::to_string(count);
  return "Once saved, the game shows " + last + (count == 1 ? " level" : " levels") + ": level_" + last +
         ".txt is the last level file and any after it is removed.";
}

// Where the entries after the removed one go, and where the list then ends.
std::string afterRemovalText(size_t number, size_t entries) {
  // Handled apart because listEndText(0) would name a level_0.txt.
  if (entries == 1) return "The list is then empty, and an empty list is not saved.";
  // With 5 entries, removing number 3 gives "Levels 4 to 5 move up", removing 4 gives "Level 5
  // moves up", and removing 5 leaves this empty since nothing follows it.
  std::string moved;
  if (number + 1 == entries) moved = "Level " + std::to_string(entries) + " moves up one place. ";
  if (number + 1 < entries) {
    moved = "Levels " + std::to_string(number + 1) + " to " + std::to_string(entries) + " move up one place. ";
  }
  return moved + listEndText(entries - 1);
}

}  // namespace

void LevelEditorPanel::start() {
  if (ConfirmDialog) ConfirmDialog->setActive(false);
  showMarks();
  refresh();
}

void LevelEditorPanel::update() {
  // Catches changes that did not come through this panel's own methods, such as icons the editor
  // lists in its start(), and a removed entry leaving the child list at the end of its frame.
  if (content() && content()->childCount() != mCaptionedEntryCount) refresh();
  // While a question is open, Back only closes it. The return keeps the same key release from
  // reaching askLeave(), and keeps the arrows from moving the entry whose number the question
  // names.
  if (ConfirmDialog && ConfirmDialog->activeSelf()) {
    if (platform::keyReleased(platform::Key::Back)) cancel();
    return;
  }
  if (platform::keyReleased(platform::Key::Back)) askLeave();
  if (platform::keyReleased(platform::Key::Left)) moveSelected(-1);
  if (platform::keyReleased(platform::Key::Right)) moveSelected(1);
}

// Captions follow the child order, since that order numbers the files of the next save; a
// removed entry, gone at the end of the frame, already takes no number.
void LevelEditorPanel::refresh() {
  platform::SceneObject* list = content();
  if (!list) return;
  // Counts every child, removed ones included, because update() compares it with childCount(). The
  // numbers below skip the removed ones.
  mCaptionedEntryCount = list->childCount();
  size_t number = 0;
  for (size_t i = 0; i < list->childCount(); ++i) {
    platform::SceneObject& entry = *list->child(i);
    if (entry.destroyed()) continue;
    ++number;
    if (auto* frame = entry.get<platform::UiImage>()) frame->color = &entry == mSelected ? kSelectedFrame : kNoFrame;
    if (platform::SceneObject* caption = entry.findChild("Caption")) {
      if (auto* text = caption->get<platform::UiText>()) text->text = std::to_string(number);
    }
    // Applied to every entry each time, so icons added while editing is on become editable as
    // well.
    if (auto* icon = entry.getInChildren<LevelIconController>(true)) applyEditing(*icon, mEditing);
  }
}

void LevelEditorPanel::select(platform::SceneObject& entry) {
  mSelected = &entry;
  refresh();
}

void LevelEditorPanel::moveSelected(int step) {
  platform::SceneObject* list = content();
  if (!list || !mSelected || mSelected->parent() != list) return;
  const int last = static_cast<int>(list->childCount()) - 1;
  // The parent test above means the list has at least one child, so the upper bound is never below
  // 0. A step past either end leaves the entry where it is: index 4 of 5 children with step 1 is
  // clamped back to 4.
  mSelected->setSiblingIndex(std::clamp(mSelected->siblingIndex() + step, 0, last));
  refresh();
  scrollToSelected();
}

// Needs a list and a selected entry in it, and tests for neither: moveSelected() has checked both,
// and askSave() has just selected an entry taken from the list.
void LevelEditorPanel::scrollToSelected() {
  auto* grid = content()->get<platform::GridLayout>();
  if (!List || !grid || grid->columns < 1) return;
  const int row = mSelected->siblingIndex() / grid->columns;
  // The entry with the padding on both sides, so the first and last rows scroll to the ends.
  const float top = row * (grid->cellSize.y + grid->spacing.y);
  // With cells 100 high, spacing 10 and padding 5, row 2 spans 220 to 330. A viewport of 300 at
  // offset 0 then scrolls to 30, just enough to show the row's lower edge.
  const float bottom = top + grid->cellSize.y + 2 * grid->padding;
  if (top < List->offset()) List->setOffset(top);
  if (bottom > List->offset() + List->viewportHeight()) List->setOffset(bottom - List->viewportHeight());
}

void LevelEditorPanel::toggleEditing() {
  mEditing = !mEditing;
  if (EditText) EditText->text = "Edit cells: " + onOff(mEditing);
  refresh();
}

void LevelEditorPanel::cycleFirstUnlocked() {
  if (!Editor) return;
  Editor->mFirstUnlocked = (Editor->mFirstUnlocked + 1) % 3;
  showMarks();
}

void LevelEditorPanel::cycleUnlocked() {
  if (!Editor) return;
  Editor->mUnlocked = (Editor->mUnlocked + 1) % 3;
  showMarks();
}

void LevelEditorPanel::toggleSLTUnlocked() {
  if (!Editor) return;
  Editor->mSLTUnlocked = Editor->mSLTUnlocked ? 0 : 1;
  showMarks();
}

void LevelEditorPanel::showMarks() {
  if (!Editor) return;
  if (FirstUnlockedText) FirstUnlockedText->text = "Level 1: UNLOCKED=" + std::to_string(Editor->mFirstUnlocked);
  if (UnlockedText) UnlockedText->text = "Others: UNLOCKED=" + std::to_string(Editor->mUnlocked);
  if (SLTUnlockedText) SLTUnlockedText->text = "SLTUNLOCKED=" + std::to_string(Editor->mSLTUnlocked);
}

void LevelEditorPanel::loadSquareList() {
  if (!Editor) return;
  const std::string file = levelFolderName(Editor->order).value_or("") + ".txt";
  const LevelEditor::LoadResult loaded = Editor->loadLevelFile(Editor->order);
  // Runs before the result is reported, so the new icons have their captions and cell mode within
  // the same call.
  refresh();
  if (!loaded.found) {
    setStatus("No square list: " + LevelEditor::squareListPath(Editor->order));
    return;
  }
  setStatus("Added " + std::to_string(loaded.added) + " squares from " + file + notAddedText(loaded, Editor->order));
}

void LevelEditorPanel::askSave() {
  if (!Editor || !ConfirmDialog) return;
  const size_t entries = Editor->entryCount();
  // Tested before the blocked entries, since an empty list has none. Saving it would go on to set
  // a count of 0 and remove the level files from level_1 on.
  if (entries == 0) {
    setStatus("Nothing to save");
    return;
  }
  if (const std::optional<LevelEditor::BlockedEntry> blocked = Editor->entryBlockingSave()) {
    // Selected before scrolling, because scrollToSelected() works on mSelected.
    select(*blocked->entry);
    scrollToSelected();
    setStatus(blockedText(*blocked));
    return;
  }
  ask(Asked::Save,
      "Overwrite level_1 to level_" + std::to_string(entries) + " in " + levelFolderName(Editor->order).value_or("") +
          " with UNLOCKED=" + std::to_string(Editor->mFirstUnlocked) + " for level 1, UNLOCKED=" +
          std::to_string(Editor->mUnlocked) + " for the others and SLTUNLOCKED=" + std::to_string(Editor->mSLTUnlocked) +
          "?\nThe player's progress in these levels is lost. " + listEndText(entries),
      "Overwrite");
}

void LevelEditorPanel::askRemove() {
  if (!Editor || !ConfirmDialog) return;
  const size_t number = selectedNumber();
  if (number == 0) {
    setStatus("Select a level to remove");
    return;
  }
  ask(Asked::Remove,
      "Remove level " + std::to_string(number) + " from the list?\n" + afterRemovalText(number, Editor->entryCount()) +
          " The files change when the list is saved.",
      "Remove");
}

// Callers must have checked ConfirmDialog. Only one question is kept: a new one replaces mAsked.
void LevelEditorPanel::ask(Asked asked, const std::string& question, const std::string& confirmCaption) {
  mAsked = asked;
  if (ConfirmText) ConfirmText->text = question;
  if (ConfirmButtonText) ConfirmButtonText->text = confirmCaption;
  ConfirmDialog->setActive(true);
}

void LevelEditorPanel::askLeave() {
  // Without an editor or a dialog there is nothing to ask with, so the app quits at once, as it
  // does when nothing has changed.
  if (!Editor || !ConfirmDialog || !Editor->hasUnsavedChanges()) return leave();
  ask(Asked::Leave, "Leave the editor?\nThe changes since the last save are lost.", "Leave");
}

// Only meant as the answer to an open question: mAsked keeps its value after the action and after
// cancel().
void LevelEditorPanel::confirm() {
  if (ConfirmDialog) ConfirmDialog->setActive(false);
  switch (mAsked) {
    case Asked::Save: save(); break;
    case Asked::Remove: removeSelected(); break;
    case Asked::Leave: leave(); break;
  }
}

void LevelEditorPanel::leave() {
  platform::log("editor: leaving");
  platform::quitApp();
}

void LevelEditorPanel::cancel() {
  if (ConfirmDialog) ConfirmDialog->setActive(false);
}

void LevelEditorPanel::save() {
  if (!Editor) return;
  const LevelEditor::SaveResult saved = Editor->saveAllLevelsToLocal();
  if (!saved.ok()) {
    // The count tells how many files were already replaced: if the third write fails it is 2, and
    // if an entry blocks the save it is 0.
    setStatus("Save failed after " + std::to_string(saved.written) + " levels: " + saved.error);
    return;
  }
  setStatus("Saved level_1 to level_" + std::to_string(saved.written) + " in " +
            levelFolderName(Editor->order).value_or(""));
}

void LevelEditorPanel::removeSelected() {
  // Taken before destroy(), after which selectedNumber() gives 0. Clearing mSelected keeps no
  // pointer to an entry that is gone at the end of the frame.
  const size_t number = selectedNumber();
  if (number == 0) return;
  mSelected->destroy();
  mSelected = nullptr;
  refresh();
  setStatus("Removed level " + std::to_string(number) + " from the list; save to write the files");
}

// Skips removed entries just as refresh() and entryBlockingSave() do, so the result matches the
// caption and the number used by the save.
size_t LevelEditorPanel::selectedNumber() const {
  platform::SceneObject* list = content();
  if (!list || !mSelected || mSelected->destroyed() || mSelected->parent() != list) return 0;
  size_t number = 0;
  for (size_t i = 0; i < list->childCount(); ++i) {
    if (list->child(i)->destroyed()) continue;
    ++number;
    if (list->child(i) == mSelected) return number;
  }
  return 0;
}

void LevelEditorPanel::setStatus(const std::string& text) {
  if (StatusText) StatusText->text = text;
}
