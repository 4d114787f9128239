// The stats file: wins kept figure by figure under the puzzle's identity, the figures of boards in
// play kept and forgotten, the older entries named by level number carried over to their
// puzzles, the file read back, a missing file, damaged files and odd paths kept aside or left
// alone with one log line, and a failed write.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>

#include "game/game.h"
#include "game/game_fixture.h"
#include "game/level_puzzle.h"
#include "game/player_stats.h"
#include "game/unkept_progress.h"

// Found by argument-dependent lookup, so beside the types in the global namespace.
static void PrintTo(const LevelStats& s, std::ostream* os) {
  *os << s.bestTimeMs << " ms, " << s.fewestMoves << " moves";
}
static void PrintTo(const PlayFigures& p, std::ostream* os) { *os << p.playMs << " ms, " << p.moves << " moves"; }
static void PrintTo(const NewBests& n, std::ostream* os) { *os << "time " << n.time << " moves " << n.moves; }
static void PrintTo(const StatsRecords& r, std::ostream* os) { *os << "\n" << stats_file::write(r); }

namespace {

namespace fs = std::filesystem;

// Every identity the tests below use, so a record under any other one shows as a fault.
const std::string kA = "0123456789abcdef";
const std::string kB = "fedcba9876543210";
const std::string kC = "00000000000000ff";
const std::string kD = "a0a0a0a0a0a0a0a0";
const std::string kIds[] = {kA, kB, kC, kD};

struct Entry {
  std::string id;
  int order;
  LevelStats stats;
};

// Every atomic write puts a new file in place, so an unchanged node means no write.
ino_t fileNode(const std::string& path) {
  struct stat info {};
  // 0 stands for a path that stat cannot resolve.
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Counts the files put in place under one name in a folder: every atomic write ends with its
// temporary renamed to that name. The kernel queues each rename before the call returns; it merges
// an event with the one before when they are alike, so the temporary's own event (of another name
// each time) is watched too, to keep one write's event apart from the next.
class WritesOf {
 public:
  WritesOf(const std::string& folder, std::string name)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(std::move(name)) {
    EXPECT_GE(inotify_add_watch(fd_, folder.c_str(), IN_MOVE), 0) << folder;
  }
  ~WritesOf() { close(fd_); }
  WritesOf(const WritesOf&) = delete;
  WritesOf& operator=(const WritesOf&) = delete;

  // The writes since the last call.
  int count() const {
    int writes = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* at = buffer; at < buffer + got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        writes += (event->mask & IN_MOVED_TO) && event->len > 0 && name_ == event->name;
        at += sizeof(inotify_event) + event->len;
      }
    }
    return writes;
  }

 private:
  int fd_;
  std::string name_;
};

class Stats : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    // No Game is there to make the folder, and creating a folder or a FIFO at statsPath() needs
    // the parent to exist.
    platform::createFolder(persistent);
  }
  std::string statsPath() const { return persistent + "/stats.xml"; }
  std::string asidePath() const { return statsPath() + ".bad"; }

  // A run whose catalogue gives an identity to the levels of `levelIds` alone.
  PlayerStats loaded() const {
    PlayerStats stats;
    stats.load(statsPath(), [this](int order, int number) -> std::optional<std::string> {
      const auto found = levelIds.find(LevelKey{order, number});
      if (found == levelIds.end()) return std::nullopt;
      return found->second;
    });
    return stats;
  }

  // Every identity of kIds: the entries given hold exactly these records, the rest none.
  static void expectRecords(const PlayerStats& stats, const std::vector<Entry>& entries) {
    for (const std::string& id : kIds) {
      std::optional<LevelStats> expected;
      for (const Entry& e : entries) {
        if (e.id == id) expected = e.stats;
      }
      EXPECT_EQ(stats.best(id), expected) << id;
    }
  }

  // The boards and the boards in play the records hold, seen through `stats`.
  static void expectHolds(const PlayerStats& stats, const StatsRecords& records) {
    for (const std::string& id : kIds) {
      const auto board = records.boards.find(id);
      const auto play = records.playing.find(id);
      EXPECT_EQ(stats.best(id), board == records.boards.end() ? std::nullopt : std::optional(board->second.best)) << id;
      EXPECT_EQ(stats.playing(id), play == records.playing.end() ? std::nullopt : std::optional(play->second.play))
          << id;
    }
  }

  std::map<LevelKey, std::string> levelIds;
};

TEST_F(Stats, WinsAreReadBackByTheNextRun) {
  const std::vector<Entry> entries = {{kA, 3, {65400, 9}},
                                      {kB, 3, {0, 0}},
                                      {kC, 4, {1, 1}},
                                      {kD, 5, {stats_file::kMaxTimeMs, stats_file::kMaxMoves}}};
  {
    PlayerStats stats = loaded();
    for (const Entry& e : entries) {
      stats.recordWin(e.id, e.order, e.stats.bestTimeMs / 1000.0, e.stats.fewestMoves);
    }
  }
  expectRecords(loaded(), entries);
  const std::string file = fixture::readFile(statsPath());
  EXPECT_NE(file.find("<board id=\"0123456789abcdef\" order=\"3\" best_time_ms=\"65400\" fewest_moves=\"9\" wins=\"1\" "
                      "win_time_ms=\"65400\" unhelped_wins=\"1\"/>"),
            std::string::npos)
      << file;
  EXPECT_NE(file.find("<board id=\"00000000000000ff\" order=\"4\" "), std::string::npos) << file;
  EXPECT_TRUE(logLines.empty());
}

