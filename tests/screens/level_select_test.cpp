// The level select screen: entry looks by state, the first preview and the scroll to it,
// the preview title, the play button, and the selection moved and played with keys and the pad.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "game/game.h"
#include "i18n/language_manager.h"
#include "kit/reader_lines.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "scenes/level_scene.h"
#include "screens/level_select_ui_controller.h"

namespace {

using platform::SceneObject;
using Look = LevelSelectUIController::EntryLook;

// Each state's own shape: the entry's sprite, and whether it takes clicks and shows its number.
TEST(EntryLook, EachStateHasAShapeOfItsOwn) {
  struct Case {
    LevelState state;
    std::string sprite;
    bool enabled;
  };
  const Case cases[] = {
      {LevelState::Locked, "entry_locked", false},
      {LevelState::Open, "entry_open", true},
      {LevelState::HalfDone, "entry_half_done", true},
      {LevelState::Solved, "entry_solved", true},
      {static_cast<LevelState>(9), "entry_locked", false},  // no such state
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    const Look look = LevelSelectUIController::entryLookFor(c.state);
    EXPECT_EQ(look.sprite, c.sprite);
    EXPECT_EQ(look.enabled, c.enabled);
    EXPECT_EQ(look.showsNumber, c.enabled);
    EXPECT_EQ(look.textColor.has_value(), c.enabled);
  }
}

// The row is (level - 1) / columns in whole numbers, and the offset is that row times cell plus
// spacing. Level 9 in 4 columns is in row 2, so 2 * 220 = 440. The cap is content less view: with
// 800 and 500 the same level gets 300. When the content is no higher than the view there is no
// offset at all.
TEST(ScrollOffset, BringsTheRowToTheTopWithinWhatTheListCanScroll) {
  struct Case {
    int level, columns;
    float cell, spacing, content, view;
    std::optional<float> offset;
  };
  const Case cases[] = {
      {9, 4, 200, 20, 2000, 500, 440.0f},  // row 2
      {9, 4, 200, 20, 800, 500, 300.0f},   // clamped to the overflow
      {1, 4, 200, 20, 2000, 500, 0.0f},    // the first row
      {4, 4, 200, 20, 2000, 500, 0.0f},    // still the first row
      {5, 4, 200, 20, 2000, 500, 220.0f},
      {9, 4, 200, 20, 500, 500, std::nullopt},  // fits exactly
      {9, 4, 200, 20, 300, 500, std::nullopt},  // fits with room to spare
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // The arguments are not in the order of the struct's fields: cell and spacing come before
    // columns.
    EXPECT_EQ(LevelSelectUIController::scrollOffsetFor(c.level, c.cell, c.spacing, c.columns, c.content, c.view),
              c.offset);
  }
}

// A level whose odd cells are blank; the mark "1+" is an open level half done (its kept board
// fills cell 1).
std::string levelText(int order, const std::string& mark) {
  std::string solution, puzzle, current;
  for (int k = 0; k < order * order; ++k) {
    if (k) {
      solution += ',';
      puzzle += ',';
      current += ',';
    }
    solution += std::to_string(k + 1);
    puzzle += k % 2 ? "0" : std::to_string(k + 1);
    current += k % 2 && (k != 1 || mark != "1+") ? "0" : std::to_string(k + 1);
  }
  return "SOLUTION=" + solution + ";PUZZLE=" + puzzle + ";CURRENT=" + current + ";UNLOCKED=" + mark.substr(0, 1) +
         ";SLTUNLOCKED=0;";
}

// The level files of one order with the given marks (level 1 first), written before the game
// state reads them; levels beyond the marks come from the shipped seeds.
class LevelScreen : public ::testing::Test {
 protected:
  platform::Harness harness;

