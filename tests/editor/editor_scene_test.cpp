// The editor scene's controls: the confirmation step of the save and the removal, cell editing,
// marks, reordering, the square list button and the order buttons.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "editor_fixture.h"
#include "platform/input.h"
#include "platform/ui.h"

namespace editor_test {
namespace {

// Drives the level editor through its own buttons, keys and cells, and checks the result both on
// screen and in the level files. Each test starts with three order-3 levels that carry a player's
// progress, already open in the editor. Edits change only the list in memory; the files change
// when the list is saved, which the save button does after a confirmation. That one dialog also
// serves removal and leaving, so tests tell its uses apart by the question and the confirm
// button's caption. Helpers count entries and cells from 0, while captions and file names count
// levels from 1.
class EditorSceneTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    for (int n = 1; n <= 3; ++n) writePlayed3(n);
    open(3);
    harness.step();  // laid out
  }
  void click(const std::string& name) { harness.click(control(name)); }
  bool dialogShown() const { return control("ConfirmDialog").activeSelf(); }
  std::string status() const { return control("Status").get<platform::UiText>()->text; }
  std::string confirmCaption() const { return control("ConfirmButton").getInChildren<platform::UiText>()->text; }
  std::string question() const { return control("ConfirmText").get<platform::UiText>()->text; }
  std::string cellText(size_t entryIndex, int k) const {
    return cell(entryIndex, k).getInChildren<platform::UiText>(true)->text;
  }
};

// Both ways out of the dialog, the cancel button and the back key, must leave the file as it was.
TEST_F(EditorSceneTest, SaveWritesOnlyAfterConfirmation) {
  const std::optional<std::string> before = readLevel(3, 1);
  click("SaveButton");
  EXPECT_TRUE(dialogShown());
  EXPECT_NE(control("ConfirmText").get<platform::UiText>()->text.find("level_1 to level_3 in ms3"),
            std::string::npos);
  click("CancelButton");
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(readLevel(3, 1), before);

  click("SaveButton");
  harness.tapKey(platform::Key::Back);
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(readLevel(3, 1), before);

  click("SaveButton");
  EXPECT_EQ(confirmCaption(), "Overwrite");
  click("ConfirmButton");
  EXPECT_FALSE(dialogShown());
  // The file went in with CURRENT equal to the solution, UNLOCKED=2 and SLTUNLOCKED=1. Saving
  // resets that progress: CURRENT becomes the puzzle 0,9,4,7,5,3,6,1,8, level 1 gets UNLOCKED=1
  // and SLTUNLOCKED goes back to 0.
  EXPECT_EQ(readLevel(3, 1), savedLevel(kSquares3[0], puzzleOf(kSquares3[0]), untouchedLock(1), 0));
  EXPECT_EQ(status(), "Saved level_1 to level_3 in ms3");
}

// Nothing is selected at the start, so the first press only asks for a selection. The selection
// then outlives a cancelled dialog, which is why the button can be pressed again without selecting
// anew.
TEST_F(EditorSceneTest, RemoveTakesTheSelectedEntryOutOnlyAfterConfirmation) {
  click("RemoveButton");
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(status(), "Select a level to remove");

  panel().select(entry(1));
  click("RemoveButton");
  EXPECT_TRUE(dialogShown());
  EXPECT_EQ(confirmCaption(), "Remove");
  EXPECT_NE(question().find("Remove level 2 from the list?"), std::string::npos) << question();
  click("CancelButton");
  click("RemoveButton");
  harness.tapKey(platform::Key::Back);
  // Gives a removal the time to show in the count, so that 3 really means nothing was taken out.
  harness.step();
  EXPECT_EQ(iconCount(), 3u);

  click("RemoveButton");
  click("ConfirmButton");
  harness.step();
  ASSERT_EQ(iconCount(), 2u);
  // The former level 3 has moved up and been renumbered.
  EXPECT_EQ(caption(1), "2");
  EXPECT_EQ(panel().selected(), nullptr);
  const std::optional<std::string> third = readLevel(3, 3);
  click("SaveButton");
  EXPECT_NE(question().find("level_1 to level_2"), std::string::npos) << question();
  click("ConfirmButton");
  // File 2 now holds the third square. It is saved as locked because it is not level 1.
  EXPECT_EQ(readLevel(3, 2), savedLevel(kSquares3[2], puzzleOf(kSquares3[2]), 0, 0));
  EXPECT_FALSE(readLevel(3, 3));  // past the list: removed, as the dialog said
}

