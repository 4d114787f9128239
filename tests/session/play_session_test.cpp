// One board played through its session alone: no engine, no catalogue, no files. The store is
// the test's own and remembers every call, so what a move keeps and what a win records are seen
// as the game's files would receive them.
#include "session/play_session.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "memory_store.h"

namespace {

using namespace session_test;

// Places 7, 5 and 4; 8 on cell 8 then wins.
void playAllButTheLast(PlaySession& session) {
  // Each number goes to its own cell in kLoShu, so the board is left as 2 7 6 / 9 5 1 / 4 3 . with
  // 8 the only tile in the panel. It takes three moves, a figure the move counts in the tests
  // below rest on.
  place(session, 7, 1);
  place(session, 5, 4);
  place(session, 4, 6);
}

// The rows run in order on one session, and each starts from the board the row before left, so
// adding, dropping or moving one changes what the later rows must expect.
TEST(PlaySession, EachOperationAnswersWhatItChangedAndKeepsTheBoard) {
  enum class Op { Place, ToPanel, Undo, Redo, Clear };
  struct Case {
    const char* what;
    Op op;
    // Read only where the operation needs them: a move to the panel ignores the cell, and undo,
    // redo and clear ignore both.
    int number, cell;
    DropOutcome outcome;
    bool changed;
    // The running count after the row, not the row's own share: undo takes one off (3 to 2), redo
    // puts it back, and a clear that returns tiles counts as a single move (4 to 5).
    int moves;
    Numbers keptCells;  // empty: kept as the untouched puzzle
  };
  // The third row drops 5 on the cell where 7 lies, and 7 leaves the board: the kept cells then
  // show 5 on cell 1 and no 7. Sending 5 to the panel leaves nothing placed, so the kept list is
  // empty.
  const Case cases[] = {
      {"a panel tile onto an empty cell", Op::Place, 7, 1, DropOutcome::Placed, true, 1, {2, 7, 6, 9, 0, 1, 0, 3, 0}},
      {"a given cell takes nothing", Op::Place, 5, 0, DropOutcome::SprangBack, false, 1, {2, 7, 6, 9, 0, 1, 0, 3, 0}},
      {"onto a placed tile displaces it", Op::Place, 5, 1, DropOutcome::Displaced, true, 2, {2, 5, 6, 9, 0, 1, 0, 3, 0}},
      {"a placed tile to the panel", Op::ToPanel, 5, -1, DropOutcome::ReturnedToPanel, true, 3, {}},
      {"undo takes the move back", Op::Undo, 0, 0, DropOutcome::Moved, true, 2, {2, 5, 6, 9, 0, 1, 0, 3, 0}},
      {"redo makes it again", Op::Redo, 0, 0, DropOutcome::Moved, true, 3, {}},
      {"nothing to redo", Op::Redo, 0, 0, DropOutcome::SprangBack, false, 3, {}},
      {"clear with nothing placed", Op::Clear, 0, 0, DropOutcome::SprangBack, false, 3, {}},
      {"a tile placed again", Op::Place, 4, 6, DropOutcome::Placed, true, 4, {2, 0, 6, 9, 0, 1, 4, 3, 0}},
      {"clear returns every tile", Op::Clear, 0, 0, DropOutcome::ReturnedToPanel, true, 5, {}},
  };
  MemoryStore store;
  PlaySession session(fourToFill(), store);
  int keeps = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SessionChange change;
    switch (c.op) {
      case Op::Place: change = place(session, c.number, c.cell); break;
      // The tile is found by its number among all tile ids, so the lookup works for a placed tile
      // as well as for one in the panel.
      case Op::ToPanel: change = session.drop(tileShowing(session, c.number), DropTarget::panel()); break;
      case Op::Undo: change = session.undo(); break;
      case Op::Redo: change = session.redo(); break;
      case Op::Clear: change = session.clear(); break;
    }
    EXPECT_EQ(change.outcome, c.outcome);
    EXPECT_EQ(change.board, c.changed);
    EXPECT_FALSE(change.won);
    EXPECT_EQ(session.moves(), c.moves);
    if (c.changed) ++keeps;
    EXPECT_EQ(store.keeps, keeps) << "one keep per move that changed the board, none otherwise";
    // A refused move writes nothing, so those rows repeat the cells and the move count of the last
    // row that changed the board.
    EXPECT_EQ(store.kept.cells, c.keptCells);
    EXPECT_EQ(store.kept.moves, c.moves);
  }
}

