// The progress of a board that is no level, played through its session over the files of the
// player's folder: a board left half done comes back in the next run, a damaged kept board is set
// aside and the board opens from its puzzle, and a win lands in the stats file before the kept
// board goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/board_file_progress.h"
#include "game/game_fixture.h"
#include "game/player_stats.h"
#include "game/unkept_progress.h"
#include "session/play_session.h"

namespace {

namespace fs = std::filesystem;
using Numbers = std::vector<int>;

const Numbers kLoShu{2, 7, 6, 9, 5, 1, 4, 3, 8};
// 2 . 6 / 9 . 1 / . 3 .: 7, 5, 4 and 8 belong on cells 1, 4, 6 and 8.
const Numbers kFourToFill{2, 0, 6, 9, 0, 1, 0, 3, 0};

class BoardFiles : public GameDataTest {
 protected:
  // One run of the game: its stats read from the file, a store over the boards folder and a
  // session on the puzzle.
  struct Run {
    PlayerStats stats;
    std::unique_ptr<BoardFileProgress> store;
    std::unique_ptr<PlaySession> session;
  };

  std::unique_ptr<Run> open() const {
    auto run = std::make_unique<Run>();
    run->stats.load(persistent + "/stats.xml", [](int, int) { return std::nullopt; });
    run->store = std::make_unique<BoardFileProgress>(run->stats, boardsFolder(), namedBy);
    run->session = std::make_unique<PlaySession>(puzzle, *run->store);
    return run;
  }
  std::string boardPath() const { return boardsFolder() + "/" + puzzle.identity + ".txt"; }

  static void place(PlaySession& session, int number, int cell) {
    const BoardModel& board = session.board();
    for (int t = 0; t < board.tileCount(); ++t) {
      if (board.tileNumber(t) == number) {
        session.drop(t, DropTarget::cell(cell));
        return;
      }
    }
    ADD_FAILURE() << "no free tile " << number;
  }

  Puzzle puzzle = *Puzzle::of(3, kFourToFill, kLoShu);
  std::string namedBy = persistent + "/boards/new_3_2.txt";
};

TEST_F(BoardFiles, ABoardLeftHalfDoneComesBackWithItsMovesAndTime) {
  {
    auto run = open();
    run->session->tick(0, true);
    place(*run->session, 7, 1);
    place(*run->session, 5, 4);
    run->session->tick(12.5, true);
    run->session->suspend();
  }
  EXPECT_EQ(platform::readTextFile(boardPath(), 1024).value_or(""), "2,7,6,9,5,1,0,3,0\n");
  auto again = open();
  EXPECT_FALSE(again->session->keptBoardRefused());
  EXPECT_EQ(again->session->board().cellNumbers(), (Numbers{2, 7, 6, 9, 5, 1, 0, 3, 0}));
  EXPECT_EQ(again->session->moves(), 2);
  EXPECT_DOUBLE_EQ(again->session->playSeconds(), 12.5);
  EXPECT_TRUE(logged("boards").empty());
}

// Each damaged board is moved aside unread or as read, and the first move writes a good one.
TEST_F(BoardFiles, ADamagedKeptBoardIsSetAsideAndTheBoardOpensFromItsPuzzle) {
  const struct {
    const char* name;
    std::string bytes;
    const char* why;
  } cases[] = {
      {"not numbers", "2,x,6,9,0,1,0,3,0\n", "holds no board"},
      {"too few cells", "2,7,6\n", "holds no board"},
      {"signed numbers", "2,+7,6,9,0,1,0,3,0\n", "holds no board"},
      {"too large", std::string(4096, '1'), "is larger than"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    logLines.clear();
    fs::create_directories(boardsFolder());
    ASSERT_TRUE(platform::writeFileAtomic(boardPath(), c.bytes));
    auto run = open();
    EXPECT_EQ(run->session->board().cellNumbers(), kFourToFill);
    EXPECT_EQ(platform::readFileBytes(boardPath() + ".bad", 8192).value_or(""), c.bytes);
    EXPECT_EQ(logged(c.why).size(), 1u);
    place(*run->session, 7, 1);
    EXPECT_EQ(platform::readTextFile(boardPath(), 1024).value_or(""), "2,7,6,9,0,1,0,3,0\n");
    fs::remove(boardPath() + ".bad");
    fs::remove(boardPath());
  }
  EXPECT_FALSE(progressNotKept());
}

// A kept board that does not fit the puzzle (a given cell changed) is refused by the session and
// rewritten by the next move.
TEST_F(BoardFiles, AKeptBoardOfAnotherPuzzleIsRefusedAndRewritten) {
  fs::create_directories(boardsFolder());
  ASSERT_TRUE(platform::writeFileAtomic(boardPath(), "6,7,2,9,0,1,0,3,0\n"));
  auto run = open();
  EXPECT_TRUE(run->session->keptBoardRefused());
  place(*run->session, 5, 4);
  EXPECT_EQ(platform::readTextFile(boardPath(), 1024).value_or(""), "2,0,6,9,5,1,0,3,0\n");
}

TEST_F(BoardFiles, AWinIsKeptInTheStatsAndTheNextBoardOfItsKindIsFresh) {
  fs::create_directories(boardsFolder());
  ASSERT_TRUE(platform::writeFileAtomic(namedBy, "3ABCDEF\n"));
  {
    auto run = open();
    run->session->tick(0, true);
    place(*run->session, 7, 1);
    place(*run->session, 5, 4);
    place(*run->session, 4, 6);
    run->session->tick(30, true);
    place(*run->session, 8, 8);
    ASSERT_TRUE(run->session->win());
    EXPECT_TRUE(run->session->win()->newBestTime);
  }
  EXPECT_FALSE(platform::fileExists(boardPath()));
  EXPECT_FALSE(platform::fileExists(namedBy));
  auto again = open();
  const std::optional<LevelStats> best = again->stats.best(puzzle.identity);
  ASSERT_TRUE(best);
  EXPECT_EQ(best->bestTimeMs, 30000);
  EXPECT_EQ(best->fewestMoves, 4);
  EXPECT_EQ(again->session->board().cellNumbers(), kFourToFill);
  EXPECT_EQ(again->session->moves(), 0);
}

// A disk that takes nothing: the board plays on from memory and the run says its progress is not
// kept.
TEST_F(BoardFiles, AFailedWriteIsToldAndPlayGoesOn) {
  auto run = open();
  {
    const DiskFull full;
    place(*run->session, 7, 1);
  }
  EXPECT_TRUE(progressNotKept());
  EXPECT_EQ(run->session->board().cellNumbers(), (Numbers{2, 7, 6, 9, 0, 1, 0, 3, 0}));
}

}  // namespace