// The two figures are judged apart, so a record can mix two wins: 9.0 s in 25 moves after 10 s in
// 20 leaves 9000 ms and 20 moves, with only the time reported as new.
struct WinCase {
  const char* what;
  // Compared after rounding to milliseconds: 9.9996 s is 9999.6 ms, which becomes 10000 and ties,
  // while 9.999 s is 9999 ms and wins.
  double seconds;
  int moves;
  NewBests expected;
  LevelStats after;
};

// After a first win of 10 s in 20 moves.
const WinCase kWinCases[] = {
    {"both better", 8.5, 15, {true, true}, {8500, 15}},
    {"faster in more moves", 9.0, 25, {true, false}, {9000, 20}},
    {"slower in fewer moves", 12.0, 19, {false, true}, {10000, 19}},
    {"both worse", 30.0, 40, {false, false}, {10000, 20}},
    {"a tie is no new best", 10.0, 20, {false, false}, {10000, 20}},
    {"rounds to the same millisecond", 9.9996, 20, {false, false}, {10000, 20}},
    {"one millisecond faster", 9.999, 20, {true, false}, {9999, 20}},
};

TEST_F(Stats, EachFigureKeepsTheBetterOfOldAndNew) {
  for (const WinCase& c : kWinCases) {
    SCOPED_TRACE(c.what);
    fs::remove(statsPath());
    PlayerStats stats = loaded();
    ASSERT_EQ(stats.recordWin(kC, 4, 10.0, 20), (NewBests{true, true}));
    const ino_t before = fileNode(statsPath());

    EXPECT_EQ(stats.recordWin(kC, 4, c.seconds, c.moves), c.expected);

    EXPECT_EQ(stats.best(kC), c.after);
    expectRecords(loaded(), {{kC, 4, c.after}});
    EXPECT_NE(fileNode(statsPath()), before) << "the win is counted even without a new best";
    EXPECT_EQ(loaded().records().boards.at(kC).tally.wins, 2);
  }
}

// Neither a win nor the figures of a board in play are kept outside the storable range.
TEST_F(Stats, FiguresOutsideTheStorableRangeAreNotKept) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    std::string id;
    int order;
    double seconds;
    int moves;
  } figures[] = {{kA, 2, 5, 5},
                 {kA, 6, 5, 5},
                 {"", 3, 5, 5},
                 {"0123456789abcde", 3, 5, 5},
                 {"0123456789abcdef0", 3, 5, 5},
                 {"0123456789ABCDEF", 3, 5, 5},
                 {"0123456789abcdeg", 3, 5, 5},
                 {" 0123456789abcde", 3, 5, 5},
                 {kA, 3, -1, 5},
                 {kA, 3, nan, 5},
                 {kA, 3, inf, 5},
                 {kA, 3, 360001, 5},
                 {kA, 3, 5, -1},
                 {kA, 3, 5, stats_file::kMaxMoves + 1}};
  PlayerStats stats = loaded();
  for (const auto& f : figures) {
    SCOPED_TRACE("\"" + f.id + "\" order " + std::to_string(f.order) + " " + std::to_string(f.seconds) + " s " +
                 std::to_string(f.moves) + " moves");
    EXPECT_EQ(stats.recordWin(f.id, f.order, f.seconds, f.moves), NewBests{});
    stats.keepPlaying(f.id, f.order, f.seconds, f.moves);
    EXPECT_EQ(stats.playing(f.id), std::nullopt);
  }
  expectHolds(stats, {});
  EXPECT_FALSE(fs::exists(statsPath()));
}

TEST_F(Stats, NoFileMeansNoRecordsAndNothingWrittenBeforeTheFirstWin) {
  PlayerStats stats = loaded();
  expectHolds(stats, {});
  EXPECT_FALSE(fs::exists(statsPath()));
  EXPECT_TRUE(logLines.empty());

  stats.recordWin(kD, 5, 42.0, 30);
  expectRecords(loaded(), {{kD, 5, {42000, 30}}});
}

// A board's figures so far are replaced by each later call and read back by the next run; the same
// figures again write nothing.
TEST_F(Stats, TheFiguresOfABoardInPlayAreKeptForTheNextRun) {
  PlayerStats stats = loaded();
  stats.keepPlaying(kA, 4, 12.3454, 7);
  stats.keepPlaying(kB, 3, 2.0, 1);
  stats.keepPlaying(kA, 4, 14.0, 9);
  EXPECT_EQ(stats.playing(kA), (PlayFigures{14000, 9}));
  const ino_t before = fileNode(statsPath());
  stats.keepPlaying(kA, 4, 14.0004, 9);
  EXPECT_EQ(fileNode(statsPath()), before) << "rewritten with the same figures";

  expectHolds(loaded(), {{}, {{kA, {4, {14000, 9}}}, {kB, {3, {2000, 1}}}}, {}});
  const std::string file = fixture::readFile(statsPath());
  EXPECT_NE(file.find("<playing id=\"0123456789abcdef\" order=\"4\" play_ms=\"14000\" moves=\"9\"/>"),
            std::string::npos)
      << file;
  EXPECT_TRUE(logLines.empty());
}

