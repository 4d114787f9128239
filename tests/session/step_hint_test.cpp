// The step hint of one board through its session: the three presses, the hint going away with
// any other move, the dead end and the undo back from it, and the help counted with the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "memory_store.h"
#include "session/play_session.h"

namespace {

using namespace session_test;

// 2 7 6 / 9 4 1 / . 3 .: the centre's 4 leaves row 1 and column 1 at 14, a dead end two moves in.
void intoADeadEnd(PlaySession& session) {
  // 7 belongs on cell 1, so the board can still be completed after this move. The 4 on cell 4 then
  // fills row 1 as 9 + 4 + 1 and column 1 as 7 + 4 + 3, both 14 where a line needs 15. The order
  // matters to the tests that undo one move to get back.
  place(session, 7, 1);
  place(session, 4, 4);
}

bool holds(const std::vector<int>& lines, int line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

TEST(StepHint, ThreePressesMarkTheStepThenItsNumberThenPlaceItAsAnUndoableMove) {
  MemoryStore store;
  PlaySession session(fourToFill(), store);
  const SessionChange look = session.step();
  EXPECT_TRUE(look.hint);
  EXPECT_FALSE(look.board);
  ASSERT_EQ(session.hint().stage, HintStage::Look);
  // A copy, because the later presses move the hint on and finally clear it, while the checks
  // below still need the cell and number first shown.
  const SolveStep step = session.hint().step;
  EXPECT_EQ(step.rule, SolveRule::LastInLine) << "three lines have one empty cell";
  // kLoShu is the completed board in cell order, so the hinted number must be the one the solution
  // has on that cell.
  EXPECT_EQ(kLoShu[static_cast<size_t>(step.cell)], step.number);
  EXPECT_EQ(session.board().numberOn(step.cell), 0);
  EXPECT_EQ(session.helpUsed().hints, 1);

  const SessionChange number = session.step();
  EXPECT_TRUE(number.hint);
  EXPECT_FALSE(number.board);
  EXPECT_EQ(session.hint().stage, HintStage::Number);
  EXPECT_EQ(session.hint().step.cell, step.cell);
  EXPECT_EQ(session.board().numberOn(step.cell), 0) << "the second press only shows the number";

  const SessionChange placed = session.step();
  EXPECT_TRUE(placed.board);
  EXPECT_TRUE(placed.hint);
  EXPECT_EQ(placed.outcome, DropOutcome::Placed);
  EXPECT_EQ(session.hint().stage, HintStage::None);
  EXPECT_EQ(session.board().numberOn(step.cell), step.number);
  EXPECT_EQ(session.moves(), 1) << "placed as a move of the player's";
  EXPECT_EQ(store.kept.cells[static_cast<size_t>(step.cell)], step.number) << "and kept as every move is";
  EXPECT_EQ(session.helpUsed().hints, 1) << "one step, one hint, however many presses";
  ASSERT_TRUE(session.undo().board);
  EXPECT_EQ(session.board().numberOn(step.cell), 0);
}

TEST(StepHint, StepsAloneWinTheBoardAndEachCountsOnce) {
  MemoryStore store;
  PlaySession session(fourToFill(), store);
  SessionChange last;
  // Four empty cells at three presses each make 12 presses at most. The bound ends the loop even
  // if no win comes, and stopping at the win keeps its change in `last`.
  for (int press = 0; press < 3 * 4 && !last.won; ++press) last = session.step();
  ASSERT_TRUE(last.won);
  ASSERT_EQ(store.wins.size(), 1u);
  // The first count is hints and the second is views of the solution: four steps shown, no view.
  EXPECT_EQ(store.wins[0].help, (HelpUsed{4, 0}));
  EXPECT_EQ(session.step().hint, false) << "a won board takes no hint";
}

TEST(StepHint, AnyOtherMoveTakesTheHintAway) {
  struct Case {
    const char* what;
    int presses;  // 1: the line or cell, 2: the number too
    // A plain function pointer is enough, since the lambdas below capture nothing and get their
    // session as an argument.
    SessionChange (*move)(PlaySession&);
  };
  const Case cases[] = {
      {"a drop", 1, [](PlaySession& s) { return place(s, 5, 4); }},
      {"a drop with the number on show", 2, [](PlaySession& s) { return place(s, 5, 4); }},
      {"a clear", 2, [](PlaySession& s) { return s.clear(); }},
      {"an undo", 1, [](PlaySession& s) { return s.undo(); }},
      {"a redo", 2, [](PlaySession& s) { return s.redo(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryStore store;
    PlaySession session(fourToFill(), store);
    place(session, 8, 8);
    session.undo();  // something to undo and to redo
    session.redo();
    session.undo();
    // The 8 ends up on the board, so a clear and an undo have something to take off, while cell 4
    // stays empty for the drops of the 5.
    place(session, 8, 8);
    // A redo needs an undone move waiting, so here the 8 comes off once more. The name is compared
    // as a std::string because == on two char pointers would compare addresses.
    if (std::string(c.what) == "a redo") session.undo();
    // One or two presses only: a third would place the number and end the hint by itself, before
    // the move under test.
    for (int p = 0; p < c.presses; ++p) session.step();
    ASSERT_NE(session.hint().stage, HintStage::None);
    const SessionChange change = c.move(session);
    // The move must really change the board, or the hint's going away would not be shown to come
    // from a move.
    ASSERT_TRUE(change.board);
    EXPECT_TRUE(change.hint);
    EXPECT_EQ(session.hint().stage, HintStage::None);
    EXPECT_EQ(session.step().hint, true);
    EXPECT_EQ(session.hint().stage, HintStage::Look) << "the next press starts from the first stage";
  }
}

TEST(StepHint, ADropThatChangesNothingKeepsTheHint) {
  MemoryStore store;
  PlaySession session(fourToFill(), store);
  session.step();
  EXPECT_FALSE(place(session, 5, 0).hint) << "a given cell takes nothing";
  EXPECT_EQ(session.hint().stage, HintStage::Look);
}

TEST(StepHint, AtADeadEndTheHintSaysSoAndTheNextPressUndoesBackToABoardThatCanBeCompleted) {
  MemoryStore store;
  PlaySession session(fourToFill(), store);
  intoADeadEnd(session);
  place(session, 5, 6);  // one move deeper
  EXPECT_FALSE(session.completable());
  const std::vector<int> dead = session.unreachableLines();
  EXPECT_TRUE(holds(dead, session.board().rowLine(1)));
  EXPECT_TRUE(holds(dead, session.board().columnLine(1)));
  // Row 0 is full too, but 2 + 7 + 6 makes 15, so it must not be listed.
  EXPECT_FALSE(holds(dead, session.board().rowLine(0)));

  EXPECT_TRUE(session.step().hint);
  EXPECT_EQ(session.hint().stage, HintStage::DeadEnd);
  EXPECT_EQ(session.helpUsed().hints, 0) << "no step was shown";
  // One press takes back as many moves as needed: without the 5 on cell 6 the board is still dead,
  // without the 4 on cell 4 it can be completed. The 7 stays, so three moves become one.
  const SessionChange back = session.step();
  EXPECT_TRUE(back.board);
  EXPECT_TRUE(back.hint);
  EXPECT_EQ(session.hint().stage, HintStage::None);
  EXPECT_TRUE(session.completable());
  EXPECT_EQ(session.board().cellNumbers(), (Numbers{2, 7, 6, 9, 0, 1, 0, 3, 0})) << "back to the last good board";
  EXPECT_EQ(session.moves(), 1) << "two ordinary undos";
  EXPECT_EQ(store.kept.cells, session.board().cellNumbers());
  ASSERT_TRUE(session.redo().board);
  ASSERT_TRUE(session.redo().board);
  EXPECT_EQ(session.board().numberOn(6), 5) << "redo brings the undone moves back";
  EXPECT_FALSE(session.redo().board);
}

TEST(StepHint, UndoingBackDoesNothingOnABoardThatCanBeCompletedOrWithNothingToUndo) {
  // The store outlives the first session, so the second one starts from the board the first left
  // in it.
  MemoryStore store;
  {
    PlaySession session(fourToFill(), store);
    place(session, 7, 1);
    EXPECT_FALSE(session.undoToCompletable().board);
    EXPECT_EQ(session.moves(), 1);
    // The 7 already stands on cell 1, so it is the 4 that makes the dead end.
    intoADeadEnd(session);
  }
  PlaySession resumed(fourToFill(), store);  // the moves that led here cannot be undone
  resumed.step();
  EXPECT_EQ(resumed.hint().stage, HintStage::DeadEnd);
  EXPECT_FALSE(resumed.step().board);
  EXPECT_EQ(resumed.hint().stage, HintStage::DeadEnd);
  EXPECT_EQ(resumed.board().numberOn(4), 4);
}

TEST(StepHint, WithTheWarningOnAMoveIntoADeadEndShowsItAndOnePressUndoesBack) {
  MemoryStore store;
  PlaySession session(fourToFill(), store);
  session.warnAtDeadEnd(true);
  EXPECT_FALSE(place(session, 7, 1).hint) << "a board that can be completed shows nothing";
  // The move itself brings up the dead end hint, so the next press is already the one that undoes.
  const SessionChange dead = place(session, 4, 4);
  EXPECT_TRUE(dead.hint);
  EXPECT_EQ(session.hint().stage, HintStage::DeadEnd);
  EXPECT_TRUE(session.step().board);
  EXPECT_EQ(session.hint().stage, HintStage::None);
  EXPECT_EQ(session.board().numberOn(4), 0);
  session.warnAtDeadEnd(false);
  EXPECT_FALSE(place(session, 4, 4).hint) << "with the warning off a dead end shows nothing";
}

TEST(StepHint, HelpIsKeptWithTheBoardCarriedOverVisitsHandedToTheWinAndForgottenByARestart) {
  MemoryStore store;
  {
    PlaySession first(fourToFill(), store);
    first.step();
    first.showSolution(true);
    first.showSolution(true);  // still the same view
    first.showSolution(false);
    EXPECT_EQ(store.kept.help, (HelpUsed{1, 1})) << "kept as soon as it is used";
  }
  PlaySession resumed(fourToFill(), store);
  EXPECT_EQ(resumed.helpUsed(), (HelpUsed{1, 1}));
  resumed.step();  // the hint on show is not kept: this is a new one
  resumed.step();
  resumed.step();  // placed
  resumed.step();  // the next step
  // One hint came with the kept board, and the first and fourth presses here each began a new one:
  // 1 + 2 = 3. The presses between them went on with the same step.
  EXPECT_EQ(resumed.helpUsed(), (HelpUsed{3, 1}));
  // These are the four numbers the board starts without. Each one's index in kLoShu is its cell,
  // as 5 is at index 4, and the cell the hint has already filled is skipped.
  for (int number : {7, 5, 4, 8}) {
    const int cell = static_cast<int>(std::find(kLoShu.begin(), kLoShu.end(), number) - kLoShu.begin());
    if (resumed.board().numberOn(cell) == 0) place(resumed, number, cell);
  }
  ASSERT_TRUE(resumed.win());
  EXPECT_EQ(resumed.win()->help, (HelpUsed{3, 1}));
  EXPECT_EQ(resumed.helpUsed(), HelpUsed{}) << "the next play of the board starts without help";

  // An empty board with a move and help already counted, so the restart has counts to forget.
  store.kept = {.cells = {}, .unreadable = false, .playSeconds = 3, .moves = 1, .help = {3, 2}};
  PlaySession again(fourToFill(), store);
  again.restart();
  EXPECT_EQ(again.helpUsed(), HelpUsed{});
  again.showSolution(true);
  EXPECT_EQ(again.helpUsed(), (HelpUsed{0, 1}));
}

TEST(StepHint, NoHintWhileTheSolutionShows) {
  MemoryStore store;
  PlaySession session(fourToFill(), store);
  // The solution stays on show during the press. The board itself has four cells to fill and could
  // give a hint, so the refusal comes from the view.
  session.showSolution(true);
  EXPECT_FALSE(session.step().hint);
  EXPECT_EQ(session.hint().stage, HintStage::None);
}

}  // namespace
