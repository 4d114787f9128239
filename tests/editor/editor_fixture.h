// The editor scene on a harness, over level files the test writes into the persistent folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/level_editor.h"
#include "editor/level_editor_panel.h"
#include "editor/level_icon_controller.h"
#include "game/game.h"
#include "platform/core/files.h"
#include "platform/harness.h"
#include "scenes/editor_scene.h"

namespace editor_test {

// The eight order-3 squares, as the generator lists them.
inline const std::vector<std::string> kSquares3 = {
    "2,9,4,7,5,3,6,1,8", "2,7,6,9,5,1,4,3,8", "4,9,2,3,5,7,8,1,6", "4,3,8,9,5,1,2,7,6",
    "6,7,2,1,5,9,8,3,4", "6,1,8,7,5,3,2,9,4", "8,3,4,1,5,9,6,7,2", "8,1,6,3,5,7,4,9,2"};

// An order-4 square; level files need not differ, so one square makes a list of any length.
inline const std::string kSquare4 = "16,3,2,13,5,10,11,8,9,6,7,12,4,15,14,1";

// A level whose player has made progress: CURRENT differs from PUZZLE and both marks are set.
inline std::string playedLevel(const std::string& solution, const std::string& puzzle) {
  return "SOLUTION=" + solution + ";PUZZLE=" + puzzle + ";CURRENT=" + solution + ";UNLOCKED=2;SLTUNLOCKED=1;";
}

// The puzzle of a solution: its first cell blank.
inline std::string puzzleOf(const std::string& solution) {
  std::string puzzle = "0";
  puzzle.append(solution, solution.find(','));
  return puzzle;
}

// The lock mark an untouched editor saves for level n: level 1 open, the others locked.
inline int untouchedLock(int n) { return n == 1 ? 1 : 0; }

inline std::string savedLevel(const std::string& solution, const std::string& puzzle, int unlocked, int slt) {
  return "SOLUTION=" + solution + ";PUZZLE=" + puzzle + ";CURRENT=" + puzzle + ";UNLOCKED=" +
         std::to_string(unlocked) + ";SLTUNLOCKED=" + std::to_string(slt) + ";";
}

class EditorTest : public ::testing::Test {
 protected:
  platform::Harness harness;

  void SetUp() override {
    // The shipped levels are seeded as at a first start; the tests then replace them.
    Game::Instance().mSeeding.finish();
    scenes::registerEditorScene();
    clearLevels(3);
  }

  static std::string folder(int order) {
    return platform::persistentDataPath() + "/" + *levelFolderName(order);
  }
  static std::string levelPath(int order, int n) {
    return folder(order) + "/level_" + std::to_string(n) + ".txt";
  }
  static void clearLevels(int order) {
    std::filesystem::remove_all(folder(order));
    platform::createFolder(folder(order));
  }
  static void writeLevel(int order, int n, const std::string& text) {
    ASSERT_TRUE(platform::writeFileAtomic(levelPath(order, n), text));
  }
  // Level n of order 3 from the square list, progress included.
  static void writePlayed3(int n) {
    const std::string& s = kSquares3[(n - 1) % kSquares3.size()];
    writeLevel(3, n, playedLevel(s, puzzleOf(s)));
  }
  // Level n of the order, progress included: a square of the list for order 3, kSquare4 for 4.
  static void writePlayed(int order, int n) {
    if (order == 3) return writePlayed3(n);
    writeLevel(order, n, playedLevel(kSquare4, puzzleOf(kSquare4)));
  }
  static std::optional<std::string> readLevel(int order, int n) {
    platform::FileBytes read = platform::readFileBytes(levelPath(order, n), Level::kMaxFileBytes);
    return read ? std::optional(std::move(read.bytes)) : std::nullopt;
  }

  // Opens the editor and steps until its start has loaded the list.
  void open(int order) {
    scenes::openEditor(order);
    harness.loadScene("editor");
    harness.step();
  }
  LevelEditor& editor() const { return *platform::findAll<LevelEditor>().at(0); }
  LevelEditorPanel& panel() const { return *platform::findAll<LevelEditorPanel>().at(0); }
  size_t iconCount() const { return editor().ScrollContent->childCount(); }
  platform::SceneObject& entry(size_t i) const { return *editor().ScrollContent->child(i); }
  LevelIconController& icon(size_t i) const { return *entry(i).getInChildren<LevelIconController>(true); }
  std::string caption(size_t i) const {
    return entry(i).findChild("Caption")->get<platform::UiText>()->text;
  }
  platform::SceneObject& cell(size_t entryIndex, int k) const {
    return *icon(entryIndex).object().findChild(std::to_string(k + 1));
  }
  // Blanks cell k of the entry as a person does: a click on it while cell editing is on.
  void blankCell(size_t entryIndex, int k) {
    panel().toggleEditing();
    harness.step();  // the entries laid out
    harness.click(cell(entryIndex, k));
    panel().toggleEditing();
  }
  platform::SceneObject& control(const std::string& name) const { return *platform::findObject(name); }
};

}  // namespace editor_test