// The removal's question says where the later levels go and what the game shows once the list is
// saved, wherever the removed level stands.
TEST_F(EditorSceneTest, RemovalSaysWhichLevelsMoveUpAndWhereTheListEnds) {
  // Each case gives the list's length, the entry to remove and the start of the expected question.
  // Removing entry 2 of 4 takes out level 3, so just level 4 moves up, in the singular, and three
  // levels remain. With the last entry nothing moves, and with a list of one nothing is left to
  // save.
  const struct {
    int entries;
    size_t selected;  // from 0
    const char* said;
  } cases[] = {
      {4, 0, "Remove level 1 from the list?\nLevels 2 to 4 move up one place. Once saved, the game shows 3 levels: "
             "level_3.txt is the last level file and any after it is removed. The files change when the list is "
             "saved."},
      {4, 2, "Remove level 3 from the list?\nLevel 4 moves up one place. Once saved, the game shows 3 levels: "
             "level_3.txt is the last level file and any after it is removed."},
      {4, 3, "Remove level 4 from the list?\nOnce saved, the game shows 3 levels: level_3.txt is the last"},
      {2, 1, "Remove level 2 from the list?\nOnce saved, the game shows 1 level: level_1.txt is the last"},
      {1, 0, "Remove level 1 from the list?\nThe list is then empty, and an empty list is not saved."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.entries) + " entries, removing " + std::to_string(c.selected + 1));
    // Cases differ in length, so files of a longer one before would otherwise still be in the
    // list.
    clearLevels(3);
    for (int n = 1; n <= c.entries; ++n) writePlayed3(n);
    open(3);
    panel().select(entry(c.selected));
    click("RemoveButton");
    // rfind from position 0 can match at the start only, so this tests for a prefix and leaves the
    // rest of the question open.
    EXPECT_EQ(question().rfind(c.said, 0), 0u) << question();
    click("CancelButton");
  }
}

// The save stops before its dialog and selects the entry at fault, so the remove button can be
// used right away. Once the entry is out, the third square moves up into level_2.txt.
TEST_F(EditorSceneTest, UnreadableLevelIsSelectedForRemovalInsteadOfSaved) {
  writeLevel(3, 2, "SOLUTION=");  // a file, but no level in it
  open(3);
  harness.step();
  const std::optional<std::string> first = readLevel(3, 1);
  click("SaveButton");
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(panel().selected(), &entry(1));
  EXPECT_NE(status().find("Level 2 holds no level"), std::string::npos) << status();
  EXPECT_EQ(readLevel(3, 1), first);

  click("RemoveButton");
  click("ConfirmButton");
  harness.step();
  click("SaveButton");
  ASSERT_TRUE(dialogShown());
  click("ConfirmButton");
  EXPECT_EQ(status(), "Saved level_1 to level_2 in ms3");
  EXPECT_EQ(readLevel(3, 2), savedLevel(kSquares3[2], puzzleOf(kSquares3[2]), 0, 0));
}