// The mark goes with the best time: set by a best made with help, cleared by a better one without.
TEST_F(Stats, ABestTimeMadeWithHelpIsMarkedAndTheHelpOfABoardInPlayIsKept) {
  PlayerStats stats = loaded();
  stats.keepPlaying(kA, 4, 3.0, 2, {2, 1});
  EXPECT_EQ(stats.playing(kA), (PlayFigures{3000, 2, 2, 1}));
  struct Case {
    double seconds;
    bool helped;
    bool markedAfter;
  };
  const Case cases[] = {{20.0, true, true}, {25.0, false, true}, {15.0, false, false}, {16.0, true, false},
                        {10.0, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    stats.recordWin(kA, 4, c.seconds, 9, c.helped);
    EXPECT_EQ(stats.best(kA)->bestTimeHelped, c.markedAfter);
    EXPECT_EQ(loaded().best(kA)->bestTimeHelped, c.markedAfter) << "read back";
  }
  EXPECT_NE(fixture::readFile(statsPath()).find(" best_time_ms=\"10000\" fewest_moves=\"9\" best_time_helped=\"1\" "
                                                "wins=\"5\""),
            std::string::npos);
  EXPECT_EQ(stats.playing(kA), std::nullopt);
}

TEST_F(Stats, ForgettingABoardInPlayRewritesOnlyWhenItHadFigures) {
  PlayerStats stats = loaded();
  stats.keepPlaying(kA, 3, 5.0, 2);
  stats.recordWin(kB, 3, 9.0, 4);
  const ino_t before = fileNode(statsPath());
  stats.forgetPlaying(kB);
  stats.forgetPlaying(kC);
  EXPECT_EQ(fileNode(statsPath()), before) << "rewritten for a board with no figures in play";

  stats.forgetPlaying(kA);
  EXPECT_EQ(stats.playing(kA), std::nullopt);
  expectHolds(loaded(), {{{kB, {3, {9000, 4}}}}, {}, {}});
}

struct PlayedWinCase {
  const char* what;
  double seconds;
  int moves;
  NewBests expected;
};

// Board A is in play (and was won before in 10 s with 20 moves), board B in play too. Either way
// the win forgets A's figures in play, in one write, and B's stay.
const PlayedWinCase kPlayedWinCases[] = {
    {"a new best", 8.0, 15, {true, true}},
    {"no new best", 30.0, 40, {false, false}},
    {"a time out of range", -1.0, 40, {false, false}},
};

TEST_F(Stats, AWinForgetsTheBoardsFiguresInPlayInTheSameWrite) {
  for (const PlayedWinCase& c : kPlayedWinCases) {
    SCOPED_TRACE(c.what);
    fs::remove(statsPath());
    logLines.clear();
    PlayerStats stats = loaded();
    stats.recordWin(kA, 3, 10.0, 20);
    stats.keepPlaying(kA, 3, 4.0, 3);
    stats.keepPlaying(kB, 4, 6.0, 5);
    const WritesOf writes(persistent, PlayerStats::kFileName);

    EXPECT_EQ(stats.recordWin(kA, 3, c.seconds, c.moves), c.expected);

    EXPECT_EQ(writes.count(), 1);
    const LevelStats best = c.expected.time ? LevelStats{8000, 15} : LevelStats{10000, 20};
    expectHolds(loaded(), {{{kA, {3, best}}}, {{kB, {4, {6000, 5}}}}, {}});
  }
}

struct FileCase {
  const char* what;
  std::string content;
  StatsRecords readable;
  bool damaged;  // kept as stats.xml.bad and rewritten from the readable entries
};

const std::string kGood = R"(<board id="0123456789abcdef" order="3" best_time_ms="5000" fewest_moves="7"/>)";
const std::map<std::string, BoardBest> kGoodBoard{{kA, {3, {5000, 7}}}};
const StatsRecords kGoodOnly{kGoodBoard, {}, {}};

std::string statsOf(const std::string& entries) { return "<stats>" + kGood + entries + "</stats>"; }

const FileCase kFileCases[] = {
    {"no entries", "<stats/>", {}, false},
    {"unknown attributes and elements, spaced values",
     "<?xml version=\"1.0\"?>\n<stats version=\"2\">\n  <note>hi</note>\n"
     "  <board fewest_moves=\" 7\" order=\"3 \" id=\"0123456789abcdef\" best_time_ms=\"5000\" stars=\"3\"/>\n"
     "</stats>\n",
     kGoodOnly, false},
    {"every kind of entry",
     statsOf(R"(<playing id="0123456789abcdef" order="3" play_ms="1200" moves="4"/>)"
             R"(<playing id="fedcba9876543210" order="5" play_ms="360000000" moves="1000000"/>)"
             R"(<level order="4" number="200" best_time_ms="0" fewest_moves="0"/>)"),
     {kGoodBoard, {{kA, {3, {1200, 4}}}, {kB, {5, {stats_file::kMaxTimeMs, stats_file::kMaxMoves}}}}, {{{4, 200}, {0, 0}}}},
     false},
    {"help used: a best time made with it and the help of a board in play",
     R"(<stats><board id="0123456789abcdef" order="3" best_time_ms="5000" fewest_moves="7" best_time_helped="1"/>)"
     R"(<playing id="fedcba9876543210" order="4" play_ms="90" moves="3" hints="2" solution_views="1"/></stats>)",
     {{{kA, {3, {5000, 7, true}}}}, {{kB, {4, {90, 3, 2, 1}}}}, {}},
     false},
    {"help marked out of range",
     statsOf(R"(<board id="fedcba9876543210" order="4" best_time_ms="5" fewest_moves="2" best_time_helped="2"/>)"
             R"(<playing id="00000000000000ff" order="4" play_ms="5" moves="1" hints="-1"/>)"),
     kGoodOnly, true},
    {"every win counted: how many, their time and those without help",
     R"(<stats><board id="0123456789abcdef" order="3" best_time_ms="5000" fewest_moves="7" wins="4" )"
     R"(win_time_ms="31000" unhelped_wins="3"/></stats>)",
     {{{kA, {3, {5000, 7}, {4, 31000, 3}}}}, {}, {}}, false},
    {"wins counted beyond what they can hold",
     statsOf(R"(<board id="fedcba9876543210" order="4" best_time_ms="5" fewest_moves="2" wins="1" unhelped_wins="2"/>)"
             R"(<board id="00000000000000ff" order="4" best_time_ms="5" fewest_moves="2" win_time_ms="5"/>)"
             R"(<board id="a0a0a0a0a0a0a0a0" order="4" best_time_ms="5" fewest_moves="2" wins="1000001"/>)"
             R"(<board id="a0a0a0a0a0a0a0a1" order="4" best_time_ms="5" fewest_moves="2" wins="1" )"
             R"(win_time_ms="360000001"/>)"),
     kGoodOnly, true},
    {"binary garbage", std::string("\x00\xff<stats\x01>\x9c", 11), {}, true},
    {"empty file", "", {}, true},
    {"not well-formed", "<stats>" + kGood, {}, true},
    {"wrong root", "<root>" + kGood + "</root>", {}, true},
    {"time not a number", statsOf(R"(<board id="fedcba9876543210" order="4" best_time_ms="fast" fewest_moves="3"/>)"),
     kGoodOnly, true},
    {"negative time", statsOf(R"(<board id="fedcba9876543210" order="4" best_time_ms="-5" fewest_moves="3"/>)"),
     kGoodOnly, true},
    {"time past the 32-bit range",
     R"(<stats><board id="fedcba9876543210" order="4" best_time_ms="99999999999" fewest_moves="3"/>)" + kGood +
         "</stats>",
     kGoodOnly, true},
    {"absurd moves", statsOf(R"(<board id="fedcba9876543210" order="4" best_time_ms="5" fewest_moves="2000000"/>)"),
     kGoodOnly, true},
    {"fractional moves", statsOf(R"(<board id="fedcba9876543210" order="4" best_time_ms="5" fewest_moves="2.5"/>)"),
     kGoodOnly, true},
    {"unknown order", statsOf(R"(<board id="fedcba9876543210" order="6" best_time_ms="5" fewest_moves="2"/>)"),
     kGoodOnly, true},
    {"missing attribute", statsOf(R"(<board id="fedcba9876543210" order="4" best_time_ms="5"/>)"), kGoodOnly, true},
    {"missing id", statsOf(R"(<board order="4" best_time_ms="5" fewest_moves="2"/>)"), kGoodOnly, true},
    {"id in capitals", statsOf(R"(<board id="FEDCBA9876543210" order="4" best_time_ms="5" fewest_moves="2"/>)"),
     kGoodOnly, true},
    {"id one digit short", statsOf(R"(<board id="fedcba987654321" order="4" best_time_ms="5" fewest_moves="2"/>)"),
     kGoodOnly, true},
    {"spaced id", statsOf(R"(<board id="fedcba9876543210 " order="4" best_time_ms="5" fewest_moves="2"/>)"),
     kGoodOnly, true},
    {"board given twice keeps the first",
     statsOf(R"(<board id="0123456789abcdef" order="3" best_time_ms="1" fewest_moves="1"/>)"), kGoodOnly, true},
    {"play time past the bound",
     statsOf(R"(<playing id="fedcba9876543210" order="4" play_ms="360000001" moves="3"/>)"), kGoodOnly, true},
    {"play without moves", statsOf(R"(<playing id="fedcba9876543210" order="4" play_ms="5"/>)"), kGoodOnly, true},
    {"play of a bad id", statsOf(R"(<playing id="xyz" order="4" play_ms="5" moves="1"/>)"), kGoodOnly, true},
    {"board in play given twice keeps the first",
     statsOf(R"(<playing id="fedcba9876543210" order="4" play_ms="5" moves="1"/>)"
             R"(<playing id="fedcba9876543210" order="4" play_ms="9" moves="2"/>)"),
     {kGoodBoard, {{kB, {4, {5, 1}}}}, {}}, true},
    {"level past its order's bound", statsOf(R"(<level order="3" number="9" best_time_ms="5" fewest_moves="2"/>)"),
     kGoodOnly, true},
    {"level of an unknown order", statsOf(R"(<level order="6" number="1" best_time_ms="5" fewest_moves="2"/>)"),
     kGoodOnly, true},
    {"level given twice keeps the first",
     statsOf(R"(<level order="3" number="2" best_time_ms="5" fewest_moves="2"/>)"
             R"(<level order="3" number="2" best_time_ms="1" fewest_moves="1"/>)"),
     {kGoodBoard, {}, {{{3, 2}, {5, 2}}}}, true},
    {"daily boards won, on their day and later",
     statsOf(R"(<daily date="2027-01-03" order="3" on_the_day="1"/><daily date="2026-12-31" order="5"/>)"),
     {kGoodBoard, {}, {}, {{{{2027, 1, 3}, 3}, {true}}, {{{2026, 12, 31}, 5}, {false}}}}, false},
    {"daily entries with a bad date, order or mark, or given twice",
     statsOf(R"(<daily date="2027-02-29" order="3"/><daily date="27-01-03" order="3"/><daily order="3"/>)"
             R"(<daily date="2027-01-03" order="6"/><daily date="2027-01-03" order="4" on_the_day="2"/>)"
             R"(<daily date="2027-01-04" order="4"/><daily date="2027-01-04" order="4" on_the_day="1"/>)"),
     {kGoodBoard, {}, {}, {{{{2027, 1, 4}, 4}, {false}}}}, true},
};

TEST_F(Stats, ExistingFilesReadByTheRules) {
  for (const FileCase& c : kFileCases) {
    SCOPED_TRACE(c.what);
    fixture::writeFile(statsPath(), c.content);
    fs::remove(asidePath());
    logLines.clear();

    EXPECT_EQ(stats_file::read(c.content).records, c.readable);
    expectHolds(loaded(), c.readable);

    if (c.damaged) {
      EXPECT_EQ(fixture::readFile(asidePath()), c.content);
      ASSERT_EQ(logLines.size(), 1u);
      EXPECT_NE(logLines[0].find("kept as " + asidePath()), std::string::npos) << logLines[0];
      logLines.clear();
      expectHolds(loaded(), c.readable);
      const stats_file::Reading rewritten = stats_file::read(fixture::readFile(statsPath()));
      EXPECT_EQ(rewritten.faults, "") << "the rewritten file reads cleanly";
      EXPECT_EQ(rewritten.records, c.readable);
      EXPECT_TRUE(logLines.empty());
    } else {
      EXPECT_EQ(fixture::readFile(statsPath()), c.content);  // loading writes nothing back
      EXPECT_FALSE(fs::exists(asidePath()));
      EXPECT_TRUE(logLines.empty());
    }
  }
}

// Every win of a board counted in its tally, with or without help, and written with it; a board
// written before wins were counted starts from its best as its one win; a tally at the file's
// bound counts no more, while the best still improves.
TEST_F(Stats, EveryWinIsCountedInTheBoardsTally) {
  struct Win {
    double seconds;
    bool helped;
  };
  struct Case {
    const char* what;
    std::string before;  // the file's board entry; none for a new board
    std::vector<Win> wins;
    WinTally after;
    std::int32_t bestAfter;
  };
  const std::string older = R"(<board id="0123456789abcdef" order="3" best_time_ms="50000" fewest_moves="9"/>)";
  const std::string helpedOlder =
      R"(<board id="0123456789abcdef" order="3" best_time_ms="50000" fewest_moves="9" best_time_helped="1"/>)";
  const std::string atTheBound = R"(<board id="0123456789abcdef" order="3" best_time_ms="50000" fewest_moves="9" )"
                                 R"(wins="1000000" win_time_ms="60000000" unhelped_wins="7"/>)";
  const std::string nearTheTimeBound =
      R"(<board id="0123456789abcdef" order="3" best_time_ms="50000" fewest_moves="9" wins="10" )"
      R"(win_time_ms="2147480000" unhelped_wins="7"/>)";
  const Case cases[] = {
      {"a new board", "", {{20, false}, {30, true}, {10, true}}, {3, 60000, 1}, 10000},
      {"a board written before wins were counted", older, {{60, true}}, {2, 110000, 1}, 50000},
      {"one whose older best had help", helpedOlder, {{60, true}}, {2, 110000, 0}, 50000},
      {"a tally of as many wins as the file holds", atTheBound, {{40, false}}, {1000000, 60000000, 7}, 40000},
      {"a tally of nearly the longest time", nearTheTimeBound, {{3, false}, {4, false}}, {11, 2147483000, 8}, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fixture::writeFile(statsPath(), "<stats>" + c.before + "</stats>");
    PlayerStats stats = loaded();
    for (const Win& win : c.wins) stats.recordWin(kA, 3, win.seconds, 9, win.helped);
    const StatsRecords kept = loaded().records();
    ASSERT_EQ(kept.boards.count(kA), 1u);
    EXPECT_EQ(kept.boards.at(kA).tally, c.after) << fixture::readFile(statsPath());
    EXPECT_EQ(kept.boards.at(kA).best.bestTimeMs, c.bestAfter);
  }
}

struct CarryCase {
  const char* what;
  std::string content;
  StatsRecords after;
  bool rewritten;  // in the new form, with what `after` holds
};

// The levels the catalogue gives identities to: level 1 and level 3 of order 3 are one puzzle,
// level 4 of order 4 another; every other level is missing or cannot be played.
const std::map<LevelKey, std::string> kCatalogueIds{{{3, 1}, kA}, {{3, 3}, kA}, {{4, 4}, kB}};

const CarryCase kCarryCases[] = {
    {"an older entry goes to its level's puzzle",
     R"(<stats><level order="4" number="4" best_time_ms="5000" fewest_moves="7"/></stats>)",
     {{{kB, {4, {5000, 7}}}}, {}, {}}, true},
    {"an older entry of a level without a puzzle stays as it is",
     R"(<stats><level order="3" number="2" best_time_ms="5000" fewest_moves="7"/></stats>)",
     {{}, {}, {{{3, 2}, {5000, 7}}}}, false},
    {"an older and a newer entry of one puzzle keep the better figures",
     R"(<stats><board id="0123456789abcdef" order="3" best_time_ms="4000" fewest_moves="9"/>)"
     R"(<level order="3" number="1" best_time_ms="5000" fewest_moves="7"/></stats>)",
     {{{kA, {3, {4000, 7}, {2, 9000, 2}}}}, {}, {}}, true},
    {"two levels of one puzzle keep the better figures",
     R"(<stats><level order="3" number="1" best_time_ms="5000" fewest_moves="9"/>)"
     R"(<level order="3" number="3" best_time_ms="6000" fewest_moves="7"/></stats>)",
     {{{kA, {3, {5000, 7}, {2, 11000, 2}}}}, {}, {}}, true},
    {"carried, kept and in play side by side",
     R"(<stats><playing id="00000000000000ff" order="5" play_ms="300" moves="2"/>)"
     R"(<level order="5" number="4" best_time_ms="8000" fewest_moves="30"/>)"
     R"(<level order="4" number="4" best_time_ms="5000" fewest_moves="7"/></stats>)",
     {{{kB, {4, {5000, 7}}}}, {{kC, {5, {300, 2}}}}, {{{5, 4}, {8000, 30}}}}, true},
};

// Carried over once: the second run finds the new form and writes nothing.
TEST_F(Stats, OlderEntriesAreCarriedOverToTheirPuzzlesOnce) {
  levelIds = kCatalogueIds;
  for (const CarryCase& c : kCarryCases) {
    SCOPED_TRACE(c.what);
    fixture::writeFile(statsPath(), c.content);

    expectHolds(loaded(), c.after);

    const std::string file = fixture::readFile(statsPath());
    EXPECT_EQ(file, c.rewritten ? stats_file::write(c.after) : c.content);
    const ino_t node = fileNode(statsPath());
    expectHolds(loaded(), c.after);
    EXPECT_EQ(fileNode(statsPath()), node) << "rewritten by the second run";
    EXPECT_EQ(fixture::readFile(statsPath()), file);
    EXPECT_FALSE(fs::exists(asidePath()));
    EXPECT_TRUE(logLines.empty());
  }
}

// Many entries carried over make one write, and so does a damaged file's rewrite with them.
TEST_F(Stats, CarryingOverWritesTheFileOnce) {
  levelIds = kCatalogueIds;
  const std::string older = R"(<level order="3" number="1" best_time_ms="5000" fewest_moves="9"/>)"
                            R"(<level order="3" number="3" best_time_ms="6000" fewest_moves="7"/>)"
                            R"(<level order="4" number="4" best_time_ms="7000" fewest_moves="8"/>)";
  const StatsRecords carried{{{kA, {3, {5000, 7}, {2, 11000, 2}}}, {kB, {4, {7000, 8}}}}, {}, {}};
  const WritesOf writes(persistent, PlayerStats::kFileName);
  fixture::writeFile(statsPath(), "<stats>" + older + "</stats>");
  expectHolds(loaded(), carried);
  EXPECT_EQ(writes.count(), 1);

  const std::string damaged = "<stats>" + older + R"(<level order="3" number="2" best_time_ms="x"/></stats>)";
  fixture::writeFile(statsPath(), damaged);
  expectHolds(loaded(), carried);
  EXPECT_EQ(writes.count(), 1);
  EXPECT_EQ(fixture::readFile(asidePath()), damaged) << "the older entries are kept in the copy";
  EXPECT_EQ(fixture::readFile(statsPath()), stats_file::write(carried));
  EXPECT_EQ(logLines.size(), 1u);
}

// The cap is on the file's size: a file of exactly the cap is read, one byte more is not.
TEST_F(Stats, AFileAboveTheCapIsMovedAsideUnread) {
  const std::string body = "<stats>" + kGood + "</stats>";
  const std::string atCap = body + std::string(PlayerStats::kMaxFileBytes - body.size(), '\n');
  fixture::writeFile(statsPath(), atCap);
  expectRecords(loaded(), {{kA, 3, {5000, 7}}});
  EXPECT_TRUE(logLines.empty());

  fixture::writeFile(statsPath(), atCap + "\n");
  PlayerStats stats = loaded();
  expectRecords(stats, {});
  EXPECT_FALSE(fs::exists(statsPath()));
  EXPECT_EQ(fs::file_size(asidePath()), PlayerStats::kMaxFileBytes + 1);
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("moved unread to " + asidePath()), std::string::npos) << logLines[0];

  stats.recordWin(kA, 3, 5.0, 7);
  expectRecords(loaded(), {{kA, 3, {5000, 7}}});
}

// What is not a regular file is not ours to replace: the records live for this run only.
TEST_F(Stats, APathThatIsNoRegularFileIsLeftAlone) {
  const std::pair<const char*, std::function<void()>> odd[] = {
      {"folder", [&] { fs::create_directory(statsPath()); }},
      {"FIFO", [&] { ASSERT_EQ(mkfifo(statsPath().c_str(), 0600), 0); }},
  };
  for (const auto& [what, make] : odd) {
    SCOPED_TRACE(what);
    fs::remove_all(statsPath());
    make();
    const fs::file_type type = fs::symlink_status(statsPath()).type();
    logLines.clear();

    PlayerStats stats = loaded();
    EXPECT_EQ(stats.recordWin(kB, 4, 3.0, 4), (NewBests{true, true}));
    stats.keepPlaying(kC, 4, 1.0, 1);

    EXPECT_EQ(stats.best(kB), (LevelStats{3000, 4}));
    EXPECT_EQ(stats.playing(kC), (PlayFigures{1000, 1}));
    EXPECT_EQ(fs::symlink_status(statsPath()).type(), type);
    EXPECT_FALSE(fs::exists(asidePath()));
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("is not a regular file"), std::string::npos) << logLines[0];
  }
}