TEST(PlaySession, TimeCountsWhilePlayedWithTheFocusUntilTheWin) {
  MemoryStore store;
  PlaySession session(fourToFill(), store);
  session.tick(100, true);  // the clock starts
  // A stretch counts by the focus reported at its start: 100 to 103 began with the focus and adds
  // 3, 103 to 160 began without it and adds nothing, 160 to 162 adds 2.
  session.tick(103, false);
  EXPECT_DOUBLE_EQ(session.playSeconds(), 3);
  session.tick(160, true);  // a minute in another window
  EXPECT_DOUBLE_EQ(session.playSeconds(), 3);
  session.tick(162, true);
  EXPECT_DOUBLE_EQ(session.playSeconds(), 5);
  playAllButTheLast(session);
  EXPECT_DOUBLE_EQ(store.kept.playSeconds, 5) << "each move keeps the time with the board";
  ASSERT_TRUE(place(session, 8, 8).won);
  // Had the clock gone on from 162, this tick would add 38 seconds.
  session.tick(200, true);
  EXPECT_DOUBLE_EQ(session.playSeconds(), 5) << "a won board's clock stops";
  ASSERT_EQ(store.wins.size(), 1u);
  EXPECT_DOUBLE_EQ(store.wins[0].seconds, 5);
  EXPECT_EQ(store.wins[0].moves, 4);
}

// The player places three tiles, the game is killed, and the fourth tile wins the next day.
TEST(PlaySession, AResumedBoardCarriesOnItsTimeAndMovesIntoTheWin) {
  // The store outlives both sessions and is all that passes between them. The first is never
  // suspended, so the second finds only what the moves themselves kept.
  MemoryStore store;
  {
    PlaySession first(fourToFill(), store);
    first.tick(0, true);
    first.tick(9, true);
    playAllButTheLast(first);
  }
  ASSERT_EQ(store.kept.moves, 3);
  PlaySession resumed(fourToFill(), store);
  EXPECT_FALSE(resumed.keptBoardRefused());
  EXPECT_EQ(resumed.board().numberOn(6), 4);
  EXPECT_EQ(resumed.moves(), 3);
  EXPECT_DOUBLE_EQ(resumed.playSeconds(), 9);
  EXPECT_FALSE(resumed.board().canUndo()) << "the moves before the restart cannot be taken back";
  // The new session's clock starts afresh: the tick at 50 only sets its starting point, the one at
  // 52 adds 2, and with the 9 seconds kept the win comes to 11.
  resumed.tick(50, true);
  resumed.tick(52, true);
  ASSERT_TRUE(place(resumed, 8, 8).won);
  ASSERT_EQ(store.wins.size(), 1u);
  EXPECT_DOUBLE_EQ(store.wins[0].seconds, 11);
  EXPECT_EQ(store.wins[0].moves, 4);
}

