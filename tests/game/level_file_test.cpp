// The level file format: the lenient reader, the compact writer and saveLevel's folder choice.
// None of these touch the game state, so they run without Game::Instance().
#include <gtest/gtest.h>

#include <random>

#include "game/game.h"
#include "game/game_fixture.h"

using namespace std::string_literals;

namespace {

// Checks how level text becomes a record and how a record becomes text again. The reader cuts the
// text into key=value pieces, drops white space and byte-order marks, and gives a record only when
// SOLUTION is not empty; reading a file and building from entries in memory must follow the same
// rules. The writer puts out five entries in a fixed order, so most checks compare records through
// their written text. Saving writes that text under the persistent folder, which is why those
// tests use the game data fixture. This example is already in compact form, so it must come back
// unchanged.
const std::string kExample =
    "SOLUTION=2,7,6,9,5,1,4,3,8;PUZZLE=2,0,6,0,5,0,4,0,8;CURRENT=2,0,6,0,5,0,4,0,8;UNLOCKED=1;SLTUNLOCKED=0;";

TEST(LevelFile, ExampleReadsAndWritesBackByteForByte) {
  fixture::TempFolder folder;
  const std::string path = folder.path() + "/ms3/level_5.txt";
  fixture::writeFile(path, kExample);

  std::optional<Level> lv = Level::getLevelFromFile(path);
  ASSERT_TRUE(lv);
  EXPECT_EQ(lv->mName, "5");
  ASSERT_EQ(lv->mNumbers.size(), 9u);
  // The odd cells of PUZZLE are 0 and the even ones are filled, so this tells the puzzle's list
  // apart from the solution's, which has no 0.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(lv->mNumbers[k] == "0", k % 2 == 1) << "cell " << k;
  EXPECT_EQ(lv->mSLTNumbers, (std::vector<std::string>{"2", "7", "6", "9", "5", "1", "4", "3", "8"}));
  EXPECT_EQ(lv->toFileString(), kExample);
}

TEST(LevelFile, MissingOrUnreadableFileGivesNothing) {
  fixture::TempFolder folder;
  EXPECT_FALSE(Level::getLevelFromFile(folder.path() + "/ms3/level_1.txt"));
  EXPECT_FALSE(Level::getLevelFromFile(folder.path()));  // a folder, not a file
}

struct ReadCase {
  const char* what;
  std::string text;
  std::optional<std::string> written;  // toFileString of the record; nothing = no record
};

// GoogleTest finds this function through the type's namespace and prints the case's short name on
// a failure, in place of the raw contents of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class LevelRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LevelRead, GivesTheRecordWrittenBackCompact) {
  const ReadCase& c = GetParam();
  std::optional<Level> lv = Level::fromFileString(c.text, "/data/ms3/level_1.txt");
  // Stops the test on a mismatch, so that c.written is known to hold a value when it is
  // dereferenced below.
  ASSERT_EQ(lv.has_value(), c.written.has_value());
  if (lv) {
    EXPECT_EQ(lv->toFileString(), *c.written);
  }
}

