// The board the player leaves is kept in the level's file (CURRENT) after every move and is back
// when the level opens again, in this run or the next; undo and redo; the time and moves of a win
// and the best times in stats.xml. Order-3 fixture level 1: 2 . 6 / 9 . 1 / . 3 . with 7, 5, 4
// and 8 to place on cells 1, 4, 6 and 8.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board/board_fixture.h"
#include "game/game.h"
#include "game/level_puzzle.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace board_test {
namespace {

namespace fs = std::filesystem;
using Placements = std::vector<std::pair<int, int>>;  // (number, cell)

const char* const kPuzzle = "2,0,6,9,0,1,0,3,0";
const std::vector<int> kPuzzleCells{2, 0, 6, 9, 0, 1, 0, 3, 0};
const Placements kSolution{{7, 1}, {5, 4}, {4, 6}, {8, 8}};

// The value of `key` in a level file's text ("KEY=value;"), nothing when it is not there.
std::optional<std::string> entryOf(const std::string& text, const std::string& key) {
  const std::string start = key + "=";
  size_t at = text.rfind(start, 0) == 0 ? 0 : text.find(";" + start);
  if (at == std::string::npos) return std::nullopt;
  at = text.find('=', at) + 1;
  return text.substr(at, text.find(';', at) - at);
}

size_t countOf(const std::vector<std::string>& lines, const std::string& fragment) {
  return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find(fragment) != std::string::npos;
  }));
}

class KeptBoard : public BoardTest {
 protected:
  void placeAll(const Placements& placements) {
    for (auto [number, cell] : placements) place(number, cell);
  }
  std::string current() const { return entryOf(levelFile(3, 1), "CURRENT").value_or("<none>"); }
  bool interactable(platform::SceneObject* button) const { return button->get<platform::UiButton>()->interactable; }
  bool canUndo() const { return interactable(logic().UndoButton); }
  bool canRedo() const { return interactable(logic().RedoButton); }
  bool won() const { return Game::Instance().mGameStatus == Game::GS_Over; }
  std::string winStats() const { return cards().WinStats->get<platform::UiText>()->text; }
  std::string winBest() const { return cards().WinBest->get<platform::UiText>()->text; }
  std::string persistentFile(const std::string& name) const {
    platform::FileBytes read = platform::readFileBytes(harness->persistentPath() + "/" + name, 1 << 20);
    return read ? read.bytes : "<none>";
  }
  void writePersistentFile(const std::string& name, const std::string& text) const {
    const fs::path path = fs::path(harness->persistentPath()) / name;
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(platform::writeFileAtomic(path.string(), text));
  }
  size_t loggedCount(const std::string& fragment) const { return countOf(harness->logLines(), fragment); }
  // The identity of the puzzle of a level of this run's catalogue, the stats' name for it.
  static std::string identityOfLevel(int order, int n) {
    const Level* level = Game::Instance().getLevel(n, order);
    const std::optional<Puzzle> puzzle = level ? puzzleOfLevel(*level, order) : std::nullopt;
    return puzzle ? puzzle->identity : "<no puzzle>";
  }
  // Game time moves on without a frame, as the real frame loop leaves an idle game; the next
  // frame sees all of it at once.
  static void idle(float seconds) {
    platform::setFrameTimes(platform::gameTime() + seconds, platform::realTime() + seconds, platform::frameCount());
  }
  // The drops that win, with the last advert just shown so none covers the win card.
  void solve(const Placements& placements) {
    Game::Instance().mPrevSystemTime = platform::gameTime();
    placeAll(placements);
  }
};

// --- the board kept across leaving the level and across runs

enum class Leave { ToTheLevelList, WithANewRun };

