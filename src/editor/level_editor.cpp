#include "editor/level_editor.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "editor/level_icon_controller.h"
#include "editor/square_list.h"
#include "game/game.h"
#include "game/level.h"
#include "game/level_count.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace {

constexpr char kSep = platform::kDirSeparator;

LevelIconController* controllerOf(const platform::SceneObject& entry) {
  return entry.getInChildren<LevelIconController>(true);
}

// The save stops at the first file it cannot write or remove; the result and the log say which.
void fail(LevelEditor::SaveResult& result, const std::string& path, const platform::WriteResult& failed) {
  result.error = path + ": " + failed.error;
  platform::log("editor: the save stopped at " + result.error);
}

// Writes the texts as level_1, level_2, ... of the folder and stops at the first failure; the
// caller syncs the folder once for all the renames.
void writeLevels(const std::string& folderName, const std::vector<std::string>& texts,
                 LevelEditor::SaveResult& result) {
  for (const std::string& level : texts) {
    const std::string path = levelFilePath(folderName, std::to_string(result.written + 1));
    const platform::WriteResult written = platform::writeFileAtomic(path, level, platform::FolderSync::Later);
    if (!written) return fail(result, path, written);
    ++result.written;
  }
}

// The level file at `path`, or while a first start's copy of it is still to come (its sync can
// take seconds), that copy: the list is whole at once, and a file saved meanwhile keeps its place,
// since a copy never goes over a file.
platform::FileBytes levelText(const std::string& path) {
  platform::FileBytes text = platform::readTextFile(path, Level::kMaxFileBytes);
  if (text || platform::fileExists(path)) return text;
  if (const std::string* copy = Game::Instance().mSeeding.pendingCopy(path)) {
    text = {platform::ReadStatus::Read, *copy};
    if (platform::text::hasByteOrderMark(*text)) text->erase(0, 3);
  }
  return text;
}

// The order ends with the list: its count first, so that the game never seeds the numbers after
// it again, then the files of those numbers go.
void endOrderAt(int order, int count, LevelEditor::SaveResult& result) {
  if (const platform::WriteResult saved = saveLevelCount(order, count); !saved) {
    return fail(result, levelCountPath(order), saved);
  }
  const std::string folderName = *levelFolderName(order);
  for (int n = count + 1; n <= levelBound(order); ++n) {
    const std::string path = levelFilePath(folderName, std::to_string(n));
    if (const platform::WriteResult removed = platform::removeFile(path); !removed) return fail(result, path, removed);
  }
}

}  // namespace

std::string LevelEditor::squareListPath(int order) {
  const std::optional<std::string> folder = levelFolderName(order);
  return folder ? platform::persistentDataPath() + kSep + *folder + ".txt" : std::string();
}

void LevelEditor::start() {
  loadSquareFiles(order);
  mSavedTexts = entryTexts();
}

bool LevelEditor::hasUnsavedChanges() const { return entryTexts() != mSavedTexts; }

const LevelEditor::IconTemplate* LevelEditor::templateFor(int n) const {
  const IconTemplate* t = n == 3 ? &LevelIcon3 : n == 4 ? &LevelIcon4 : n == 5 ? &LevelIcon5 : nullptr;
  return t && *t && ScrollContent ? t : nullptr;
}

void LevelEditor::loadSquareFiles(int n) {
  const IconTemplate* make = templateFor(n);
  if (!make) return;
  const std::string folderName = *levelFolderName(n);  // a template exists only for 3, 4 and 5
  const int count = levelCount(n);
  for (int i = 1; i <= count; ++i) {
    const platform::FileBytes text = levelText(levelFilePath(folderName, std::to_string(i)));
    if (!text || text->empty()) return;
    LevelIconController* icon = controllerOf((*make)(*ScrollContent));
    if (!icon) continue;
    icon->mShowingMode = LevelIconController::SM_ShowEvenNumbers;
    // A level that does not parse still takes its place in the list, so the numbering holds.
    icon->parseSquareFileString(*text);
  }
}