// Without its copy the damaged file is never replaced, not even to carry its older entries over;
// what could be read still counts.
TEST_F(Stats, ADamagedFileThatCannotBeKeptAsideIsLeftAlone) {
  levelIds = kCatalogueIds;
  const std::string content =
      "<stats>" + kGood + R"(<level order="4" number="4" best_time_ms="2000" fewest_moves="3"/><level order="9"/></stats>)";
  fixture::writeFile(statsPath(), content);
  fs::create_directory(asidePath());
  for (int k = 2; k <= platform::kMaxKeptCopies; ++k) fixture::writeFile(platform::keptCopyName(statsPath(), k), "copy");

  PlayerStats stats = loaded();
  stats.recordWin(kD, 5, 1.0, 1);

  expectRecords(stats, {{kA, 3, {5000, 7}}, {kB, 4, {2000, 3}}, {kD, 5, {1000, 1}}});
  EXPECT_EQ(fixture::readFile(statsPath()), content);
  EXPECT_TRUE(fs::is_directory(asidePath()));
  EXPECT_EQ(fixture::readFile(platform::keptCopyName(statsPath(), 10)), "copy");
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("nor kept aside (every name from " + asidePath() + " to " + asidePath() +
                             ".10 holds an earlier copy); left as it is"),
            std::string::npos)
      << logLines[0];
  EXPECT_TRUE(progressNotKept());
}