struct LeaveCase {
  const char* name;
  Leave leave;
  const char* winStats;  // the time and moves of both visits together
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeftHalfDone : public KeptBoard, public ::testing::WithParamInterface<LeaveCase> {};

// 8 on the wrong cell and 5 on its own: both come back where they were, and the level is won from
// there by moving the 8 on. The win counts the time and the moves of both visits.
TEST_P(LeftHalfDone, IsBackWhenTheLevelOpensAndWinsFromThere) {
  openLevel(3, 1);
  idle(6);
  placeAll({{8, 1}, {5, 4}});
  ASSERT_EQ(current(), "2,8,6,9,5,1,0,3,0");
  idle(2);

  if (GetParam().leave == Leave::ToTheLevelList) {
    harness->tapKey(platform::Key::Back);
    harness->step();
    ASSERT_EQ(platform::currentSceneName(), "level");
  } else {
    startHarness();  // the run ends with the harness; the next one reads the files afresh
  }
  openLevel(3, 1);

  EXPECT_EQ(boardNumbers(), (std::vector<int>{2, 8, 6, 9, 5, 1, 0, 3, 0}));
  EXPECT_EQ(freePanelNumbers(), (std::vector<int>{4, 7}));
  EXPECT_EQ(loggedCount("does not fit"), 0u);
  EXPECT_FALSE(canUndo()) << "the moves of the earlier visit cannot be taken back";
  EXPECT_FALSE(canRedo());

  idle(3);
  placeAll({{8, 8}, {7, 1}, {4, 6}});
  ASSERT_TRUE(won());
  const std::string solved = levelFile(3, 1);
  EXPECT_EQ(entryOf(solved, "CURRENT"), kPuzzle) << solved;
  EXPECT_EQ(entryOf(solved, "UNLOCKED"), "2") << solved;
  EXPECT_EQ(entryOf(levelFile(3, 2), "UNLOCKED"), "1");
  EXPECT_EQ(winStats(), GetParam().winStats);
  const std::string stats = persistentFile("stats.xml");
  EXPECT_NE(stats.find("fewest_moves=\"5\""), std::string::npos) << stats;
  EXPECT_EQ(stats.find("<playing"), std::string::npos) << "the win forgets the half-done board's figures\n" << stats;
}

// Leaving keeps the time since the last move too; a run that ends is left the same way.
INSTANTIATE_TEST_SUITE_P(Ways, LeftHalfDone,
                         ::testing::Values(LeaveCase{"ToTheLevelList", Leave::ToTheLevelList, "Time 0:11 · Moves 5"},
                                           LeaveCase{"WithANewRun", Leave::WithANewRun, "Time 0:11 · Moves 5"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeptBoard, ReplayStartsFromThePuzzle) {
  openLevel(3, 1);
  placeAll({{7, 1}, {5, 4}});
  logic().Replay();
  harness->step();
  EXPECT_EQ(boardNumbers(), kPuzzleCells);
  EXPECT_EQ(current(), kPuzzle);
}

// --- undo and redo

TEST_F(KeptBoard, UndoAndRedoASwapRewriteTheBoardAndItsFile) {
  openLevel(3, 1);
  EXPECT_FALSE(canUndo());
  EXPECT_FALSE(canRedo());
  placeAll({{7, 1}, {8, 8}});
  EXPECT_TRUE(canUndo());
  EXPECT_FALSE(canRedo());

  place(7, 8);  // onto the 8: they exchange cells
  const std::vector<int> swapped{2, 8, 6, 9, 0, 1, 0, 3, 7};
  ASSERT_EQ(boardNumbers(), swapped);
  ASSERT_EQ(current(), "2,8,6,9,0,1,0,3,7");

  harness->click(*logic().UndoButton);
  EXPECT_EQ(boardNumbers(), (std::vector<int>{2, 7, 6, 9, 0, 1, 0, 3, 8}));
  EXPECT_EQ(current(), "2,7,6,9,0,1,0,3,8");
  EXPECT_TRUE(canRedo());

  harness->click(*logic().RedoButton);
  EXPECT_EQ(boardNumbers(), swapped);
  EXPECT_EQ(current(), "2,8,6,9,0,1,0,3,7");
  EXPECT_FALSE(canRedo());

  for (int step = 0; step < 3; ++step) harness->click(*logic().UndoButton);
  EXPECT_EQ(boardNumbers(), kPuzzleCells);
  EXPECT_EQ(freePanelNumbers(), (std::vector<int>{4, 5, 7, 8}));
  EXPECT_EQ(current(), kPuzzle);
  EXPECT_FALSE(canUndo());
  EXPECT_TRUE(canRedo());
}

TEST_F(KeptBoard, ANewMoveDropsWhatCouldBeRedone) {
  openLevel(3, 1);
  placeAll({{7, 1}, {8, 8}});
  harness->click(*logic().UndoButton);
  ASSERT_TRUE(canRedo());

  place(5, 4);
  EXPECT_FALSE(canRedo());
  const std::string kept = levelFile(3, 1);
  harness->click(*logic().RedoButton);
  logic().redoMove();
  EXPECT_EQ(boardNumbers(), (std::vector<int>{2, 7, 6, 9, 5, 1, 0, 3, 0}));
  EXPECT_EQ(levelFile(3, 1), kept);
  harness->click(*logic().UndoButton);  // the new move is the one taken back
  EXPECT_EQ(boardNumbers(), (std::vector<int>{2, 7, 6, 9, 0, 1, 0, 3, 0}));
}

TEST_F(KeptBoard, NoUndoWhileTheSolutionShowsNorAfterTheWin) {
  openLevel(3, 1);
  placeAll({{7, 1}, {5, 4}});
  harness->click(*logic().UndoButton);
  ASSERT_TRUE(canUndo() && canRedo());

  logic().hint();
  EXPECT_FALSE(canUndo());
  EXPECT_FALSE(canRedo());
  logic().undoMove();
  logic().redoMove();
  EXPECT_EQ(logic().model()->numberOn(1), 7);
  EXPECT_EQ(logic().model()->numberOn(4), 0);
  EXPECT_EQ(current(), "2,7,6,9,0,1,0,3,0");

  idle(6);  // the solution hides by itself
  harness->step();
  ASSERT_FALSE(logic().solutionShown());
  EXPECT_TRUE(canUndo());
  EXPECT_TRUE(canRedo());

  harness->click(*logic().RedoButton);
  placeAll({{4, 6}, {8, 8}});
  ASSERT_TRUE(won());
  EXPECT_FALSE(canUndo());
  EXPECT_FALSE(canRedo());
  logic().undoMove();
  EXPECT_EQ(entryOf(levelFile(3, 1), "CURRENT"), kPuzzle);
  EXPECT_EQ(boardNumbers(), (std::vector<int>{2, 7, 6, 9, 5, 1, 4, 3, 8}));
}

TEST_F(KeptBoard, ClearKeepsThePuzzleAndCanBeUndone) {
  openLevel(3, 1);
  const std::string untouched = levelFile(3, 1);
  harness->click(*logic().ClearButton);  // nothing placed: no move
  EXPECT_FALSE(canUndo());
  EXPECT_EQ(levelFile(3, 1), untouched);

  placeAll({{7, 1}, {5, 4}});
  harness->click(*logic().ClearButton);
  EXPECT_EQ(boardNumbers(), kPuzzleCells);
  EXPECT_EQ(freePanelNumbers(), (std::vector<int>{4, 5, 7, 8}));
  EXPECT_EQ(current(), kPuzzle);

  harness->click(*logic().UndoButton);
  EXPECT_EQ(boardNumbers(), (std::vector<int>{2, 7, 6, 9, 5, 1, 0, 3, 0}));
  EXPECT_EQ(current(), "2,7,6,9,5,1,0,3,0");
}

// --- a kept board that does not fit the level

struct UnfitCase {
  const char* name;
  const char* current;
  size_t logLines;  // "does not fit" lines when the level opens
};

void PrintTo(const UnfitCase& c, std::ostream* os) { *os << c.name; }

class UnfitBoard : public KeptBoard, public ::testing::WithParamInterface<UnfitCase> {};

TEST_P(UnfitBoard, OpensFromThePuzzleAndStaysUntilTheNextMove) {
  const std::string text = std::string("SOLUTION=") + kLoShu + ";PUZZLE=" + kPuzzle + ";CURRENT=" +
                           GetParam().current + ";UNLOCKED=1;SLTUNLOCKED=0;";
  writePersistentFile("ms3/level_1.txt", text);
  startHarness();
  openLevel(3, 1);

  EXPECT_EQ(boardNumbers(), kPuzzleCells);
  EXPECT_EQ(freePanelNumbers(), (std::vector<int>{4, 5, 7, 8}));
  EXPECT_EQ(loggedCount("its saved board does not fit the level"), GetParam().logLines);
  EXPECT_EQ(levelFile(3, 1), text);

  place(7, 1);
  EXPECT_EQ(current(), "2,7,6,9,0,1,0,3,0");
  EXPECT_EQ(loggedCount("its saved board does not fit the level"), GetParam().logLines);
}

INSTANTIATE_TEST_SUITE_P(
    Currents, UnfitBoard,
    ::testing::Values(UnfitCase{"OneCellShort", "2,7,6,9,5,1,4,3", 1},
                      UnfitCase{"OneCellTooMany", "2,7,6,9,5,1,4,3,8,8", 1},
                      UnfitCase{"GivenCellEmptied", "0,7,6,9,0,1,0,3,0", 1},
                      UnfitCase{"GivenCellChanged", "3,7,6,9,0,1,0,3,0", 1},
                      UnfitCase{"GivenNumberOnACellToFill", "2,9,6,9,0,1,0,3,0", 1},
                      UnfitCase{"NumberOfNoTile", "2,10,6,9,0,1,0,3,0", 1},
                      UnfitCase{"NegativeNumber", "2,-7,6,9,0,1,0,3,0", 1},
                      UnfitCase{"TileUsedTwice", "2,7,6,9,7,1,0,3,0", 1},
                      UnfitCase{"NotANumber", "2,x,6,9,0,1,0,3,0", 1},
                      UnfitCase{"Garbage", "#!%&", 1},
                      UnfitCase{"Empty", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the time played, the win card and the best times

// How game time passes before the board is solved: in stepped frames, or idle as the frame loop
// leaves the game while nothing is due (no frame until the next event), or the window's focus
// going or coming back in one frame.
struct Pass {
  enum Kind { Frames, Idle, FocusLost, FocusGained } kind;
  float seconds = 0;
};

struct PlayTimeCase {
  const char* name;
  std::vector<Pass> passes;
  const char* stats;  // the win card's figures
};

void PrintTo(const PlayTimeCase& c, std::ostream* os) { *os << c.name; }

class PlayTime : public KeptBoard, public ::testing::WithParamInterface<PlayTimeCase> {};

TEST_P(PlayTime, CountsGameTimeWithTheFocusUntilTheWin) {
  startHarness(480, 270);  // the smallest window draws its many frames quickly
  openLevel(3, 1);
  for (const Pass& pass : GetParam().passes) {
    switch (pass.kind) {
      case Pass::Frames: harness->advance(pass.seconds); break;
      case Pass::Idle: idle(pass.seconds); break;
      case Pass::FocusLost: harness->send(platform::Harness::SystemEvent::FocusLost); break;
      case Pass::FocusGained: harness->send(platform::Harness::SystemEvent::FocusGained); break;
    }
  }
  solve(kSolution);
  ASSERT_TRUE(won());
  EXPECT_EQ(winStats(), GetParam().stats);
  EXPECT_EQ(winBest(), "New best time!");
}

INSTANTIATE_TEST_SUITE_P(
    Passes, PlayTime,
    ::testing::Values(
        PlayTimeCase{"SteppedFrames", {{Pass::Frames, 65}}, "Time 1:05 · Moves 4"},
        PlayTimeCase{"Idle", {{Pass::Idle, 65}}, "Time 1:05 · Moves 4"},
        PlayTimeCase{"FramesWithoutTheFocus",
                     {{Pass::Frames, 5}, {Pass::FocusLost}, {Pass::Frames, 60}, {Pass::FocusGained}, {Pass::Frames, 5}},
                     "Time 0:10 · Moves 4"},
        PlayTimeCase{"IdleWithoutTheFocus",
                     {{Pass::Idle, 20}, {Pass::FocusLost}, {Pass::Idle, 120}, {Pass::FocusGained}, {Pass::Idle, 20}},
                     "Time 0:40 · Moves 4"}),
    [](const auto& info) { return std::string(info.param.name); });

// The best time and the fewest moves are each the best of any win, even of different wins.
TEST_F(KeptBoard, ASlowerWinKeepsTheBestTime) {
  openLevel(3, 1);
  idle(10);
  solve({{8, 1}, {7, 1}, {8, 8}, {5, 4}, {4, 6}});  // the 7 sends the 8 back to the panel first
  ASSERT_TRUE(won());
  EXPECT_EQ(winStats(), "Time 0:10 · Moves 5");
  EXPECT_EQ(winBest(), "New best time!");

  harness->click(*cards().ReplayButton);
  harness->step();
  ASSERT_EQ(boardNumbers(), kPuzzleCells);
  idle(30);
  solve(kSolution);
  ASSERT_TRUE(won());
  EXPECT_EQ(winStats(), "Time 0:30 · Moves 4");
  EXPECT_EQ(winBest(), "Best time 0:10");

  startHarness();
  const std::optional<LevelStats> best = Game::Instance().mStats.best(identityOfLevel(3, 1));
  ASSERT_TRUE(best) << persistentFile("stats.xml");
  EXPECT_GE(best->bestTimeMs, 10000);
  EXPECT_LT(best->bestTimeMs, 11000);
  EXPECT_EQ(best->fewestMoves, 4);
}

struct DamagedStatsCase {
  const char* name;
  const char* bytes;
  bool keepsLevel3;  // its one readable entry, of level 3, stays (carried over to level 3's puzzle)
};

void PrintTo(const DamagedStatsCase& c, std::ostream* os) { *os << c.name; }

class DamagedStats : public KeptBoard, public ::testing::WithParamInterface<DamagedStatsCase> {};

TEST_P(DamagedStats, IsKeptAsideAndTheNextWinIsRecorded) {
  const DamagedStatsCase& c = GetParam();
  writePersistentFile("stats.xml", c.bytes);
  startHarness();
  openLevel(3, 1);
  EXPECT_EQ(persistentFile("stats.xml.bad"), c.bytes);
  EXPECT_EQ(loggedCount("stats.xml"), 1u);

  idle(3);
  solve(kSolution);
  ASSERT_TRUE(won());
  EXPECT_EQ(winBest(), "New best time!");
  EXPECT_EQ(loggedCount("stats.xml"), 1u);

  startHarness();
  const Game& game = Game::Instance();
  const std::optional<LevelStats> first = game.mStats.best(identityOfLevel(3, 1));
  ASSERT_TRUE(first) << persistentFile("stats.xml");
  EXPECT_EQ(first->fewestMoves, 4);
  EXPECT_EQ(game.mStats.best(identityOfLevel(3, 3)).has_value(), c.keepsLevel3) << persistentFile("stats.xml");
  EXPECT_EQ(loggedCount("stats.xml"), 0u) << "the rewritten file reads whole";
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStats,
    ::testing::Values(DamagedStatsCase{"NotXml", "\x01\x02 <stats><level order=", false},
                      DamagedStatsCase{"AnEntryUnreadable",
                                       "<stats><level order=\"3\" number=\"3\" best_time_ms=\"9000\" "
                                       "fewest_moves=\"4\"/><level order=\"3\" number=\"1\" best_time_ms=\"soon\" "
                                       "fewest_moves=\"4\"/></stats>",
                                       true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace board_test