size_t LevelEditor::entryCount() const {
  if (!ScrollContent) return 0;
  size_t count = 0;
  for (size_t i = 0; i < ScrollContent->childCount(); ++i) count += ScrollContent->child(i)->destroyed() ? 0 : 1;
  return count;
}

std::optional<LevelEditor::BlockedEntry> LevelEditor::entryBlockingSave() const {
  size_t number = 0;
  for (size_t i = 0; ScrollContent && i < ScrollContent->childCount(); ++i) {
    platform::SceneObject& entry = *ScrollContent->child(i);
    if (entry.destroyed()) continue;
    ++number;
    const LevelIconController* icon = controllerOf(entry);
    if (!icon || icon->toLevelString().empty()) return BlockedEntry{&entry, number, Unsaveable::NoLevel};
    if (!icon->hasBlankCell()) return BlockedEntry{&entry, number, Unsaveable::NoBlankCell};
  }
  return std::nullopt;
}

// Each square is handed over as a level without blank cells, so the icon holds its numbers and
// can be edited like a loaded level; it can be saved once a cell is blanked.
LevelEditor::LoadResult LevelEditor::loadLevelFile(int n) {
  LoadResult result;
  const IconTemplate* make = templateFor(n);
  if (!make) return result;
  const std::string path = squareListPath(n);
  const platform::FileBytes text = platform::readTextFile(path, kMaxSquareListBytes);
  if (text.tooLarge()) platform::log("editor: " + path + " " + platform::largerThan(kMaxSquareListBytes) + "; not read");
  if (!text) return result;
  result.found = true;
  const size_t bound = static_cast<size_t>(levelBound(n));
  const editor::SquareList list = editor::readSquareList(*text, n, bound - std::min(bound, entryCount()));
  for (const std::string& record : list.squares) {
    LevelIconController* icon = controllerOf((*make)(*ScrollContent));
    std::optional<Level> square = Level::fromEntries({.solution = record});
    if (icon && square && icon->showLevel(*square)) ++result.added;
  }
  result.leftOut = list.leftOut;
  result.notMagic = list.notMagic;
  result.notNumber = list.notNumber;
  result.otherSize = list.otherSize;
  if (const int skipped = list.notMagic + list.notNumber + list.otherSize; skipped > 0) {
    platform::log("editor: " + std::to_string(skipped) + " records of " + path + " are not magic squares of order " +
                  std::to_string(n));
  }
  return result;
}

LevelEditor::SaveResult LevelEditor::saveAllLevelsToLocal() {
  SaveResult result;
  const std::optional<std::string> folderName = levelFolderName(order);
  if (!folderName || !ScrollContent) {
    result.error = "no levels of order " + std::to_string(order);
    return result;
  }
  // Every entry is checked before the first write, so a blocked one leaves all files as they
  // were instead of ending the list early.
  if (const std::optional<BlockedEntry> blocked = entryBlockingSave()) {
    const char* why = blocked->why == Unsaveable::NoLevel ? " holds no level" : " has no blank cell";
    result.error = "icon " + std::to_string(blocked->number) + why + "; nothing was saved";
    return result;
  }
  const std::vector<std::string> texts = entryTexts();
  const std::string folder = platform::persistentDataPath() + kSep + *folderName;
  if (!platform::createFolder(folder)) {
    result.error = "cannot create " + folder;
    return result;
  }
  writeLevels(*folderName, texts, result);
  if (result.ok()) endOrderAt(order, result.written, result);
  platform::syncFolder(folder);
  if (result.ok()) mSavedTexts = texts;
  return result;
}

std::vector<std::string> LevelEditor::entryTexts() const {
  std::vector<std::string> texts;
  for (size_t i = 0; ScrollContent && i < ScrollContent->childCount(); ++i) {
    const platform::SceneObject& entry = *ScrollContent->child(i);
    if (entry.destroyed()) continue;
    LevelIconController* icon = controllerOf(entry);
    if (icon) {
      icon->mUnlocked = texts.empty() ? mFirstUnlocked : mUnlocked;
      icon->mSLTUnlocked = mSLTUnlocked;
    }
    texts.push_back(icon ? icon->toLevelString() : std::string());
  }
  return texts;
}
