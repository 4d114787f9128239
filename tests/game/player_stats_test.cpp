// The best times file: wins kept figure by figure, the file read back, a missing file, damaged
// files and odd paths kept aside or left alone with one log line, and a failed write.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "game/game.h"
#include "game/game_fixture.h"
#include "game/player_stats.h"

// Found by argument-dependent lookup, so beside the types in the global namespace.
static void PrintTo(const LevelStats& s, std::ostream* os) {
  *os << s.bestTimeMs << " ms, " << s.fewestMoves << " moves";
}
static void PrintTo(const NewBests& n, std::ostream* os) { *os << "time " << n.time << " moves " << n.moves; }

namespace {

namespace fs = std::filesystem;

struct Entry {
  int order, number;
  LevelStats stats;
};

class Stats : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    platform::createFolder(persistent);
  }
  std::string statsPath() const { return persistent + "/stats.xml"; }
  std::string asidePath() const { return statsPath() + ".bad"; }

  PlayerStats loaded() const {
    PlayerStats stats;
    stats.load(statsPath());
    return stats;
  }

  // Every level of every order: the entries given hold exactly these records, the rest none.
  static void expectRecords(const PlayerStats& stats, const std::vector<Entry>& entries) {
    for (int order = 3; order <= 5; ++order) {
      for (int number = 0; number <= levelBound(order) + 1; ++number) {
        std::optional<LevelStats> expected;
        for (const Entry& e : entries) {
          if (e.order == order && e.number == number) expected = e.stats;
        }
        EXPECT_EQ(stats.best(order, number), expected) << "order " << order << " level " << number;
      }
    }
  }
};

TEST_F(Stats, WinsAreReadBackByTheNextRun) {
  const std::vector<Entry> entries = {{3, 1, {65400, 9}},
                                      {3, 8, {0, 0}},
                                      {4, 117, {1, 1}},
                                      {5, 200, {stats_file::kMaxTimeMs, stats_file::kMaxMoves}}};
  {
    PlayerStats stats = loaded();
    for (const Entry& e : entries) {
      stats.recordWin(e.order, e.number, e.stats.bestTimeMs / 1000.0, e.stats.fewestMoves);
    }
  }
  expectRecords(loaded(), entries);
  EXPECT_NE(fixture::readFile(statsPath()).find(
                "<level order=\"3\" number=\"1\" best_time_ms=\"65400\" fewest_moves=\"9\"/>"),
            std::string::npos);
  EXPECT_TRUE(logLines.empty());
}

// Every atomic write puts a new file in place, so an unchanged node means no write.
ino_t fileNode(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

struct WinCase {
  const char* what;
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
    ASSERT_EQ(stats.recordWin(4, 12, 10.0, 20), (NewBests{true, true}));
    const ino_t before = fileNode(statsPath());

    EXPECT_EQ(stats.recordWin(4, 12, c.seconds, c.moves), c.expected);

    EXPECT_EQ(stats.best(4, 12), c.after);
    expectRecords(loaded(), {{4, 12, c.after}});
    if (!c.expected.time && !c.expected.moves) {
      EXPECT_EQ(fileNode(statsPath()), before) << "rewritten without a new best";
    }
  }
}

TEST_F(Stats, AWinOutsideTheStorableRangeIsNotRecorded) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    int order, level;
    double seconds;
    int moves;
  } wins[] = {{2, 1, 5, 5},   {6, 1, 5, 5},      {3, 0, 5, 5},   {3, 9, 5, 5},     {4, 201, 5, 5},
              {3, 1, -1, 5},  {3, 1, nan, 5},    {3, 1, inf, 5}, {3, 1, 360001, 5}, {3, 1, 5, -1},
              {3, 1, 5, stats_file::kMaxMoves + 1}};
  PlayerStats stats = loaded();
  for (const auto& w : wins) {
    EXPECT_EQ(stats.recordWin(w.order, w.level, w.seconds, w.moves), NewBests{})
        << w.order << "/" << w.level << " " << w.seconds << " s " << w.moves << " moves";
  }
  expectRecords(stats, {});
  EXPECT_FALSE(fs::exists(statsPath()));
}