// A level with no blank cell leaves the player nothing to place: the save names the first such
// level, selects it and writes nothing. A square from the square list comes in that way, and saves
// once a cell of it is blanked.
TEST_F(EditorSceneTest, LevelWithoutABlankCellIsSelectedInsteadOfSaved) {
  const std::string& second = kSquares3[1];
  const std::string& square = kSquares3[3];  // appended from the square list as level 4
  const struct {
    const char* name;
    std::string secondPuzzle;
    bool blankSquare;     // a cell of the square blanked before the save
    size_t blockedLevel;  // the level the save stops at; 0: it goes ahead
  } cases[] = {
      {"level 2 without a blank cell", second, true, 2},
      {"the square as it came", puzzleOf(second), false, 4},
      {"both", second, false, 2},
      {"one blank cell in each", puzzleOf(second), true, 0},
  };
  // The files of levels 1 to 3 are rewritten for each case, but level_4.txt is not cleared. The
  // case that saves writes that file, so it has to stay last.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writePlayed3(1);
    writeLevel(3, 2, playedLevel(second, c.secondPuzzle));
    writePlayed3(3);
    // The list holds this one square, so the load button adds it as entry 3, which is level 4. It
    // arrives with all its cells filled.
    ASSERT_TRUE(platform::writeFileAtomic(LevelEditor::squareListPath(3), square + ";"));
    open(3);
    click("LoadButton");
    // Blanking cell 0 turns 4,3,8,... into 0,3,8,..., the same puzzle that puzzleOf() gives.
    if (c.blankSquare) blankCell(3, 0);
    // Level 4 has no file yet, so its entry is empty; the comparison below then also proves that a
    // refused save creates none.
    const std::optional<std::string> before[] = {readLevel(3, 1), readLevel(3, 2), readLevel(3, 3), readLevel(3, 4)};
    click("SaveButton");
    EXPECT_EQ(dialogShown(), c.blockedLevel == 0);
    if (c.blockedLevel == 0) {
      click("ConfirmButton");
      EXPECT_EQ(status(), "Saved level_1 to level_4 in ms3");
      EXPECT_EQ(readLevel(3, 4), savedLevel(square, puzzleOf(square), 0, 0));
      continue;
    }
    EXPECT_EQ(status(), "Level " + std::to_string(c.blockedLevel) +
                            " has no blank cell, so there is nothing to place: blank one with Edit cells on, or "
                            "remove it, to save");
    // Levels count from 1 and entries from 0. When level 2 and the square are both full, the save
    // stops at level 2, the first of them.
    EXPECT_EQ(panel().selected(), &entry(c.blockedLevel - 1));
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(readLevel(3, n), before[n - 1]) << "level " << n;
  }
}

TEST_F(EditorSceneTest, ParityViewUntilEditingIsSwitchedOn) {
  // Square 1 is 2,9,4,7,...: cell 1 holds an odd number, cell 0 is blank in the puzzle.
  EXPECT_EQ(icon(0).mShowingMode, LevelIconController::SM_ShowEvenNumbers);
  // The view shows no number for the 9 in this cell, though the puzzle holds it.
  EXPECT_EQ(cellText(0, 1), "");
  harness.click(cell(0, 1));  // not editable: nothing changes
  click("EditButton");
  EXPECT_TRUE(icon(0).mIsEditable);
  EXPECT_EQ(icon(0).mShowingMode, LevelIconController::SM_Normal);
  EXPECT_EQ(control("EditButton").getInChildren<platform::UiText>()->text, "Edit cells: on");
  // Cell 0 is empty for another reason: it is the puzzle's blank, so it has no number in the
  // normal view either.
  EXPECT_EQ(cellText(0, 0), "");
  EXPECT_EQ(cellText(0, 1), "9");

  harness.click(cell(0, 1));  // blank it
  harness.click(cell(0, 0));  // fill it
  EXPECT_EQ(cellText(0, 1), "");
  // Filling a blank brings back the number the solution has there.
  EXPECT_EQ(cellText(0, 0), "2");
  // Saves directly, without the button and its question, since only the outcome matters here.
  ASSERT_TRUE(editor().saveAllLevelsToLocal().ok());
  // The blank has moved from cell 0 to cell 1, and CURRENT follows the new puzzle.
  EXPECT_EQ(readLevel(3, 1), savedLevel(kSquares3[0], "2,0,4,7,5,3,6,1,8", untouchedLock(1), 0));

  click("EditButton");
  EXPECT_FALSE(icon(0).mIsEditable);
  // The cell is filled with 2 by now, yet back in the parity view it has no text.
  EXPECT_EQ(cellText(0, 0), "");
}