TEST(PlaySession, TheWinIsRecordedOnceAndEndsPlay) {
  MemoryStore store;
  PlaySession session(fourToFill(), store);
  playAllButTheLast(session);
  const int keepsBefore = store.keeps;
  const SessionChange win = place(session, 8, 8);
  EXPECT_TRUE(win.won);
  EXPECT_EQ(win.outcome, DropOutcome::Placed);
  EXPECT_EQ(store.keeps, keepsBefore) << "the winning move is written by the win alone";
  ASSERT_TRUE(session.win());
  EXPECT_EQ(session.win()->moves, 4);
  EXPECT_FALSE(session.acceptsMoves());
  EXPECT_FALSE(session.board().canUndo());
  EXPECT_EQ(session.undo().board, false);
  // Tile 0 is the placed 7, so before the win this drop would have changed the board.
  EXPECT_EQ(session.drop(0, DropTarget::panel()).board, false);
  EXPECT_EQ(session.settle().won, false) << "a won board is not won again";
  // Recording the win emptied the kept progress in the store; a keep from here would put the
  // finished board back.
  session.suspend();
  EXPECT_EQ(store.keeps, keepsBefore);
  EXPECT_EQ(store.wins.size(), 1u);
}

// The win is decided by the sums: another arrangement that reaches the magic sum everywhere
// wins as well (the Lo Shu's mirror image).
TEST(PlaySession, AnyMagicArrangementWins) {
  MemoryStore store;
  PlaySession session(*Puzzle::of(3, Numbers(9, 0), kLoShu), store);
  // Each row of kLoShu reversed. Its rows, columns and diagonals still sum to 15, as in 6 + 7 + 2
  // and 6 + 5 + 4.
  const Numbers mirror{6, 7, 2, 1, 5, 9, 8, 3, 4};
  SessionChange last;
  // With no givens all nine numbers are free tiles, and only the ninth drop fills the board, so
  // the last answer is the one that tells of the win.
  for (int k = 0; k < 9; ++k) last = place(session, mirror[static_cast<size_t>(k)], k);
  EXPECT_TRUE(last.won);
  EXPECT_EQ(store.wins.size(), 1u);
}

TEST(PlaySession, TheSolutionViewRefusesMoves) {
  MemoryStore store;
  PlaySession session(fourToFill(), store);
  session.showSolution(true);
  EXPECT_EQ(place(session, 7, 1).outcome, DropOutcome::SprangBack);
  EXPECT_EQ(session.clear().board, false);
  EXPECT_EQ(store.keeps, 1) << "only the look at the solution, kept as help";
  // The numbers shown by the solution view are not kept as the player's own; the board is still
  // the untouched puzzle.
  EXPECT_TRUE(store.kept.cells.empty());
  session.showSolution(false);
  EXPECT_EQ(place(session, 7, 1).outcome, DropOutcome::Placed);
}

TEST(PlaySession, LeavingKeepsTimeNotYetKeptAndRestartForgetsEverything) {
  MemoryStore store;
  PlaySession session(fourToFill(), store);
  session.suspend();
  EXPECT_EQ(store.keeps, 0) << "nothing played, nothing written";
  session.tick(0, true);
  place(session, 7, 1);
  // The move was kept at 0 seconds, so these 30 are known to the session alone until it is
  // suspended, which makes the second keep.
  session.tick(30, true);
  session.suspend();
  EXPECT_EQ(store.keeps, 2);
  EXPECT_DOUBLE_EQ(store.kept.playSeconds, 30);
  EXPECT_EQ(store.kept.cells, (Numbers{2, 7, 6, 9, 0, 1, 0, 3, 0}));
  session.suspend();
  EXPECT_EQ(store.keeps, 2) << "the same time is not written twice";
  session.restart();
  EXPECT_EQ(store.forgets, 1);
  EXPECT_EQ(session.moves(), 0);
  EXPECT_DOUBLE_EQ(session.playSeconds(), 0);
  EXPECT_EQ(session.board().panel().size(), 4u);
}