TEST_F(Stats, NoFileMeansNoRecordsAndNothingWrittenBeforeTheFirstWin) {
  PlayerStats stats = loaded();
  expectRecords(stats, {});
  EXPECT_FALSE(fs::exists(statsPath()));
  EXPECT_TRUE(logLines.empty());

  stats.recordWin(5, 3, 42.0, 30);
  expectRecords(loaded(), {{5, 3, {42000, 30}}});
}

struct FileCase {
  const char* what;
  std::string content;
  std::vector<Entry> readable;
  bool damaged;  // kept as stats.xml.bad and rewritten from the readable entries
};

const std::string kGood = R"(<level order="3" number="2" best_time_ms="5000" fewest_moves="7"/>)";
const Entry kGoodEntry{3, 2, {5000, 7}};

const FileCase kFileCases[] = {
    {"no entries", "<stats/>", {}, false},
    {"unknown attributes and elements, spaced values",
     "<?xml version=\"1.0\"?>\n<stats version=\"2\">\n  <note>hi</note>\n"
     "  <level fewest_moves=\" 7\" number=\"2 \" order=\"3\" best_time_ms=\"5000\" stars=\"3\"/>\n</stats>\n",
     {kGoodEntry}, false},
    {"binary garbage", std::string("\x00\xff<stats\x01>\x9c", 11), {}, true},
    {"empty file", "", {}, true},
    {"not well-formed", "<stats>" + kGood, {}, true},
    {"wrong root", "<root>" + kGood + "</root>", {}, true},
    {"time not a number", "<stats>" + kGood + R"(<level order="4" number="1" best_time_ms="fast" fewest_moves="3"/>)"
                          "</stats>",
     {kGoodEntry}, true},
    {"negative time", "<stats>" + kGood + R"(<level order="4" number="1" best_time_ms="-5" fewest_moves="3"/>)"
                      "</stats>",
     {kGoodEntry}, true},
    {"time past the 32-bit range", R"(<stats><level order="4" number="1" best_time_ms="99999999999" )"
                                   R"(fewest_moves="3"/>)" + kGood + "</stats>",
     {kGoodEntry}, true},
    {"absurd moves", "<stats>" + kGood + R"(<level order="4" number="1" best_time_ms="5" fewest_moves="2000000"/>)"
                     "</stats>",
     {kGoodEntry}, true},
    {"fractional moves", "<stats>" + kGood + R"(<level order="4" number="1" best_time_ms="5" fewest_moves="2.5"/>)"
                         "</stats>",
     {kGoodEntry}, true},
    {"level past its order's bound", "<stats>" + kGood +
                                         R"(<level order="3" number="9" best_time_ms="5" fewest_moves="2"/>)"
                                         "</stats>",
     {kGoodEntry}, true},
    {"unknown order", "<stats>" + kGood + R"(<level order="6" number="1" best_time_ms="5" fewest_moves="2"/>)"
                      "</stats>",
     {kGoodEntry}, true},
    {"missing attribute", "<stats>" + kGood + R"(<level order="4" number="1" best_time_ms="5"/>)" "</stats>",
     {kGoodEntry}, true},
    {"level given twice keeps the first", "<stats>" + kGood +
                                              R"(<level order="3" number="2" best_time_ms="1" fewest_moves="1"/>)"
                                              "</stats>",
     {kGoodEntry}, true},
};

TEST_F(Stats, ExistingFilesReadByTheRules) {
  for (const FileCase& c : kFileCases) {
    SCOPED_TRACE(c.what);
    fixture::writeFile(statsPath(), c.content);
    fs::remove(asidePath());
    logLines.clear();

    expectRecords(loaded(), c.readable);

    if (c.damaged) {
      EXPECT_EQ(fixture::readFile(asidePath()), c.content);
      ASSERT_EQ(logLines.size(), 1u);
      EXPECT_NE(logLines[0].find("kept as " + asidePath()), std::string::npos) << logLines[0];
      logLines.clear();
      expectRecords(loaded(), c.readable);  // the rewritten file reads cleanly
      EXPECT_TRUE(logLines.empty());
    } else {
      EXPECT_EQ(fixture::readFile(statsPath()), c.content);  // loading writes nothing back
      EXPECT_FALSE(fs::exists(asidePath()));
      EXPECT_TRUE(logLines.empty());
    }
  }
}

