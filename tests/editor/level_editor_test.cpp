// LevelEditor: which level files make the list, what a save writes back, and the square list
// file as a second source of icons.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor_fixture.h"
#include "game/level.h"
#include "game/level_count.h"
#include "platform/core/log.h"

namespace editor_test {
namespace {

TEST_F(EditorTest, ListEndsAtTheFirstMissingOrEmptyFile) {
  struct Case {
    const char* name;
    std::vector<int> present;
    int emptyAt;  // 0: none
    size_t icons;
  };
  const Case cases[] = {
      {"gap at 6", {1, 2, 3, 4, 5, 7}, 0, 5},
      {"empty file at 3", {1, 2, 4, 5}, 3, 2},
      {"empty first file", {2, 3}, 1, 0},
      {"no level_1", {2, 3}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearLevels(3);
    for (int n : c.present) writePlayed3(n);
    if (c.emptyAt) writeLevel(3, c.emptyAt, "");
    open(3);
    EXPECT_EQ(iconCount(), c.icons);
  }
}

// The order ends with the list: its count is the list's length, and the level files after it go,
// so the game neither reads them nor seeds them again.
TEST_F(EditorTest, SaveRewritesTheLoadedLevelsAndEndsTheOrderThere) {
  for (int n : {1, 2, 3, 4, 5, 7}) writePlayed3(n);
  open(3);
  ASSERT_EQ(iconCount(), 5u);
  const LevelEditor::SaveResult saved = editor().saveAllLevelsToLocal();
  EXPECT_TRUE(saved.ok()) << saved.error;
  EXPECT_EQ(saved.written, 5);
  for (int n = 1; n <= 5; ++n) {
    const std::string& s = kSquares3[n - 1];
    EXPECT_EQ(readLevel(3, n), savedLevel(s, puzzleOf(s), untouchedLock(n), 0)) << "level " << n;
  }
  EXPECT_FALSE(readLevel(3, 6));
  EXPECT_FALSE(readLevel(3, 7));
  EXPECT_EQ(platform::readFileBytes(levelCountPath(3), kMaxLevelCountBytes).value_or("none"), "5\n");
  EXPECT_EQ(levelCount(3), 5);

  // The next opening lists the five, and a longer list raises the count again.
  writePlayed3(6);
  open(3);
  EXPECT_EQ(iconCount(), 5u) << "a file after the count is no level of the order";
  ASSERT_TRUE(platform::writeFileAtomic(LevelEditor::squareListPath(3), kSquares3[5] + ";"));
  EXPECT_EQ(editor().loadLevelFile(3).added, 1);
  blankCell(5, 0);
  EXPECT_EQ(editor().saveAllLevelsToLocal().written, 6);
  EXPECT_EQ(levelCount(3), 6);
}

// A count that cannot be written fails the save, and says where: the files after the list stay
// until a save can end the order, since without the count the game would seed them again.
TEST_F(EditorTest, ASaveThatCannotWriteTheCountSaysSo) {
  for (int n = 1; n <= 4; ++n) writePlayed3(n);
  open(3);
  entry(3).destroy();
  harness.step();
  std::filesystem::create_directories(levelCountPath(3));

  const LevelEditor::SaveResult saved = editor().saveAllLevelsToLocal();

  EXPECT_FALSE(saved.ok());
  EXPECT_EQ(saved.written, 3);
  EXPECT_EQ(saved.error, levelCountPath(3) + ": not a regular file");
  EXPECT_TRUE(readLevel(3, 4));
  EXPECT_TRUE(harness.logged("editor: the save stopped at " + levelCountPath(3)));
  EXPECT_TRUE(editor().hasUnsavedChanges());
}

TEST_F(EditorTest, NeverLoadsMoreLevelsThanTheOrderHas) {
  for (int order : {3, 4}) {
    SCOPED_TRACE(order);
    const int bound = levelBound(order);
    clearLevels(order);
    for (int n = 1; n <= bound + 1; ++n) writePlayed(order, n);
    const std::optional<std::string> past = readLevel(order, bound + 1);
    open(order);
    EXPECT_EQ(iconCount(), static_cast<size_t>(bound));
    EXPECT_EQ(editor().saveAllLevelsToLocal().written, bound);
    EXPECT_EQ(readLevel(order, bound + 1), past);
  }
}

TEST_F(EditorTest, SquareListFillsTheListUpToTheLastLevelAndNoFurther) {
  for (int n = 1; n <= 6; ++n) writePlayed3(n);
  std::string list;
  for (const std::string& s : kSquares3) list += s + ";";
  ASSERT_TRUE(platform::writeFileAtomic(LevelEditor::squareListPath(3), list + list));
  open(3);
  const LevelEditor::LoadResult loaded = editor().loadLevelFile(3);
  EXPECT_EQ(loaded.added, 2);
  EXPECT_EQ(loaded.leftOut, 14);
  EXPECT_EQ(editor().loadLevelFile(3).leftOut, 16);  // a full list takes none
  ASSERT_EQ(iconCount(), 8u);
  blankCell(6, 0);  // a square has no blank cell: saved, it would leave nothing to place
  blankCell(7, 0);
  EXPECT_EQ(editor().saveAllLevelsToLocal().written, 8);
  EXPECT_EQ(readLevel(3, 8), savedLevel(kSquares3[1], puzzleOf(kSquares3[1]), 0, 0));
  EXPECT_FALSE(readLevel(3, 9));
}

TEST_F(EditorTest, MovedIconTakesTheNumberOfItsNewPlace) {
  for (int n = 1; n <= 4; ++n) writePlayed3(n);
  open(3);
  panel().select(entry(0));
  panel().moveSelected(2);
  EXPECT_EQ(caption(2), "3");
  ASSERT_TRUE(editor().saveAllLevelsToLocal().ok());
  const int from[] = {2, 3, 1, 4};  // the old number of each saved level
  for (int n = 1; n <= 4; ++n) {
    const std::string& s = kSquares3[from[n - 1] - 1];
    EXPECT_EQ(readLevel(3, n), savedLevel(s, puzzleOf(s), untouchedLock(n), 0)) << "level " << n;
  }
  // The ends hold: no move past the first or last place.
  panel().moveSelected(-10);
  EXPECT_EQ(panel().selected()->siblingIndex(), 0);
  panel().moveSelected(10);
  EXPECT_EQ(panel().selected()->siblingIndex(), 3);
}

// Level 1 gets its own lock mark, open unless changed, so a save that leaves the marks alone never
// locks a whole order; the later levels share the other one.
TEST_F(EditorTest, EditorMarksGoIntoEveryLevelWithCurrentResetToPuzzle) {
  struct Case {
    int firstClicks, unlockClicks, sltClicks;
    int first, unlocked, slt;
  };
  const Case cases[] = {{0, 0, 0, 1, 0, 0}, {0, 1, 0, 1, 1, 0}, {1, 2, 1, 2, 2, 1}, {2, 3, 2, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.unlocked) + "/" + std::to_string(c.slt));
    for (int n = 1; n <= 3; ++n) writePlayed3(n);
    open(3);
    for (int i = 0; i < c.firstClicks; ++i) panel().cycleFirstUnlocked();
    for (int i = 0; i < c.unlockClicks; ++i) panel().cycleUnlocked();
    for (int i = 0; i < c.sltClicks; ++i) panel().toggleSLTUnlocked();
    ASSERT_TRUE(editor().saveAllLevelsToLocal().ok());
    for (int n = 1; n <= 3; ++n) {
      const std::string& s = kSquares3[n - 1];
      EXPECT_EQ(readLevel(3, n), savedLevel(s, puzzleOf(s), n == 1 ? c.first : c.unlocked, c.slt)) << "level " << n;
    }
  }
}

// A level moved to the first place takes level 1's mark, and the one it replaced the others'.
TEST_F(EditorTest, TheFirstPlaceCarriesLevelOnesMark) {
  for (int n = 1; n <= 3; ++n) writePlayed3(n);
  open(3);
  panel().select(entry(2));
  panel().moveSelected(-2);
  ASSERT_TRUE(editor().saveAllLevelsToLocal().ok());
  EXPECT_EQ(readLevel(3, 1), savedLevel(kSquares3[2], puzzleOf(kSquares3[2]), 1, 0));
  EXPECT_EQ(readLevel(3, 2), savedLevel(kSquares3[0], puzzleOf(kSquares3[0]), 0, 0));
}

TEST_F(EditorTest, IconWithoutALevelStopsTheSaveBeforeAnyWrite) {
  writePlayed3(1);
  writeLevel(3, 2, " \n\t");  // not empty, so it makes an icon, but holds no numbers
  writePlayed3(3);
  const std::optional<std::string> first = readLevel(3, 1);
  open(3);
  ASSERT_EQ(iconCount(), 3u);
  const LevelEditor::SaveResult saved = editor().saveAllLevelsToLocal();
  EXPECT_FALSE(saved.ok());
  EXPECT_EQ(saved.written, 0);
  EXPECT_NE(saved.error.find("icon 2"), std::string::npos) << saved.error;
  EXPECT_EQ(readLevel(3, 1), first);
}

// A puzzle needs a cell to fill: a level with none stops the whole save, one blank cell is enough.
TEST_F(EditorTest, ALevelWithoutABlankCellStopsTheSaveBeforeAnyWrite) {
  const std::string& s = kSquares3[1];
  const struct {
    const char* name;
    std::string puzzle;
    bool saves;
  } cases[] = {{"no blank cell", s, false}, {"one blank cell", puzzleOf(s), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writePlayed3(1);
    writeLevel(3, 2, playedLevel(s, c.puzzle));
    writePlayed3(3);
    const std::optional<std::string> before[] = {readLevel(3, 1), readLevel(3, 2), readLevel(3, 3)};
    open(3);
    const LevelEditor::SaveResult saved = editor().saveAllLevelsToLocal();
    EXPECT_EQ(saved.ok(), c.saves) << saved.error;
    EXPECT_EQ(saved.written, c.saves ? 3 : 0);
    if (c.saves) {
      EXPECT_EQ(readLevel(3, 2), savedLevel(s, c.puzzle, 0, 0));
      continue;
    }
    EXPECT_EQ(saved.error, "icon 2 has no blank cell; nothing was saved");
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(readLevel(3, n), before[n - 1]) << "level " << n;
  }
}

TEST_F(EditorTest, ListWithoutOrderFolderSavesIntoANewOne) {
  std::filesystem::remove_all(folder(3));
  open(3);
  EXPECT_EQ(iconCount(), 0u);
  platform::writeFileAtomic(LevelEditor::squareListPath(3), kSquares3[0] + ";");
  ASSERT_EQ(editor().loadLevelFile(3).added, 1);
  blankCell(0, 0);
  ASSERT_TRUE(editor().saveAllLevelsToLocal().ok());
  EXPECT_EQ(readLevel(3, 1), savedLevel(kSquares3[0], puzzleOf(kSquares3[0]), untouchedLock(1), 0));
}

// The level text every icon would save, in list order.
std::vector<std::string> levelsOf(const LevelEditor& editor) {
  std::vector<std::string> out;
  for (size_t i = 0; i < editor.ScrollContent->childCount(); ++i) {
    out.push_back(editor.ScrollContent->child(i)->getInChildren<LevelIconController>(true)->toLevelString());
  }
  return out;
}

TEST_F(EditorTest, SquareListLayoutDoesNotChangeTheIcons) {
  std::string oneLine, perLine = "\xEF\xBB\xBF";  // a byte-order mark is skipped
  for (const std::string& s : kSquares3) {
    oneLine += s + ";";
    perLine += " " + s + ";\r\n;\n";  // blank pieces between two ';' make no icon
  }
  std::vector<std::vector<std::string>> seen;
  for (const std::string& text : {oneLine, perLine}) {
    open(3);
    ASSERT_TRUE(platform::writeFileAtomic(LevelEditor::squareListPath(3), text));
    const LevelEditor::LoadResult loaded = editor().loadLevelFile(3);
    EXPECT_TRUE(loaded.found);
    EXPECT_EQ(loaded.added, 8);
    EXPECT_EQ(loaded.notMagic + loaded.notNumber + loaded.otherSize + loaded.leftOut, 0);
    seen.push_back(levelsOf(editor()));
  }
  ASSERT_EQ(seen[0].size(), 8u);
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(seen[0][1], savedLevel(kSquares3[1], kSquares3[1], 0, 0));
}

TEST_F(EditorTest, SquareListAppendsOnlyMagicSquaresOfTheOrder) {
  writePlayed3(1);
  open(3);
  ASSERT_TRUE(platform::writeFileAtomic(LevelEditor::squareListPath(3),
                                        kSquares3[2] + ";" + kSquare4 + ";1,2,x,4,5,6,7,8,9;1,2,3,4,5,6,7,8,9;" +
                                            kSquares3[3] + ";"));
  const LevelEditor::LoadResult loaded = editor().loadLevelFile(3);
  EXPECT_EQ(loaded.added, 2);
  EXPECT_EQ(loaded.otherSize, 1);
  EXPECT_EQ(loaded.notNumber, 1);
  EXPECT_EQ(loaded.notMagic, 1);
  EXPECT_EQ(loaded.leftOut, 0);
  ASSERT_EQ(iconCount(), 3u);
  EXPECT_EQ(icon(1).toLevelString(), savedLevel(kSquares3[2], kSquares3[2], 0, 0));
  EXPECT_EQ(icon(2).toLevelString(), savedLevel(kSquares3[3], kSquares3[3], 0, 0));
}

TEST_F(EditorTest, MissingOrEmptySquareListLeavesTheList) {
  writePlayed3(1);
  open(3);
  EXPECT_FALSE(editor().loadLevelFile(3).found);
  ASSERT_TRUE(platform::writeFileAtomic(LevelEditor::squareListPath(3), ""));
  EXPECT_EQ(editor().loadLevelFile(3).added, 0);
  EXPECT_EQ(editor().loadLevelFile(7).added, 0);  // no order 7: no file name, no template
  EXPECT_EQ(iconCount(), 1u);
}

// A square list over the cap is not read: the list stays as it was and one log line names the file.
TEST_F(EditorTest, ASquareListAboveTheCapIsNotRead) {
  writePlayed3(1);
  open(3);
  const std::string square = kSquares3[0] + ";";
  std::string text;
  while (text.size() <= LevelEditor::kMaxSquareListBytes) text += square;
  ASSERT_TRUE(platform::writeFileAtomic(LevelEditor::squareListPath(3), text));
  std::vector<std::string> lines;
  platform::setLogSink([&](std::string_view line) { lines.emplace_back(line); });

  const LevelEditor::LoadResult loaded = editor().loadLevelFile(3);

  platform::setLogSink({});
  EXPECT_FALSE(loaded.found);
  EXPECT_EQ(iconCount(), 1u);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(LevelEditor::squareListPath(3) + " is larger than"), std::string::npos) << lines[0];
}

// An --editor first start: the editor opens before the seeding has put a level file in place
// (the first start's one sync can take seconds).
class EditorOnFirstStart : public EditorTest {
 protected:
  void SetUp() override { scenes::registerEditorScene(); }
  LevelSeeding& seeding() const { return Game::Instance().mSeeding; }
};

// The list is whole at once, from the copies still to come, and the same as the files give once
// they are in place; the editor's start does not wait for them.
TEST_F(EditorOnFirstStart, ListsTheCopiesStillToComeWithoutWaitingForThem) {
  open(4);
  EXPECT_FALSE(seeding().done()) << "the editor's start waited for the seeding";
  EXPECT_FALSE(platform::fileExists(levelPath(4, 1)));
  const std::vector<std::string> fromCopies = levelsOf(editor());
  EXPECT_EQ(fromCopies.size(), std::min<size_t>(Game::Instance().mAllMS4Assets.size(), levelBound(4)));

  seeding().finish();
  open(4);
  EXPECT_EQ(levelsOf(editor()), fromCopies);
}

// A save before the copies are in place: the copies never go over the files it wrote.
TEST_F(EditorOnFirstStart, ASaveBeforeTheCopiesAreInPlaceKeepsItsFiles) {
  open(4);
  editor().mFirstUnlocked = 2;  // level 1 saved as solved, unlike its seed
  const LevelEditor::SaveResult saved = editor().saveAllLevelsToLocal();
  ASSERT_TRUE(saved.ok()) << saved.error;
  ASSERT_FALSE(seeding().done());
  std::vector<std::optional<std::string>> files;
  for (int n = 1; n <= saved.written; ++n) files.push_back(readLevel(4, n));
  ASSERT_TRUE(files.at(0));
  ASSERT_NE(files[0]->find("UNLOCKED=2;"), std::string::npos);

  seeding().finish();
  for (int n = 1; n <= saved.written; ++n) EXPECT_EQ(readLevel(4, n), files[n - 1]) << "level " << n;
}

}  // namespace
}  // namespace editor_test