// Each click moves a mark one step on. Level 1 goes from 1 to 2 with one click, the others need
// two clicks from 0 to 2, and SLTUNLOCKED goes from 0 to 1.
TEST_F(EditorSceneTest, MarkButtonsShowAndSetTheMarks) {
  const auto caption = [this](const char* button) { return control(button).getInChildren<platform::UiText>()->text; };
  EXPECT_EQ(caption("FirstUnlockedButton"), "Level 1: UNLOCKED=1");
  EXPECT_EQ(caption("UnlockedButton"), "Others: UNLOCKED=0");
  click("FirstUnlockedButton");
  click("UnlockedButton");
  click("UnlockedButton");
  click("SLTUnlockedButton");
  EXPECT_EQ(caption("FirstUnlockedButton"), "Level 1: UNLOCKED=2");
  EXPECT_EQ(caption("UnlockedButton"), "Others: UNLOCKED=2");
  EXPECT_EQ(caption("SLTUnlockedButton"), "SLTUNLOCKED=1");
  EXPECT_EQ(editor().mFirstUnlocked, 2);
  EXPECT_EQ(editor().mUnlocked, 2);
  EXPECT_EQ(editor().mSLTUnlocked, 1);
}

// The back key and the quit button leave the editor: at once when the files hold the list as it
// is, after a question when a change would be lost. The back key in the question stays.
TEST_F(EditorSceneTest, BackOrQuitLeavesAskingFirstWhenChangesAreUnsaved) {
  // `change` runs on a freshly opened editor, and `asks` tells whether leaving must then raise the
  // question. A mark switched there and back ends as it is in the files, so it must not ask: what
  // counts is the difference from the files, not that something was touched.
  const struct {
    const char* name;
    std::function<void()> change;
    bool asks;
  } cases[] = {
      {"untouched", [] {}, false},
      {"saved changes",
       [this] {
         click("UnlockedButton");
         ASSERT_TRUE(editor().saveAllLevelsToLocal().ok());
       },
       false},
      {"a mark", [this] { click("FirstUnlockedButton"); }, true},
      {"a moved level",
       [this] {
         panel().select(entry(0));
         click("LaterButton");
       },
       true},
      {"a blanked cell",
       [this] {
         click("EditButton");
         harness.click(cell(0, 4));
       },
       true},
      {"a change taken back",
       [this] {
         click("SLTUnlockedButton");
         click("SLTUnlockedButton");
       },
       false},
  };
  size_t left = 0;  // the times the editor has left so far
  // Counts the log lines written on leaving and compares with the count at the last call. A call
  // also moves that count on, so it answers true once for a leaving; call it once after each
  // attempt.
  const auto leftNow = [&] {
    const auto& lines = harness.logLines();
    const size_t now = static_cast<size_t>(std::count(lines.begin(), lines.end(), "editor: leaving"));
    const bool more = now > left;
    left = now;
    return more;
  };
  for (const auto& c : cases) {
    for (const bool byKey : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (byKey ? ", back key" : ", quit button"));
      // Puts the files back as they were, since the case with saved changes rewrites them and each
      // case runs twice.
      for (int n = 1; n <= 3; ++n) writePlayed3(n);
      open(3);
      harness.step();
      c.change();
      const auto leave = [&] {
        if (byKey) harness.tapKey(platform::Key::Back);
        else click("QuitButton");
      };
      leave();
      EXPECT_EQ(dialogShown(), c.asks);
      EXPECT_EQ(leftNow(), !c.asks);
      // Without a question the editor has already left, so there is no dialog to go through.
      if (!c.asks) continue;
      EXPECT_EQ(confirmCaption(), "Leave");
      harness.tapKey(platform::Key::Back);  // closes the question only
      EXPECT_FALSE(dialogShown());
      // The back key that closes the question must not count as a second request to leave.
      EXPECT_FALSE(leftNow());
      leave();
      click("ConfirmButton");
      EXPECT_TRUE(leftNow());
      EXPECT_TRUE(harness.quitRequested());
    }
  }
}

TEST_F(EditorSceneTest, ClickSelectsAndKeysOrButtonsMoveTheSelection) {
  EXPECT_EQ(caption(0), "1");
  EXPECT_EQ(caption(2), "3");
  // The reference follows the object while it moves, whereas entry(0) would name whichever object
  // stands first at the time.
  platform::SceneObject& first = entry(0);
  harness.click(cell(0, 4));  // a click on a cell selects its entry
  EXPECT_EQ(panel().selected(), &first);
  // Right and the later button each move the entry one place, from 0 to 1 to 2; the earlier button
  // and Left take it back to 0.
  harness.tapKey(platform::Key::Right);
  EXPECT_EQ(first.siblingIndex(), 1);
  click("LaterButton");
  EXPECT_EQ(first.siblingIndex(), 2);
  // Captions follow the position, so the moved entry is now called 3.
  EXPECT_EQ(caption(2), "3");
  click("EarlierButton");
  harness.tapKey(platform::Key::Left);
  EXPECT_EQ(first.siblingIndex(), 0);
}