  void writeLevels(int order, const std::vector<std::string>& marks) {
    const std::string folder = harness.persistentPath() + "/ms" + std::to_string(order);
    platform::createFolder(folder);
    for (size_t i = 0; i < marks.size(); ++i) {
      platform::writeFileAtomic(folder + "/level_" + std::to_string(i + 1) + ".txt", levelText(order, marks[i]));
    }
  }
  LevelSelectUIController& open(int order, const std::vector<std::string>& marks) {
    writeLevels(order, marks);
    scenes::registerLevelScene();
    platform::registerScene("main", [] {});
    platform::registerScene("start", [] {});
    Game::Instance().setOrder(order);
    harness.loadScene("level");
    harness.step(3);
    return *platform::findAll<LevelSelectUIController>().at(0);
  }
  static SceneObject& entry(int n) { return *platform::findObject("Level_" + std::to_string(n)); }
  static std::string entryText(int n) { return entry(n).getInChildren<platform::UiText>(true)->text; }
  // The screen's buttons as the reader's description holds them: the kind and the name of each.
  static std::vector<std::string> readerLines() {
    std::vector<std::string> lines;
    for (const std::string& line : platform::text::split(reader_lines::buttons(), '\n')) {
      const std::vector<std::string> fields = platform::text::split(line, '\t');
      if (fields.size() == 6) lines.push_back(fields[0] + ' ' + fields[5]);
    }
    return lines;
  }
  static float offset() { return platform::findAll<platform::ScrollView>().at(0)->offset(); }
  static std::string title() { return platform::findObject("PreviewTitle")->get<platform::UiText>()->text; }
  // The entries whose selection ring shows.
  static std::vector<int> ringed() {
    std::vector<int> shown;
    for (int n = 1; platform::findObject("Level_" + std::to_string(n)); ++n) {
      if (entry(n).findChild(LevelSelectUIController::kSelectionMark)->activeSelf()) shown.push_back(n);
    }
    return shown;
  }
};

TEST_F(LevelScreen, EntriesShowTheirState) {
  open(3, {"2", "2", "1+", "1", "0", "0", "0", "0"});
  struct Case {
    int level;
    LevelState state;
    const char* read;  // the line a screen reader meets, without its rect
  };
  const Case cases[] = {{1, LevelState::Solved, "button Level 1, solved"},
                        {2, LevelState::Solved, "button Level 2, solved"},
                        {3, LevelState::HalfDone, "button Level 3, half done"},
                        {4, LevelState::Open, "button Level 4, open"},
                        {5, LevelState::Locked, "dimmed Level 5, locked"},
                        {8, LevelState::Locked, "dimmed Level 8, locked"}};
  const std::vector<std::string> read = readerLines();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_NE(std::find(read.begin(), read.end(), c.read), read.end()) << testing::PrintToString(read);
    const Look look = LevelSelectUIController::entryLookFor(c.state);
    platform::UiText* text = entry(c.level).getInChildren<platform::UiText>(true);
    EXPECT_EQ(entry(c.level).get<platform::UiImage>()->sprite, Game::Instance().GetSpriteByName(look.sprite, "levels"));
    EXPECT_EQ(entry(c.level).get<platform::UiButton>()->interactable, look.enabled);
    EXPECT_EQ(text->text, look.showsNumber ? std::to_string(c.level) : "");
    if (look.textColor) {
      EXPECT_EQ(text->color, *look.textColor);
    }
  }
}

struct FirstPreviewCase {
  std::vector<std::string> marks;
  std::string previewed;
};

// GoogleTest finds this by its name and argument type and uses it to print a failing case, here as
// "22221000 previews 5".
void PrintTo(const FirstPreviewCase& c, std::ostream* os) {
  for (const std::string& m : c.marks) *os << m;
  *os << " previews " << c.previewed;
}

class FirstPreview : public LevelScreen, public ::testing::WithParamInterface<FirstPreviewCase> {};