// A second damaged file never replaces the copy of the first: it is kept under the next name.
TEST_F(Stats, ASecondDamagedFileKeepsTheFirstCopy) {
  const std::string first = "<stats>" + kGood + "<board/></stats>", second = "<stats><level/></stats>";
  fixture::writeFile(statsPath(), first);
  loaded();
  fixture::writeFile(statsPath(), second);
  loaded();
  EXPECT_EQ(fixture::readFile(asidePath()), first);
  EXPECT_EQ(fixture::readFile(asidePath() + ".2"), second);
  EXPECT_EQ(logged("kept as " + asidePath() + ".2,").size(), 1u);
}

// The game writes only regular files: what a link names is read, and neither it nor the link is
// written; one line says so.
TEST_F(Stats, ALinkIsReadThroughAndNeverWrittenOver) {
  const std::string elsewhere = root.path() + "/elsewhere.xml", content = "<stats>" + kGood + "</stats>";
  fixture::writeFile(elsewhere, content);
  fs::create_symlink(elsewhere, statsPath());

  PlayerStats stats = loaded();
  stats.recordWin(kB, 4, 3.0, 4);

  expectRecords(stats, {{kA, 3, {5000, 7}}, {kB, 4, {3000, 4}}});
  EXPECT_EQ(fixture::readFile(elsewhere), content);
  EXPECT_TRUE(fs::is_symlink(statsPath()));
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_EQ(logLines[0], statsPath() + " is a symbolic link, which the game reads through and never writes over; "
                                       "left as it is, the best times are kept for this run only");
  EXPECT_TRUE(progressNotKept());
}