TEST_F(EditorSceneTest, MovedEntryStaysInView) {
  clearLevels(4);
  for (int n = 1; n <= 40; ++n) writePlayed(4, n);
  open(4);
  harness.step();
  auto* list = platform::findObject("LevelList")->get<platform::ScrollView>();
  // The list must be longer than its view, or both offsets below would be 0 and the test would
  // prove nothing.
  ASSERT_GT(list->maxOffset(), 0);
  panel().select(entry(0));
  // From entry 0, 39 places lead to the end of the 40 levels, so the view has to scroll all the
  // way down.
  panel().moveSelected(39);
  harness.step();
  EXPECT_FLOAT_EQ(list->offset(), list->maxOffset());
  panel().moveSelected(-39);
  harness.step();
  EXPECT_FLOAT_EQ(list->offset(), 0);
}

// Loading adds to the list in memory, up to the order's limit, and the status accounts for each
// square read. With no list file the three levels stay as they are.
TEST_F(EditorSceneTest, LoadButtonAppendsTheSquareList) {
  click("LoadButton");
  EXPECT_EQ(iconCount(), 3u);
  EXPECT_NE(status().find("No square list"), std::string::npos) << status();

  // Squares end with a semicolon; the line breaks between them must not get in the way.
  ASSERT_TRUE(platform::writeFileAtomic(LevelEditor::squareListPath(3), kSquares3[6] + ";\n" + kSquares3[7] + ";\n"));
  click("LoadButton");
  harness.step();
  ASSERT_EQ(iconCount(), 5u);
  EXPECT_EQ(caption(4), "5");
  EXPECT_EQ(status(), "Added 2 squares from ms3.txt");

  // Ten squares go in: 1 to 9 in order, which is not magic as its first row adds up to 6, one of
  // order 4, and the eight of order 3. The editor holds 5 levels and takes 8, so 3 are added and 5
  // left out, with the first two counted as skipped.
  std::string list = "1,2,3,4,5,6,7,8,9;" + kSquare4 + ";";
  for (const std::string& s : kSquares3) list += s + ";";
  ASSERT_TRUE(platform::writeFileAtomic(LevelEditor::squareListPath(3), list));
  click("LoadButton");
  EXPECT_EQ(iconCount(), 8u);
  EXPECT_EQ(status(),
            "Added 3 squares from ms3.txt; 5 left out (8 levels at most); skipped 1 not a magic square, 1 another size");
}

// The button reads the other order's folder, so its files must be in place before the click.
TEST_F(EditorSceneTest, OrderButtonReopensOnThatOrder) {
  clearLevels(4);
  writeLevel(4, 1, playedLevel(kSquare4, puzzleOf(kSquare4)));
  writeLevel(4, 2, playedLevel(kSquare4, kSquare4));
  click("Order4");
  harness.step();
  EXPECT_EQ(editor().order, 4);
  ASSERT_EQ(iconCount(), 2u);
  EXPECT_EQ(icon(0).mOrder, 4);
  // An order-4 level has 4 times 4 cells.
  EXPECT_EQ(icon(0).object().childCount(), 16u);
  EXPECT_EQ(control("LoadButton").getInChildren<platform::UiText>()->text, "Load ms4.txt");
}

}  // namespace
}  // namespace editor_test