// The second case has three levels in progress, 2, 4 and 5, and the lowest wins. With all solved
// or all locked there is none in progress, and level 1 is previewed even when it is locked.
TEST_P(FirstPreview, IsTheLowestLevelInProgressElseLevelOne) {
  LevelSelectUIController& ui = open(3, GetParam().marks);
  EXPECT_EQ(ui.selectedLevelName(), GetParam().previewed);
  const std::string expected =
      LanguageManager::Instance().getStringByEnumValue(LanguageManager::GameLanguageString::preview) + "  " +
      GetParam().previewed;
  EXPECT_EQ(title(), expected);
  // The icon for the order being played is shown inside the preview panel, and the one for order 4
  // has to be off.
  EXPECT_TRUE(platform::findObject("LevelIcon3")->activeSelf());
  EXPECT_EQ(platform::findObject("LevelIcon3")->parent(), platform::findObject("PreviewPanel"));
  EXPECT_FALSE(platform::findObject("LevelIcon4")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Marks, FirstPreview,
                         ::testing::Values(FirstPreviewCase{{"2", "2", "2", "2", "1", "0", "0", "0"}, "5"},
                                           FirstPreviewCase{{"2", "1", "2", "1", "1", "0", "0", "0"}, "2"},
                                           FirstPreviewCase{{"2", "2", "2", "2", "2", "2", "2", "2"}, "1"},
                                           FirstPreviewCase{{"0", "0", "0", "0", "0", "0", "0", "0"}, "1"}),
                         [](const ::testing::TestParamInfo<FirstPreviewCase>& info) {
                           // Test names have to be unique and may hold only letters, digits and
                           // underscores, so the marks are run together, as in marks_22221000.
                           std::string name;
                           for (const std::string& m : info.param.marks) name += m;
                           return "marks_" + name;
                         });

TEST_F(LevelScreen, ALongListScrollsToTheLevelInProgress) {
  // 56 solved levels put the one in progress at 57, and (57 - 1) / 5 is 11 in whole numbers.
  std::vector<std::string> marks(56, "2");
  marks.push_back("1");
  open(4, marks);
  // 5 columns of 96 + 16: level 57 is in row 11.
  EXPECT_FLOAT_EQ(offset(), 11 * 112.0f);
}

TEST_F(LevelScreen, TheLastLevelScrollsOnlyAsFarAsTheListGoes) {
  // The level in progress is number 200, in the last row. That row cannot come to the top of the
  // view, since nothing follows it to fill the rest.
  std::vector<std::string> marks(199, "2");
  marks.push_back("1");
  open(5, marks);
  auto* view = platform::findAll<platform::ScrollView>().at(0);
  // Without this the next check would also pass for a list that cannot scroll, with 0 on both
  // sides.
  EXPECT_GT(view->maxOffset(), 0);
  EXPECT_FLOAT_EQ(offset(), view->maxOffset());
}

TEST_F(LevelScreen, AnUnreadableLevelFileLeavesTheLaterLevelsListed) {
  writeLevels(3, {"2", "2", "0", "0", "0", "0", "0", "0"});
  platform::writeFileAtomic(harness.persistentPath() + "/ms3/level_3.txt", "not a level");
  open(3, {});
  for (int n : {3, 8}) ASSERT_NE(platform::findObject("Level_" + std::to_string(n)), nullptr) << n;
  EXPECT_EQ(entryText(3), "");
  const std::vector<std::string> read = readerLines();
  EXPECT_NE(std::find(read.begin(), read.end(), "dimmed Level 3, locked"), read.end());
  EXPECT_FALSE(entry(3).get<platform::UiButton>()->interactable);
  EXPECT_EQ(entry(3).get<platform::UiImage>()->sprite, Game::Instance().GetSpriteByName("entry_locked", "levels"));
  EXPECT_EQ(platform::findObject("Level_9"), nullptr);
}

// Level 8 is in the second row, so a list that scrolled to it regardless would not stand at 0.
TEST_F(LevelScreen, AListThatFitsStaysPut) {
  open(3, {"2", "2", "2", "2", "2", "2", "2", "1"});
  EXPECT_EQ(offset(), 0);
}

// The level in progress is 3, so level 2 can only be selected by the tap. The title ends in two
// spaces and the number, three characters as long as the number has one digit.
TEST_F(LevelScreen, TappingASolvedLevelPreviewsItAndPlayStartsIt) {
  open(3, {"2", "2", "1", "0", "0", "0", "0", "0"});
  harness.click(entry(2));
  harness.step();
  EXPECT_EQ(title().substr(title().size() - 3), "  2");
  EXPECT_EQ(ringed(), std::vector<int>{2});
  platform::findAll<LevelSelectUIController>().at(0)->Play();
  harness.step();
  EXPECT_EQ(platform::currentSceneName(), "main");
  EXPECT_EQ(Game::Instance().mCurrentLevel, 2);
}

// Level 2 is selected when the screen opens, and the tap on locked level 6 has to leave it so.
TEST_F(LevelScreen, TappingALockedLevelChangesNothing) {
  LevelSelectUIController& ui = open(3, {"2", "1", "0", "0", "0", "0", "0", "0"});
  harness.click(entry(6));
  harness.step();
  EXPECT_EQ(ui.selectedLevelName(), "2");
}

// Calls the handler directly, with a name that is no number and one past the eight levels of order
// 3. Name, title and the level started must all still be 1: if a failed preview changed just one
// of them, Play would start a level other than the one shown.
TEST_F(LevelScreen, AFailedPreviewKeepsTheSelectionThatPlayStarts) {
  LevelSelectUIController& ui = open(3, {"1"});
  ui.onLevelIconClick("x");
  ui.onLevelIconClick("99");
  EXPECT_EQ(ui.selectedLevelName(), "1");
  EXPECT_EQ(title().substr(title().size() - 3), "  1");
  ui.Play();
  harness.step();
  EXPECT_EQ(platform::currentSceneName(), "main");
  EXPECT_EQ(Game::Instance().mCurrentLevel, 1);
}

// The controller is put on a bare object and the level scene is never loaded, so nothing has made
// a first selection. "main" is registered so that a wrongly started game could really get there
// and be seen.
TEST_F(LevelScreen, PlayWithoutASelectionDoesNothing) {
  platform::registerScene("main", [] {});
  Game::Instance().setOrder(3);
  LevelSelectUIController& ui = platform::createObject("Bare").add<LevelSelectUIController>();
  ui.Play();
  harness.step();
  EXPECT_NE(platform::currentSceneName(), "main");
  EXPECT_EQ(Game::Instance().mCurrentLevel, 0);
}

TEST_F(LevelScreen, BackKeyAndPadBReturnToStart) {
  for (bool pad : {false, true}) {
    SCOPED_TRACE(pad ? "pad B" : "back key");
    // Opened again on each pass, because the pass before ended on "start".
    open(3, {"1"});
    if (pad) {
      ASSERT_TRUE(harness.connectGamepad());
      harness.pressPad(platform::PadButton::B);
    } else {
      harness.tapKey(platform::Key::Back);
    }
    harness.step();
    EXPECT_EQ(platform::currentSceneName(), "start");
  }
}

// Moves are '<', '>', '^' and 'v'; the marks make a grid of 5 columns (a locked level can only
// follow one that is not solved: a solved level opens the next):
//   1 [2] 3  4  5      [n] locked
//   6  7 [8]           1 in progress, so the list opens on it
struct KeyPlayCase {
  const char* moves;
  bool pad;  // the d-pad and A instead of the arrow keys and Enter
  // The level expected to be selected after the moves, and then to be the one played.
  int selected;
};

void PrintTo(const KeyPlayCase& c, std::ostream* os) { *os << c.moves << (c.pad ? " on the pad" : ""); }

class KeyPlay : public LevelScreen, public ::testing::WithParamInterface<KeyPlayCase> {
 protected:
  // Pairs each arrow key with its d-pad button so that one list of moves drives both devices.
  // Whatever is not '<', '>' or '^' counts as down.
  void move(char m, bool pad) {
    using platform::Key;
    using platform::PadButton;
    const std::pair<Key, PadButton> way = m == '<'   ? std::pair{Key::Left, PadButton::DpadLeft}
                                          : m == '>' ? std::pair{Key::Right, PadButton::DpadRight}
                                          : m == '^' ? std::pair{Key::Up, PadButton::DpadUp}
                                                     : std::pair{Key::Down, PadButton::DpadDown};
    if (pad) {
      harness.pressPad(way.second);
    } else {
      harness.tapKey(way.first);
    }
  }
};

// Level 1 is selected at the start, as the lowest in progress. The moves are followed by a check
// of name, title and ring, which have to agree, and then Enter or A has to start that same level.
TEST_P(KeyPlay, MovesOverTheOpenLevelsAndPlaysTheSelection) {
  const KeyPlayCase& c = GetParam();
  LevelSelectUIController& ui = open(3, {"1", "0", "2", "2", "2", "2", "1", "0"});
  if (c.pad) {
    ASSERT_TRUE(harness.connectGamepad());
  }
  for (const char* m = c.moves; *m; ++m) move(*m, c.pad);
  harness.step();
  EXPECT_EQ(ui.selectedLevelName(), std::to_string(c.selected));
  // Takes what follows the last space, so it works for a number of any length.
  EXPECT_EQ(title().substr(title().rfind(' ') + 1), std::to_string(c.selected));
  EXPECT_EQ(ringed(), std::vector<int>{c.selected});
  if (c.pad) {
    harness.pressPad(platform::PadButton::A);
  } else {
    harness.tapKey(platform::Key::Enter);
  }
  harness.step();
  EXPECT_EQ(platform::currentSceneName(), "main");
  EXPECT_EQ(Game::Instance().mCurrentLevel, c.selected);
}

// Left and right run through the list across row ends and skip locked levels: ">>>>" goes 3, 4, 5,
// 6. Seven presses reach 7 with the fifth and the last two do nothing. Up and down keep to the
// nearest open column: ">>>v" goes from 5 in the last column to 7 in the second.
INSTANTIATE_TEST_SUITE_P(Moves, KeyPlay,
                         ::testing::Values(KeyPlayCase{"", false, 1},         // the level in progress
                                           KeyPlayCase{">", false, 3},        // past locked 2
                                           KeyPlayCase{"<", false, 1},        // the start of the list
                                           KeyPlayCase{">>>>", false, 6},
                                           KeyPlayCase{">>>>>>>", false, 7},  // 8 is locked: the end
                                           KeyPlayCase{">>>>><", false, 6},
                                           KeyPlayCase{"v", false, 6},        // under 1
                                           KeyPlayCase{"vv", false, 6},       // the bottom row
                                           KeyPlayCase{"^", false, 1},        // the top row
                                           KeyPlayCase{"v^", false, 1},
                                           KeyPlayCase{">v", false, 7},       // under 3: 7 the nearest open
                                           KeyPlayCase{">>>v", true, 7},
                                           KeyPlayCase{">v^", true, 1}),      // 1 and 3 as near: the left one
                         [](const ::testing::TestParamInfo<KeyPlayCase>& info) {
                           // The move signs are not allowed in a test name, so they become
                           // letters: ">v^" on the pad is pad_RDU_plays_1.
                           std::string name = info.param.pad ? "pad_" : "keys_";
                           for (const char* m = info.param.moves; *m; ++m) {
                             name += *m == '<' ? "L" : *m == '>' ? "R" : *m == '^' ? "U" : "D";
                           }
                           return name + "_plays_" + std::to_string(info.param.selected);
                         });

// 5 columns of 96 with 16 between them and 8 of padding: row r spans 8 + 112 r to 104 + 112 r,
// and its ring 8 more either side, in a view as high as the window leaves it.
TEST_F(LevelScreen, TheListScrollsToKeepTheSelectionInView) {
  std::vector<std::string> marks(56, "2");
  marks.push_back("1");
  LevelSelectUIController& ui = open(4, marks);
  ASSERT_FLOAT_EQ(offset(), 11 * 112.0f);  // level 57 in row 11 at the top
  // Each press goes back by the 5 columns, so 57 - 6 * 5 = 27, which is in row 5.
  for (int i = 0; i < 6; ++i) harness.tapKey(platform::Key::Up);
  harness.step();
  EXPECT_EQ(ui.selectedLevelName(), "27");
  EXPECT_FLOAT_EQ(offset(), 5 * 112.0f);  // the top of row 5's ring
  harness.tapKey(platform::Key::Down);
  harness.step();
  EXPECT_FLOAT_EQ(offset(), 5 * 112.0f);  // row 6 is in view already
  // One press down led from 27 to 32, and four more lead to 52 in row 10.
  for (int i = 0; i < 4; ++i) harness.tapKey(platform::Key::Down);
  harness.step();
  EXPECT_EQ(ui.selectedLevelName(), "52");
  const float view = platform::findAll<platform::ScrollView>().at(0)->viewportHeight();
  // Rows 5 to 10 with their rings take 6 * 112 = 672. In a view that high the list could stay
  // where it is, and the check below would say nothing about scrolling down.
  ASSERT_LT(view, 6 * 112.0f) << "rows 5 to 10 do not all fit";
  // Row 10 ends at 104 + 1120 = 1224 and its ring 8 lower at 1232, which is 112 * 10 + 112. Taking
  // off the view's height puts that edge at the bottom.
  EXPECT_FLOAT_EQ(offset(), 112 * 10 + 112 - view);  // the bottom of row 10's ring at the bottom
  harness.tapKey(platform::Key::Right);
  harness.step();
  EXPECT_FLOAT_EQ(offset(), 112 * 10 + 112 - view);  // the same row
}

// The level scene does load, but with order 6 it has to hand over to "start" within one step.
TEST_F(LevelScreen, AnOrderOutsideThreeToFiveGoesBackToStart) {
  scenes::registerLevelScene();
  platform::registerScene("start", [] {});
  Game::Instance().setOrder(6);
  harness.loadScene("level");
  harness.step();
  EXPECT_EQ(platform::currentSceneName(), "start");
}

}  // namespace
