// A level removed in the editor, from the editor's dialog to what the next start of the game lists.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editor/level_editor.h"
#include "editor/level_editor_panel.h"
#include "editor/level_icon_controller.h"
#include "game/game.h"
#include "game/level_puzzle.h"
#include "game/pack_fixture.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "scenes/editor_scene.h"
#include "scenes/level_scene.h"

namespace {

platform::HarnessOptions on(const std::string& folder) {
  platform::HarnessOptions options;
  options.persistentPath = folder;
  return options;
}

// The puzzle identity of a level text; empty when it holds no playable level.
std::string identityOf(const std::string& levelText, int order) {
  const std::optional<Level> level = Level::fromFileString(levelText, "level_1.txt");
  const std::optional<Puzzle> puzzle = level ? puzzleOfLevel(*level, order) : std::nullopt;
  return puzzle ? puzzle->identity : std::string();
}

// The editor on a folder as a first start leaves it: the shipped levels of order 3, one puzzle
// each. Removes level `removed` and saves; gives the puzzles it listed before the removal and
// the removal's question.
struct Removal {
  std::vector<std::string> listed;
  std::string question;
};

Removal removeAndSave(const std::string& folder, int order, size_t removed) {
  Removal removal;
  platform::Harness harness(on(folder));
  Game::Instance().mSeeding.finish();
  scenes::registerEditorScene();
  scenes::openEditor(order);
  harness.loadScene("editor");
  harness.step(2);
  LevelEditor& editor = *platform::findAll<LevelEditor>().at(0);
  LevelEditorPanel& panel = *platform::findAll<LevelEditorPanel>().at(0);
  for (size_t i = 0; i < editor.ScrollContent->childCount(); ++i) {
    const auto* icon = editor.ScrollContent->child(i)->getInChildren<LevelIconController>(true);
    removal.listed.push_back(identityOf(icon->toLevelString(), order));
  }
  panel.select(*editor.ScrollContent->child(removed - 1));
  panel.askRemove();
  removal.question = platform::findObject("ConfirmText")->get<platform::UiText>()->text;
  panel.confirm();
  harness.step();
  panel.askSave();
  panel.confirm();
  return removal;
}

// The next start of the game on that folder, up to its level list of the order: the puzzle of
// each entry it shows, by entry number from 1.
std::vector<std::string> levelListOfTheNextStart(const std::string& folder, int order) {
  platform::Harness harness(on(folder));
  Game& game = Game::Instance();
  game.mSeeding.finish();
  scenes::registerLevelScene();
  platform::registerScene("main", [] {});
  platform::registerScene("start", [] {});
  game.setOrder(order);
  harness.loadScene("level");
  harness.step(3);
  std::vector<std::string> shown;
  for (int n = 1; platform::findObject("Level_" + std::to_string(n)); ++n) {
    const Level* level = game.getLevel(n, order);
    shown.push_back(level ? identityOf(level->toFileString(), order) : std::string());
  }
  return shown;
}

TEST(LevelRemoval, TheNextStartShowsTheListTheDialogDescribed) {
  fixture::TempFolder folder;
  const Removal removal = removeAndSave(folder.path(), 3, 3);
  ASSERT_EQ(removal.listed.size(), 8u);
  ASSERT_EQ(std::set<std::string>(removal.listed.begin(), removal.listed.end()).size(), 8u)
      << "the shipped levels are eight puzzles";
  EXPECT_NE(removal.question.find("Levels 4 to 8 move up one place."), std::string::npos) << removal.question;
  EXPECT_NE(removal.question.find("the game shows 7 levels: level_7.txt is the last"), std::string::npos)
      << removal.question;

  std::vector<std::string> expected = removal.listed;
  expected.erase(expected.begin() + 2);
  EXPECT_EQ(levelListOfTheNextStart(folder.path(), 3), expected);
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/ms3/level_8.txt"));
  // And the start after it, which finds the folder as the first one left it.
  EXPECT_EQ(levelListOfTheNextStart(folder.path(), 3), expected);
}

}  // namespace