// The cap is on the file's size: a file of exactly the cap is read, one byte more is not.
TEST_F(Stats, AFileAboveTheCapIsMovedAsideUnread) {
  const std::string body = "<stats>" + kGood + "</stats>";
  const std::string atCap = body + std::string(PlayerStats::kMaxFileBytes - body.size(), '\n');
  fixture::writeFile(statsPath(), atCap);
  expectRecords(loaded(), {kGoodEntry});
  EXPECT_TRUE(logLines.empty());

  fixture::writeFile(statsPath(), atCap + "\n");
  PlayerStats stats = loaded();
  expectRecords(stats, {});
  EXPECT_FALSE(fs::exists(statsPath()));
  EXPECT_EQ(fs::file_size(asidePath()), PlayerStats::kMaxFileBytes + 1);
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("moved unread to " + asidePath()), std::string::npos) << logLines[0];

  stats.recordWin(3, 2, 5.0, 7);
  expectRecords(loaded(), {kGoodEntry});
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
    EXPECT_EQ(stats.recordWin(4, 5, 3.0, 4), (NewBests{true, true}));

    EXPECT_EQ(stats.best(4, 5), (LevelStats{3000, 4}));
    EXPECT_EQ(fs::symlink_status(statsPath()).type(), type);
    EXPECT_FALSE(fs::exists(asidePath()));
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("is not a regular file"), std::string::npos) << logLines[0];
  }
}

// Without its copy the damaged file is never replaced; what could be read still counts.
TEST_F(Stats, ADamagedFileThatCannotBeKeptAsideIsLeftAlone) {
  const std::string content = "<stats>" + kGood + R"(<level order="9"/></stats>)";
  fixture::writeFile(statsPath(), content);
  fs::create_directory(asidePath());

  PlayerStats stats = loaded();
  stats.recordWin(5, 1, 1.0, 1);

  expectRecords(stats, {kGoodEntry, {5, 1, {1000, 1}}});
  EXPECT_EQ(fixture::readFile(statsPath()), content);
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("nor kept as " + asidePath()), std::string::npos) << logLines[0];
}

TEST_F(Stats, AFailedWriteIsLoggedOnceAndTheRecordsStay) {
  PlayerStats stats = loaded();
  stats.recordWin(3, 4, 20.0, 10);
  const std::string before = fixture::readFile(statsPath());
  {
    DiskFull full;
    EXPECT_EQ(stats.recordWin(3, 4, 15.0, 12), (NewBests{true, false}));
    EXPECT_EQ(stats.recordWin(3, 5, 40.0, 30), (NewBests{true, true}));
  }
  expectRecords(stats, {{3, 4, {15000, 10}}, {3, 5, {40000, 30}}});
  EXPECT_EQ(fixture::readFile(statsPath()), before);
  EXPECT_EQ(logged("cannot write " + statsPath() + " (").size(), 1u);

  stats.recordWin(4, 1, 1.0, 1);  // the next write puts everything in the file
  expectRecords(loaded(), {{3, 4, {15000, 10}}, {3, 5, {40000, 30}}, {4, 1, {1000, 1}}});
}

TEST_F(Stats, TheGameReadsTheFileOfThePersistentFolder) {
  fixture::writeFile(statsPath(), "<stats>" + kGood + "</stats>");
  Game& game = Game::Instance();
  EXPECT_EQ(game.mStats.best(3, 2), kGoodEntry.stats);

  game.mStats.recordWin(3, 2, 4.0, 8);
  expectRecords(loaded(), {{3, 2, {4000, 7}}});
}

}  // namespace
