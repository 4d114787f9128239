// The level editor's list: the level files of one order as level icons under ScrollContent, the
// magic squares of a square list file appended as more icons, and the save that writes every icon back as a level
// file numbered by its place among ScrollContent's children, and ends the order there.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene.h"

class LevelEditor : public platform::Behaviour {
 public:
  // Makes one icon entry under `parent`; its LevelIconController sits on it or a descendant.
  using IconTemplate = std::function<platform::SceneObject&(platform::SceneObject& parent)>;

  static constexpr std::size_t kMaxSquareListBytes = 4 * 1024 * 1024;  // the largest square list read

  // What a square list gave: the squares added and the records that were not, by reason.
  struct LoadResult {
    int added = 0;
    int leftOut = 0;    // magic squares past the last level the order has
    int notMagic = 0;   // the numbers of a board that are not a magic square of 1 to order x order
    int notNumber = 0;  // a board's count of entries, one of them not plain decimal digits
    int otherSize = 0;  // records with another count of entries
    bool found = false;
  };

  // Why an entry stops a save: its file holds no level the editor can read, or its level has no
  // blank cell and so leaves the player nothing to place.
  enum class Unsaveable { NoLevel, NoBlankCell };

  struct BlockedEntry {
    platform::SceneObject* entry = nullptr;
    size_t number = 0;  // its level number on the next save, from 1
    Unsaveable why = Unsaveable::NoLevel;
  };

  struct SaveResult {
    int written = 0;
    std::string error;  // empty when every icon was written
    bool ok() const { return error.empty(); }
  };

  platform::SceneObject* ScrollContent = nullptr;
  IconTemplate LevelIcon3;
  IconTemplate LevelIcon4;
  IconTemplate LevelIcon5;
  int order = 3;         // the board order of the levels listed
  // The lock marks the save writes: level 1 open, so that an untouched list keeps its order
  // playable, and every later level locked until the one before it is won.
  int mFirstUnlocked = 1;  // level 1's lock mark
  int mUnlocked = 0;       // the lock mark of every level after the first
  int mSLTUnlocked = 0;    // the solution mark every saved level gets

  // Lists the level files of the order up to its count of levels (level_count.h).
  void start() override;

  // The entries the list holds; it never holds more than the order has levels (levelBound),
  // so a save never writes a level the game does not read.
  size_t entryCount() const;

  // The first entry that stops every save until it is fixed or removed; nothing when every entry
  // can be saved.
  std::optional<BlockedEntry> entryBlockingSave() const;

  // Appends one icon per magic square of the square list file "ms<order>.txt" in the persistent
  // folder, until the list holds as many entries as the order has levels.
  LoadResult loadLevelFile(int order);
  // Writes every icon as "level_<position>.txt" of the folder of `order`, with the editor's two
  // marks, then the list's length as the order's count of levels (level_count.h), and removes the
  // level files after the last icon up to the order's bound: the folder then holds the list, and
  // the game shows it as it is. Nothing is written while an entry blocks the save
  // (entryBlockingSave).
  SaveResult saveAllLevelsToLocal();

  // Whether saving now would write other files than the last save (or the opening) left: the
  // list's levels, their order, their blank cells or the marks changed.
  bool hasUnsavedChanges() const;

  // "ms<order>.txt" in the persistent folder; empty for an order other than 3, 4 or 5.
  static std::string squareListPath(int order);

 private:
  void loadSquareFiles(int order);
  const IconTemplate* templateFor(int order) const;
  // The level text of every entry with the marks of its place ("" for an entry that holds no
  // level).
  std::vector<std::string> entryTexts() const;

  std::vector<std::string> mSavedTexts;  // entryTexts() when the files last matched the list
};