TEST_F(Stats, AFailedWriteIsLoggedOnceAndTheRecordsStay) {
  PlayerStats stats = loaded();
  stats.recordWin(kA, 3, 20.0, 10);
  const std::string before = fixture::readFile(statsPath());
  {
    DiskFull full;
    EXPECT_EQ(stats.recordWin(kA, 3, 15.0, 12), (NewBests{true, false}));
    EXPECT_EQ(stats.recordWin(kB, 3, 40.0, 30), (NewBests{true, true}));
  }
  expectRecords(stats, {{kA, 3, {15000, 10}}, {kB, 3, {40000, 30}}});
  EXPECT_EQ(fixture::readFile(statsPath()), before);
  EXPECT_EQ(logged("cannot write " + statsPath() + " (").size(), 1u);

  stats.recordWin(kC, 4, 1.0, 1);  // the next write puts everything in the file
  expectRecords(loaded(), {{kA, 3, {15000, 10}}, {kB, 3, {40000, 30}}, {kC, 4, {1000, 1}}});
}

TEST_F(Stats, TheGameReadsTheFileOfThePersistentFolder) {
  fixture::writeFile(statsPath(), "<stats>" + kGood + "</stats>");
  Game& game = Game::Instance();
  EXPECT_EQ(game.mStats.best(kA), (LevelStats{5000, 7}));

  game.mStats.recordWin(kA, 3, 4.0, 8);
  expectRecords(loaded(), {{kA, 3, {4000, 7}}});
}