namespace editor_test {
namespace {

// At every window shape the editor's controls stay inside the window and clear of each other;
// each shape's picture goes into the build folder for a person to look at.
TEST_F(EditorSceneTest, ControlsFitTheWindowAtEveryShape) {
  // The loop below measures the controls in this order, so an index into the rectangles is also an
  // index into these names.
  const char* const controls[] = {"Heading",         "Order3",       "Order4",        "Order5",         "QuitButton",
                                  "FirstUnlockedButton", "UnlockedButton", "SLTUnlockedButton", "EditButton",
                                  "EarlierButton",   "LaterButton",  "RemoveButton",  "LoadButton",     "SaveButton",
                                  "Status",          "LevelList"};
  const struct {
    int width, height;
  } shapes[] = {{1280, 720}, {720, 1280}, {2560, 1080}, {720, 405}, {480, 270}};
  const std::filesystem::path folder = std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / "editor";
  std::filesystem::create_directories(folder);
  for (const auto& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    harness.resize(shape.width, shape.height);
    // The dialog stays open while the controls are measured and the picture is taken.
    click("SaveButton");  // the longest question on show
    harness.step();
    const auto& asked = *control("ConfirmText").get<platform::UiText>();
    const platform::Rect room = asked.object().get<platform::UiRect>()->screenRect();
    // The rect's height on screen divided by its height in layout units gives the scale at this
    // window size, which the text measurement needs.
    const float pixelsPerUnit = room.h / asked.object().get<platform::UiRect>()->size.y;
    EXPECT_LE(platform::textBlockSize(asked, room.w, pixelsPerUnit).y, room.h) << "the question runs out of its rect";
    std::vector<platform::Rect> rects;
    for (const char* name : controls) {
      const platform::Rect r = control(name).get<platform::UiRect>()->screenRect();
      EXPECT_GE(r.x, 0) << name;
      EXPECT_GE(r.y, 0) << name;
      // Half a pixel of slack here and in the overlap check allows for rounding of scaled
      // positions.
      EXPECT_LE(r.x + r.w, static_cast<float>(shape.width) + 0.5f) << name;
      EXPECT_LE(r.y + r.h, static_cast<float>(shape.height) + 0.5f) << name;
      // Comparing only with the rectangles collected so far checks each pair once.
      for (size_t i = 0; i < rects.size(); ++i) {
        const platform::Rect& o = rects[i];
        // Two rectangles are clear of each other as soon as one ends before the other begins,
        // across or down.
        const bool apart = r.x + r.w <= o.x + 0.5f || o.x + o.w <= r.x + 0.5f || r.y + r.h <= o.y + 0.5f ||
                           o.y + o.h <= r.y + 0.5f;
        EXPECT_TRUE(apart) << name << " overlaps " << controls[i];
      }
      rects.push_back(r);
    }
    EXPECT_TRUE(harness.screenshot(
        (folder / ("editor_" + std::to_string(shape.width) + "x" + std::to_string(shape.height) + ".png")).string()));
    // Closes the question, so that the save button can open it anew at the next shape.
    click("CancelButton");
  }
}

// A phone-shaped window held upright gets the editor stacked at the size it has held sideways,
// not the landscape layout shrunk to the window's width.
TEST_F(EditorSceneTest, ATallWindowStacksTheEditorAtFullSize) {
  // Sizes on screen in pixels: the height of a button and the width of a list entry.
  auto sizes = [this] {
    return std::pair{control("SaveButton").get<platform::UiRect>()->screenRect().h,
                     entry(0).get<platform::UiRect>()->screenRect().w};
  };
  harness.resize(1280, 720);
  harness.step();
  const auto landscape = sizes();
  harness.resize(720, 1280);
  harness.step();
  const auto portrait = sizes();
  // Both windows have a short side of 720, so equal sizes mean the scale follows the short side.
  // Scaling by width would shrink everything to 720 / 1280, about 56 percent.
  EXPECT_FLOAT_EQ(portrait.first, landscape.first) << "the buttons' height";
  EXPECT_FLOAT_EQ(portrait.second, landscape.second) << "the entries' width";
  const platform::Rect list = control("LevelList").get<platform::UiRect>()->screenRect();
  // Screen positions grow downwards, so a larger y is further down the window.
  EXPECT_GE(list.y, control("Status").get<platform::UiRect>()->screenRect().y) << "the list under the controls";
  // 640 is half of the window's height of 1280.
  EXPECT_GE(list.h, 640) << "and half the window tall at least";
}

}  // namespace
}  // namespace editor_test