TEST(PlaySession, AKeptBoardThatDoesNotFitOpensFromThePuzzleAndKeepsItsFigures) {
  struct Case {
    const char* what;
    Numbers cells;
    bool refused;
  };
  // The givens put 2 on cell 0, so a kept 3 there is refused; 9 on cell 1 is refused because the
  // free tiles are only 7, 5, 4 and 8.
  const Case cases[] = {
      {"nothing kept", {}, false},
      {"a fitting board", {2, 7, 6, 9, 0, 1, 0, 3, 0}, false},
      {"a given cell changed", {3, 7, 6, 9, 0, 1, 0, 3, 0}, true},
      {"a number that is no free tile", {2, 9, 6, 9, 0, 1, 0, 3, 0}, true},
      {"too short", {2, 7, 6}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryStore store;
    store.kept = {.cells = c.cells, .playSeconds = 12, .moves = 5, .help = {}};
    PlaySession session(fourToFill(), store);
    EXPECT_EQ(session.keptBoardRefused(), c.refused);
    if (c.refused) {
      EXPECT_EQ(session.board().panel().size(), 4u);
    }
    // Holds for the refused boards too: the tiles go back to the panel, but the moves and the time
    // spent stay.
    EXPECT_EQ(session.moves(), 5);
    EXPECT_DOUBLE_EQ(session.playSeconds(), 12);
  }
}

// A kept board that is already solved (its win was never recorded) is won as play starts.
TEST(PlaySession, ABoardRestoredSolvedIsWonWhenPlaySettles) {
  MemoryStore store;
  store.kept = {.cells = kLoShu, .playSeconds = 20, .moves = 4, .help = {}};
  PlaySession session(fourToFill(), store);
  const SessionChange change = session.settle();
  EXPECT_TRUE(change.won);
  ASSERT_EQ(store.wins.size(), 1u);
  // Settling is not a move, so the kept count stands.
  EXPECT_EQ(store.wins[0].moves, 4);
}

TEST(PlaySession, NumbersThatMakeNoPuzzleAreRefused) {
  struct Case {
    const char* what;
    int order;
    Numbers givens, solution;
  };
  // Where a list has the right length, the row breaks as little else as it can: with 3 twice in
  // the solution, the givens 2, 6, 9, 1 and 3 still agree with it.
  const Case cases[] = {
      {"nothing to place", 3, kLoShu, kLoShu},
      {"a given that is not the solution's", 3, {2, 0, 7, 9, 0, 1, 0, 3, 0}, kLoShu},
      {"a solution number twice", 3, kFourToFill, {2, 7, 6, 9, 5, 1, 4, 3, 3}},
      {"a short list", 3, {2, 0, 6}, kLoShu},
      {"an order of 2", 2, {0, 0, 0, 0}, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    EXPECT_FALSE(Puzzle::of(c.order, c.givens, c.solution, &why));
    EXPECT_FALSE(why.empty());
    MemoryStore store;
    // Filled in directly, past the checks of Puzzle::of, to show that the session checks the
    // numbers itself instead of relying on how the puzzle was made.
    Puzzle forged{c.order, c.givens, c.solution, "forged"};
    EXPECT_THROW(PlaySession(forged, store), std::invalid_argument);
  }
}

TEST(PuzzleIdentity, FollowsTheNumbersAloneAndIsStable) {
  const Puzzle a = fourToFill();
  EXPECT_EQ(a.identity, fourToFill().identity);
  EXPECT_EQ(a.identity.size(), 16u);
  EXPECT_EQ(a.identity.find_first_not_of("0123456789abcdef"), std::string::npos);
  const Puzzle otherGivens = *Puzzle::of(3, {2, 0, 6, 9, 5, 1, 0, 3, 0}, kLoShu);
  const Puzzle otherSolution = *Puzzle::of(3, Numbers(9, 0), {6, 7, 2, 1, 5, 9, 8, 3, 4});
  // Shares its blank givens with otherSolution and its solution with the first puzzle, so each
  // comparison below differs in one thing: the first in the givens, the second in the solution.
  const Puzzle allBlank = *Puzzle::of(3, Numbers(9, 0), kLoShu);
  EXPECT_NE(a.identity, otherGivens.identity);
  EXPECT_NE(allBlank.identity, otherSolution.identity);
  // Written into the stats file: a change of the hash would move every best time.
  EXPECT_EQ(a.identity, puzzleIdentity(3, kFourToFill, kLoShu));
}

}  // namespace