// The rules behind the expected texts: white space goes even inside a value, so "1 2,3" becomes
// "12,3"; a piece counts only with exactly one "=", so "UNLOCKED==1" is ignored; keys are
// case-sensitive and unknown ones are skipped. The last value of a repeated key wins even when it
// is empty, so "SOLUTION=1,2;SOLUTION=;" gives no record. Absent entries are written with nothing
// after the "=".
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelRead,
    ::testing::Values(
        ReadCase{"spread over lines", "SOLUTION = 2, 7, 6,\r\n 9, 5, 1,\n\t4, 3, 8 ;\nPUZZLE=2,0,6,0,5,0,4,0,8 ;\n"
                                      "CURRENT = 2,0,6,0,5,0,4,0,8;\n UNLOCKED = 1 ;\v SLTUNLOCKED=0;\f\n",
                 kExample},
        ReadCase{"reordered", "UNLOCKED=1;SLTUNLOCKED=0;CURRENT=2,0,6,0,5,0,4,0,8;PUZZLE=2,0,6,0,5,0,4,0,8;"
                              "SOLUTION=2,7,6,9,5,1,4,3,8;",
                 kExample},
        ReadCase{"byte-order mark", "\xEF\xBB\xBF" + kExample, kExample},
        ReadCase{"blank inside a value", "SOLUTION=1 2,3;UNLOCKED=1 ;", "SOLUTION=12,3;PUZZLE=;CURRENT=;UNLOCKED=1;SLTUNLOCKED=;"},
        ReadCase{"missing UNLOCKED", "SOLUTION=2,7,6,9,5,1,4,3,8;PUZZLE=2,0,6,0,5,0,4,0,8;CURRENT=2,0,6,0,5,0,4,0,8;SLTUNLOCKED=0;",
                 "SOLUTION=2,7,6,9,5,1,4,3,8;PUZZLE=2,0,6,0,5,0,4,0,8;CURRENT=2,0,6,0,5,0,4,0,8;UNLOCKED=;SLTUNLOCKED=0;"},
        ReadCase{"empty CURRENT", "SOLUTION=1,2;CURRENT=;", "SOLUTION=1,2;PUZZLE=;CURRENT=;UNLOCKED=;SLTUNLOCKED=;"},
        ReadCase{"two = in a piece", "SOLUTION=1,2;PUZZLE=1=0;UNLOCKED==1;", "SOLUTION=1,2;PUZZLE=;CURRENT=;UNLOCKED=;SLTUNLOCKED=;"},
        ReadCase{"unknown key, piece without =, stray ;", ";;LEVEL=9;unlocked=2;GARBAGE;SOLUTION=1,2;;",
                 "SOLUTION=1,2;PUZZLE=;CURRENT=;UNLOCKED=;SLTUNLOCKED=;"},
        ReadCase{"a repeated key takes its last value", "UNLOCKED=0;SOLUTION=9,9;UNLOCKED=2;SOLUTION=1,2;",
                 "SOLUTION=1,2;PUZZLE=;CURRENT=;UNLOCKED=2;SLTUNLOCKED=;"},
        ReadCase{"empty SOLUTION", "SOLUTION=;PUZZLE=2,0,6,0,5,0,4,0,8;UNLOCKED=1;", std::nullopt},
        ReadCase{"repeated SOLUTION emptied last", "SOLUTION=1,2;SOLUTION=;", std::nullopt},
        ReadCase{"no SOLUTION", "PUZZLE=2,0,6,0,5,0,4,0,8;UNLOCKED=1;SLTUNLOCKED=0;", std::nullopt},
        ReadCase{"empty text", "", std::nullopt},
        ReadCase{"only white space", " \r\n\t ", std::nullopt},
        ReadCase{"only a byte-order mark", "\xEF\xBB\xBF", std::nullopt},
        ReadCase{"no-break spaces from an editor", "SOLUTION=2,7,6,9,5,1,4,3,8;\xC2\xA0PUZZLE\xC2\xA0=\xC2\xA0"
                                                  "2,0,6,0,5,0,4,0,8;CURRENT=2,0,6,0,5,0,4,0,8;UNLOCKED=1;SLTUNLOCKED=0;",
                 kExample},
        ReadCase{"ideographic spaces and line separators",
                 "SOLUTION=2,7,6,9,5,1,4,3,8;\xE3\x80\x80PUZZLE=2,0,6,0,5,0,4,0,8;\xE2\x80\xA8"
                 "CURRENT=2,0,6,0,5,0,4,0,8;\xE2\x80\xA9UNLOCKED=1;\xE2\x80\x89SLTUNLOCKED=0;\xE3\x80\x80",
                 kExample},
        ReadCase{"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + kExample, kExample},
        ReadCase{"only Unicode white space", "\xC2\xA0\xE3\x80\x80\xEF\xBB\xBF\xE2\x80\xAF", std::nullopt}),
    [](const auto& info) {
      std::string name;
      // GoogleTest takes only letters, digits and underscores in these names and needs them
      // unique, so two descriptions that differ only in punctuation would clash. The cast is
      // needed because std::isalnum is undefined for negative char values.
      for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

// A byte-order mark is dropped by the reader alone, so a file reads as a seed of its bytes does.
TEST(LevelFile, AFileReadsAsASeedOfItsBytes) {
  fixture::TempFolder folder;
  const std::string path = folder.path() + "/ms3/level_2.txt";
  const std::string bom = "\xEF\xBB\xBF";
  // The marks stand before the text, doubled, alone, inside a value, inside a key and after the
  // last piece. The text of marks alone gives no record either way.
  for (const std::string& bytes : {bom + kExample, bom + bom + kExample, bom + bom, "SOLUTION=" + bom + "1,2;",
                                   bom + "SOLUTION" + bom + "=1;" + bom}) {
    // PrintToString escapes the bytes, so the otherwise invisible marks show in a failure message.
    SCOPED_TRACE(::testing::PrintToString(bytes));
    fixture::writeFile(path, bytes);
    const std::optional<Level> fromFile = Level::getLevelFromFile(path);
    const std::optional<Level> fromSeed = Level::fromFileString(bytes, path);
    ASSERT_EQ(fromFile.has_value(), fromSeed.has_value());
    if (fromFile) {
      EXPECT_EQ(fromFile->toFileString(), fromSeed->toFileString());
    }
  }
}

// The editor's icons read with repeated keys refused; everything else reads as in the game.
TEST(LevelFile, RefusingRepeatedKeysChangesOnlyTextsWithAKeyTwice) {
  struct Case {
    const char* what;
    std::string text;
    bool refused;
  };
  // A repeat counts only between pieces with exactly one "=", and keys are compared after white
  // space is dropped, so "UN LOCKED=1" repeats UNLOCKED. Unknown and empty keys count too. A
  // malformed second piece is ignored before its key matters, so "UNLOCKED=1=2" is no repeat.
  const Case cases[] = {
      {"the example", kExample, false},
      {"a format key twice", "UNLOCKED=0;" + kExample, true},
      {"an unknown key twice", "LEVEL=1;" + kExample + "LEVEL=1;", true},
      {"an empty key twice", "=1;" + kExample + "=;", true},
      {"a key twice once white space is dropped", kExample + "UN LOCKED=1;", true},
      {"keys differing in case", kExample + "unlocked=1;", false},
      {"the second piece has two =", kExample + "UNLOCKED=1=2;", false},
      {"the second piece has no =", kExample + "UNLOCKED;", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<Level> lenient = Level::fromFileString(c.text, "level_1.txt");
    std::optional<Level> strict = Level::fromFileString(c.text, "level_1.txt", Level::RepeatedKeys::Refuse);
    // Each text is readable when repeats are allowed, so a missing strict record can only come
    // from the refusal.
    ASSERT_TRUE(lenient);
    ASSERT_EQ(!strict, c.refused);
    if (strict) {
      EXPECT_EQ(strict->toFileString(), lenient->toFileString());
      EXPECT_EQ(strict->mName, "1");
    }
  }
}

TEST(LevelFile, RecordsMadeInMemoryNeedASolutionAndWriteLikeReadOnes) {
  EXPECT_FALSE(Level::fromEntries({}));
  EXPECT_FALSE(Level::fromEntries({.solution = "", .puzzle = "2,0,6,0,5,0,4,0,8"}));

  std::optional<Level> square = Level::fromEntries({.solution = "2,7,6,9,5,1,4,3,8"});
  ASSERT_TRUE(square);
  // No path is given here, so there is nothing to take a name from, and saveLevel refuses a record
  // without one.
  EXPECT_EQ(square->mName, std::nullopt);
  EXPECT_EQ(square->mPuzzle, std::nullopt);
  EXPECT_TRUE(square->mSLTNumbers.empty());  // as read: no number lists without a puzzle
  // The writer gives an absent field and an empty one the same text, so the difference between
  // them is lost once a record is written.
  EXPECT_EQ(square->toFileString(), "SOLUTION=2,7,6,9,5,1,4,3,8;PUZZLE=;CURRENT=;UNLOCKED=;SLTUNLOCKED=;");

  std::optional<Level> full = Level::fromEntries({.solution = "2,7,6,9,5,1,4,3,8",
                                                  .puzzle = "2,0,6,0,5,0,4,0,8",
                                                  .current = "2,0,6,0,5,0,4,0,8",
                                                  .unlocked = "1",
                                                  .solutionUnlocked = "0"});
  ASSERT_TRUE(full);
  EXPECT_EQ(full->mNumbers, Level::fromFileString(kExample, "level_1.txt")->mNumbers);
  EXPECT_EQ(full->toFileString(), kExample);
}

// Uses a text with CURRENT present but empty and with PUZZLE and UNLOCKED missing: the first reads
// as an empty string, the others as no value, and a missing lock mark counts as locked.
TEST(LevelFile, AbsentAndEmptyFieldsStayApart) {
  std::optional<Level> lv = Level::fromFileString("SOLUTION=1,2;CURRENT=;", "level_1.txt");
  ASSERT_TRUE(lv);
  EXPECT_EQ(lv->mCurrent, "");
  EXPECT_EQ(lv->mUnlocked, std::nullopt);
  EXPECT_EQ(lv->mPuzzle, std::nullopt);
  EXPECT_EQ(Game::unlockTypeOf(*lv), Game::UT_Locked);
  // Without a puzzle the record is still returned, with both lists empty.
  EXPECT_TRUE(lv->mNumbers.empty());
  EXPECT_TRUE(lv->mSLTNumbers.empty());
}

TEST(LevelFile, NameComesFromTheLastUnderscoreOfTheFileName) {
  // The name runs from the last underscore to the next dot, so "level_3.txt.old" gives "3".
  // Underscores in folder names play no part, and a file name with another word than "level"
  // before the underscore gives no name.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"/p/ms4/level_37.txt", "37"},
      {"/p/my_games/ms4/level_12.txt", "12"},
      {"level_8", "8"},
      {"/p/ms4/level_3.txt.old", "3"},
      {"/p/ms4/puzzle_3.txt", std::nullopt},
  };
  for (const auto& [path, name] : cases) {
    std::optional<Level> lv = Level::fromFileString("SOLUTION=1;", path);
    ASSERT_TRUE(lv) << path;
    EXPECT_EQ(lv->mName, name) << path;
  }
}

TEST(LevelFile, NumberListsStopAtTheFirstEmptyEntryAndAreAppendedTo) {
  std::optional<Level> lv = Level::fromFileString("SOLUTION=1,2,,4;PUZZLE=0,2,3,;", "level_1.txt");
  // "1,2,,4" stops at the gap and loses the 4; the trailing comma of "0,2,3," only ends the list.
  ASSERT_TRUE(lv);
  EXPECT_EQ(lv->mSLTNumbers, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(lv->mNumbers, (std::vector<std::string>{"0", "2", "3"}));

  // Reading the text has already filled the list, so a further call adds the same three numbers
  // again and makes six. Clear the list first if it has to be rebuilt.
  EXPECT_TRUE(lv->getNumbers());
  EXPECT_EQ(lv->mNumbers.size(), 6u);

  // With an empty puzzle the call fails and leaves the list as it was.
  lv->mPuzzle = "";
  EXPECT_FALSE(lv->getNumbers());
  EXPECT_EQ(lv->mNumbers.size(), 6u);
}

TEST(LevelFile, LockMarksGiveTheListState) {
  // The mark is compared as text, not as a number: "01" is locked although it equals 1. " 2 "
  // still matches, because the reader has dropped its blanks by then.
  const std::pair<const char*, Game::UnlockType> cases[] = {
      {"UNLOCKED=0;", Game::UT_Locked},      {"UNLOCKED=1;", Game::UT_InProgress}, {"UNLOCKED=2;", Game::UT_Unlocked},
      {"UNLOCKED=3;", Game::UT_Locked},      {"UNLOCKED=;", Game::UT_Locked},      {"UNLOCKED=01;", Game::UT_Locked},
      {"UNLOCKED= 2 ;", Game::UT_Unlocked},  {"", Game::UT_Locked},
  };
  for (const auto& [entry, type] : cases) {
    std::optional<Level> lv = Level::fromFileString(std::string("SOLUTION=1;") + entry, "level_1.txt");
    ASSERT_TRUE(lv);
    EXPECT_EQ(Game::unlockTypeOf(*lv), type) << entry;
  }
}

// Level files and seeds are outside input: any bytes read without harm, and a record read back
// from its own compact form is the same record.
TEST(LevelFile, AnyBytesReadSafelyAndRoundTrip) {
  // The s suffix keeps the zero byte and all that follows it; a plain literal turned into a string
  // would end there.
  const std::string alphabet = "SOLUTIONPUZZLECURRENTUNLOCKEDSLT=;=;,,0123456789 \t\r\n\v\f\x00\xEF\xBB\xBF\xFF"s;
  // A fixed seed makes each run try the same texts, so a failure can be repeated.
  std::mt19937 random(20240611);
  for (int i = 0; i < 20000; ++i) {
    std::string bytes(random() % 80, ' ');
    for (char& ch : bytes) ch = alphabet[random() % alphabet.size()];
    // Random characters hardly ever spell out the key, so without this nearly every text would
    // give no record and skip the checks below.
    if (i % 3 == 0) bytes = "SOLUTION=" + bytes;
    std::optional<Level> lv = Level::fromFileString(bytes, "level_1.txt");
    if (!lv) continue;
    std::string written = lv->toFileString();
    EXPECT_EQ(written.find_first_of(" \t\r\n\v\f"), std::string::npos) << written;
    std::optional<Level> again = Level::fromFileString(written, "level_1.txt");
    ASSERT_TRUE(again) << written;
    // The texts are compared, not the fields, because a field that was absent comes back empty.
    // The number lists are not part of the text and need their own checks.
    EXPECT_EQ(again->toFileString(), written);
    EXPECT_EQ(again->mNumbers, lv->mNumbers);
    EXPECT_EQ(again->mSLTNumbers, lv->mSLTNumbers);
  }
}

// These tests need the fixture because saveLevel writes below the persistent folder and reports
// its failures in the log.
class SaveLevel : public GameDataTest {};

// The folder follows the number of solution entries; a trailing "," counts one more entry.
TEST_F(SaveLevel, ChoosesTheFolderBySolutionSize) {
  // The limits are 9, 16 and 25 entries, each holding up to the next: 15 still goes to ms3 and 24
  // to ms4. Fewer than 9 is refused, and 36 stays in ms5.
  const std::pair<std::string, const char*> cases[] = {
      {fixture::numberList(8), nullptr},  {fixture::numberList(8) + ",", "ms3"}, {fixture::numberList(9), "ms3"},
      {fixture::numberList(15), "ms3"},   {fixture::numberList(16), "ms4"},      {fixture::numberList(24), "ms4"},
      {fixture::numberList(25), "ms5"},   {fixture::numberList(36), "ms5"},      {"", nullptr},
  };
  int n = 0;
  for (const auto& [solution, folder] : cases) {
    // A new number for each case keeps a file saved by an earlier case from being taken for this
    // one's.
    const std::string name = std::to_string(++n);
    for (const char* f : {"ms3", "ms4", "ms5"}) platform::createFolder(persistent + "/" + f);
    // There is no PUZZLE here, so the record's number lists are empty and the size has to come
    // from the solution text itself.
    std::optional<Level> lv = Level::fromFileString("SOLUTION=" + solution + ";UNLOCKED=1;", "level_" + name + ".txt");
    if (solution.empty()) {
      ASSERT_FALSE(lv);
      continue;
    }
    ASSERT_TRUE(lv);
    EXPECT_EQ(Level::saveLevel(*lv), folder != nullptr) << solution;
    // All three folders are looked at, so a copy in a wrong folder fails as well as a missing one.
    for (const char* f : {"ms3", "ms4", "ms5"}) {
      const std::string path = persistent + "/" + f + "/level_" + name + ".txt";
      const bool expected = folder && std::string(folder) == f;
      EXPECT_EQ(platform::fileExists(path), expected) << solution << " in " << f;
      if (expected) {
        EXPECT_EQ(fixture::readFile(path), lv->toFileString());
      }
    }
  }
}

TEST_F(SaveLevel, WithoutANameWritesNothing) {
  platform::createFolder(persistent + "/ms3");
  // Nine entries are enough for ms3, so the missing name is the only ground for refusing this
  // record.
  std::optional<Level> lv = Level::fromFileString("SOLUTION=" + fixture::numberList(9) + ";", "/p/ms3/puzzle.txt");
  ASSERT_TRUE(lv);
  EXPECT_FALSE(Level::saveLevel(*lv));
  EXPECT_TRUE(std::filesystem::is_empty(persistent + "/ms3"));
  EXPECT_EQ(logged("without a name").size(), 1u);
}

TEST_F(SaveLevel, AFailedWriteIsLoggedWithPathAndReasonAndKeepsTheOldFile) {
  const std::string path = levelPath(3, 1);
  fixture::writeFile(path, kExample);
  std::optional<Level> lv = Level::getLevelFromFile(path);
  ASSERT_TRUE(lv);
  lv->mUnlocked = "2";
  {
    // Lives only in this block: the limit holds for the whole process and must be lifted before
    // the checks. It is 8 bytes, far less than the level's text, so the write fails partway.
    DiskFull full;
    EXPECT_FALSE(Level::saveLevel(*lv));
  }
  ASSERT_EQ(logged(path).size(), 1u);
  // With the signal ignored, a write beyond the limit fails with the system's "File too large"
  // error, and the log line has to carry that reason.
  EXPECT_NE(logged(path)[0].find("too large"), std::string::npos) << logged(path)[0];
  EXPECT_EQ(fixture::readFile(path), kExample);
  // The level file is the only entry left, so the failed write removed its temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(persistent + "/ms3"), {}), 1);
}

}  // namespace