// Levels 1 to 3 of order 3, each its own puzzle, in the catalogue of a game started on them.
class StatsOfTheCatalogue : public Stats {
 protected:
  void SetUp() override {
    Stats::SetUp();
    seeds = fixture::seedFiles(3, 9);
    fixture::writePack(shipped + "/ms3", seeds);
  }
  // Level n's file holds the seed of level `seed`.
  void putLevel(int n, int seed) const { fixture::writeFile(levelPath(3, n), seeds[seed - 1].second); }
  static std::string identityOfLevel(int n) {
    const Level* level = Game::Instance().getLevel(n, 3);
    const std::optional<Puzzle> puzzle = level ? puzzleOfLevel(*level, 3) : std::nullopt;
    return puzzle ? puzzle->identity : "<no puzzle>";
  }

  fixture::PackFiles seeds;
};

// The player's best of level 1, still in the older form, goes to level 1's puzzle; the level
// editor then swaps levels 1 and 2, and the best is level 2's. The best of a level the catalogue
// has no longer stays in the file as it was.
TEST_F(StatsOfTheCatalogue, ABestStaysWithItsPuzzleWhenTheLevelsAreReordered) {
  for (int n = 1; n <= 3; ++n) putLevel(n, n);
  const std::string missing = R"(<level order="3" number="7" best_time_ms="1000" fewest_moves="2"/>)";
  fixture::writeFile(statsPath(), R"(<stats><level order="3" number="1" best_time_ms="65400" fewest_moves="9"/>)" +
                                      missing + "</stats>");
  const std::string first = identityOfLevel(1);
  EXPECT_EQ(Game::Instance().mStats.best(first), (LevelStats{65400, 9}));
  Game::Instance().mStats.keepPlaying(identityOfLevel(3), 3, 30.0, 6);
  const std::string file = fixture::readFile(statsPath());
  EXPECT_NE(file.find("<board id=\"" + first + "\" order=\"3\" best_time_ms=\"65400\" fewest_moves=\"9\"/>"),
            std::string::npos)
      << file;
  EXPECT_NE(file.find(missing), std::string::npos) << file;
  platform::endRun();

  putLevel(1, 2);
  putLevel(2, 1);
  const Game& game = Game::Instance();
  EXPECT_EQ(identityOfLevel(2), first);
  EXPECT_EQ(game.mStats.best(identityOfLevel(2)), (LevelStats{65400, 9}));
  EXPECT_EQ(game.mStats.best(identityOfLevel(1)), std::nullopt);
  EXPECT_EQ(game.mStats.playing(identityOfLevel(3)), (PlayFigures{30000, 6}));
  EXPECT_EQ(fixture::readFile(statsPath()), file) << "nothing left to carry over";
  EXPECT_TRUE(logLines.empty());
}

// A level with nothing to place cannot be played, so it has no puzzle to carry its best over to.
TEST_F(StatsOfTheCatalogue, TheBestOfALevelThatCannotBePlayedStaysInTheOlderForm) {
  putLevel(1, 1);
  fixture::writeFile(levelPath(3, 2), fixture::levelText(fixture::numberList(9), fixture::numberList(9), "1", "0"));
  putLevel(3, 3);
  const std::string content = R"(<stats><level order="3" number="2" best_time_ms="3000" fewest_moves="4"/></stats>)";
  fixture::writeFile(statsPath(), content);

  Game::Instance();
  EXPECT_EQ(fixture::readFile(statsPath()), content);
  EXPECT_TRUE(logged("stats.xml").empty());
}

}  // namespace
