// Seeding the level files from the packs, reading them into the catalogue, and the lookups.
// Every test is one start of the game in its own process.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "game/game.h"
#include "game/game_fixture.h"

namespace {

std::vector<std::string> namesOf(const std::vector<Level>& levels) {
  std::vector<std::string> names;
  for (const Level& lv : levels) names.push_back(lv.mName.value_or("?"));
  return names;
}

std::vector<std::string> numbers(int from, int to) {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back(std::to_string(n));
  return out;
}

class Catalogue : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    seeds3 = fixture::seedFiles(8, 9);
    seeds3[2].second = "SOLUTION=2,7,6,\n9,5,1,\n4,3,8;\r\nPUZZLE=0,7,6,9,5,1,4,3,8;\nUNLOCKED=0;SLTUNLOCKED=0;\n";
    fixture::writePack(shipped + "/ms3", seeds3);
    fixture::writePack(shipped + "/ms4", fixture::seedFiles(3, 16));
  }

  fixture::PackFiles seeds3;
};

// The catalogue is whole at once, from the seeds in memory; the files follow step by step.
TEST_F(Catalogue, FirstStartCopiesEverySeedUnchanged) {
  Game& game = Game::Instance();
  EXPECT_EQ(namesOf(Game::Instance().mAllLevelDatas3), numbers(1, 8));
  EXPECT_EQ(namesOf(Game::Instance().mAllLevelDatas4), numbers(1, 3));
  EXPECT_FALSE(platform::fileExists(levelPath(3, 1))) << "no level file is written before the first screen";
  while (game.mSeeding.step(std::chrono::microseconds(1))) {
  }
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(fixture::readFile(levelPath(3, n)), seeds3[n - 1].second) << n;
  EXPECT_TRUE(platform::folderExists(persistent + "/ms5"));
  EXPECT_EQ(Game::Instance().mAllLevelDatas3[2].mSLTNumbers.size(), 9u);
}

// The player changes levels while the seeding runs: level 1 after its copy is written and before
// it is in place, level 8 before its copy is even written. Neither copy goes over the change.
TEST_F(Catalogue, ALevelChangedBeforeItsCopyIsInPlaceKeepsTheChange) {
  Game& game = Game::Instance();
  ASSERT_TRUE(game.mSeeding.step(std::chrono::microseconds(1)));
  ASSERT_FALSE(platform::fileExists(levelPath(3, 1)));
  for (int n : {1, 8}) ASSERT_TRUE(Level::saveBoard(game.catalogueRecord(n, 3), 3, "1,2,3,4,5,6,7,8,9"));
  while (game.mSeeding.step(std::chrono::microseconds(1))) {
  }
  for (int n = 1; n <= 8; ++n) {
    const bool changed = n == 1 || n == 8;
    EXPECT_EQ(fixture::readFile(levelPath(3, n)), changed ? game.getLevel(n, 3)->toFileString() : seeds3[n - 1].second)
        << n;
  }
  EXPECT_NE(fixture::readFile(levelPath(3, 8)).find("CURRENT=1,2,3,4,5,6,7,8,9;"), std::string::npos);
  EXPECT_EQ(logged("level files seeded: 11 in ").size(), 1u) << "8 of order 3 and 3 of order 4, no failure";
}

TEST_F(Catalogue, ExistingFilesWinAndMissingOnesAreSeededAgain) {
  const std::string solved = fixture::levelText("2,7,6,9,5,1,4,3,8", "2,7,6,9,5,1,4,3,8", "2", "1");
  for (int n = 1; n <= 8; ++n) {
    if (n != 4) fixture::writeFile(levelPath(3, n), n == 3 ? solved : seeds3[n - 1].second);
  }
  Game& game = Game::Instance();

  EXPECT_EQ(fixture::readFile(levelPath(3, 3)), solved);
  EXPECT_EQ(Game::unlockTypeOf(*game.getLevel(3, 3)), Game::UT_Unlocked);
  // Seeded again, then opened: the level before it is solved.
  EXPECT_EQ(game.getLevel(4, 3)->mUnlocked, "1");
  EXPECT_EQ(fixture::readFile(levelPath(3, 4)), game.getLevel(4, 3)->toFileString());
  EXPECT_NE(seeds3[3].second.find("UNLOCKED=0;"), std::string::npos);
  EXPECT_EQ(namesOf(Game::Instance().mAllLevelDatas3), numbers(1, 8));
}

// A seed is read only for a missing level file: one whose file is there is never opened, however
// it looks (here larger than any level file may be).
TEST_F(Catalogue, ALaterStartReadsOnlyTheSeedsOfMissingFiles) {
  for (int n = 1; n <= 8; ++n) {
    if (n != 4) fixture::writeFile(levelPath(3, n), seeds3[n - 1].second);
  }
  fixture::writeFile(shipped + "/ms3/level_7.txt", std::string(Level::kMaxFileBytes + 1, ' '));
  Game& game = Game::Instance();

  EXPECT_EQ(namesOf(game.mAllLevelDatas3), numbers(1, 8));
  EXPECT_TRUE(logged("level_7").empty()) << logged("level_7").front();
  while (game.mSeeding.step(std::chrono::microseconds(1))) {
  }
  EXPECT_EQ(fixture::readFile(levelPath(3, 4)), seeds3[3].second) << "the missing file is seeded";
}

TEST_F(Catalogue, AMissingSeedStopsTheLoadingOfEveryLaterLevel) {
  fixture::PackFiles ms4 = fixture::seedFiles(4, 16);
  ms4.erase(ms4.begin() + 2);  // level_1, level_2, level_4
  fixture::writePack(shipped + "/ms4", ms4);
  fixture::writePack(shipped + "/ms5", fixture::seedFiles(2, 25));
  Game& game = Game::Instance();

  EXPECT_EQ(namesOf(Game::Instance().mAllLevelDatas3), numbers(1, 8));
  EXPECT_EQ(namesOf(Game::Instance().mAllLevelDatas4), numbers(1, 2));
  EXPECT_FALSE(platform::fileExists(levelPath(4, 3)));
  EXPECT_FALSE(platform::fileExists(levelPath(4, 4)));
  EXPECT_TRUE(Game::Instance().mAllLevelDatas5.empty());
  EXPECT_FALSE(platform::fileExists(levelPath(5, 1)));
  EXPECT_EQ(game.getLevel(4, 4), nullptr);
}

TEST_F(Catalogue, AnEmptiedFileLeavesAGapThatLookupsStepOver) {
  fixture::writeFile(levelPath(3, 5), "");
  Game& game = Game::Instance();

  EXPECT_EQ(Game::Instance().mAllLevelDatas3.size(), 7u);
  EXPECT_EQ(game.getLevel(5, 3), nullptr);
  ASSERT_NE(game.getLevel(4, 3), nullptr);
  ASSERT_NE(game.getLevel(6, 3), nullptr);
  EXPECT_EQ(game.getLevel(6, 3)->mName, "6");
  EXPECT_EQ(fixture::readFile(levelPath(3, 5)), "");  // an existing file is never replaced
}

// The editor's count of levels ends the order: the levels after it are neither read nor seeded
// again. A count file that holds no such number is logged and the order keeps every level.
TEST_F(Catalogue, TheCountOfLevelsEndsTheOrder) {
  const struct {
    const char* what;
    std::function<void(const std::string& path)> make;
    int levels;
    bool logged;
  } cases[] = {
      {"no count", [](const std::string&) {}, 8, false},
      {"five", [](const std::string& p) { fixture::writeFile(p, "5\n"); }, 5, false},
      {"one, with blanks", [](const std::string& p) { fixture::writeFile(p, " 1\r\n"); }, 1, false},
      {"the bound", [](const std::string& p) { fixture::writeFile(p, "8"); }, 8, false},
      {"zero", [](const std::string& p) { fixture::writeFile(p, "0\n"); }, 8, true},
      {"past the bound", [](const std::string& p) { fixture::writeFile(p, "9\n"); }, 8, true},
      {"not a number", [](const std::string& p) { fixture::writeFile(p, "five\n"); }, 8, true},
      {"empty", [](const std::string& p) { fixture::writeFile(p, ""); }, 8, true},
      {"a folder", [](const std::string& p) { std::filesystem::create_directories(p); }, 8, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(persistent);
    c.make(persistent + "/ms3/level_count.txt");
    logLines.clear();
    Game& game = Game::Instance();
    game.mSeeding.finish();

    EXPECT_EQ(namesOf(game.mAllLevelDatas3), numbers(1, c.levels));
    EXPECT_EQ(platform::fileExists(levelPath(3, c.levels)), true);
    EXPECT_EQ(platform::fileExists(levelPath(3, c.levels + 1)), false);
    EXPECT_EQ(logged("level_count.txt holds no number of levels from 1 to 8").size(), c.logged ? 1u : 0u);
    EXPECT_EQ(namesOf(game.mAllLevelDatas4), numbers(1, 3)) << "the other orders keep theirs";
    platform::endRun();
  }
}

TEST_F(Catalogue, LookupsOutsideTheCatalogueGiveNothing) {
  Game& game = Game::Instance();
  EXPECT_EQ(game.getLevel(1, 6), nullptr);
  EXPECT_EQ(game.getLevel(1, 2), nullptr);
  EXPECT_EQ(game.getLevel(9, 3), nullptr);
  EXPECT_EQ(game.getLevel(0, 3), nullptr);
  EXPECT_EQ(game.getLevel(1, 5), nullptr);
  EXPECT_EQ(game.getLevel(3, 4)->mName, "3");
}

// A persistent folder that cannot be written: the levels still come from the seeds in memory; the
// first failed write says where and why, and one line counts the rest.
TEST_F(Catalogue, AnUnwritableFolderStillGivesPlayableLevels) {
  fixture::writeFile(root.path() + "/occupied", "a file where the folder should be");
  platform::setPersistentDataPath(root.path() + "/occupied/velmora");
  Game& game = Game::Instance();
  game.mSeeding.finish();

  EXPECT_EQ(namesOf(Game::Instance().mAllLevelDatas3), numbers(1, 8));
  EXPECT_EQ(game.getLevel(1, 3)->mUnlocked, "1");
  EXPECT_EQ(logged("cannot write " + root.path() + "/occupied/velmora/ms3/level_1.txt (").size(), 1u);
  EXPECT_EQ(logged("/level_").size(), 1u);
  EXPECT_EQ(logged("10 more level files could not be written").size(), 1u);  // 8 of order 3 and 3 of order 4
  EXPECT_EQ(Game::Instance().mUserCoins, 5);
  EXPECT_EQ(logged("user_data.xml (").size(), 1u);
}

class AssetLookups : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    const std::string atlas = shipped + "/atlas";
    fixture::writeSheet(atlas, "main_empty", {});
    fixture::writeSheet(atlas, "grid", {"grid_off", "grid_3", "grid_a_3", "base_5", "grid_on_2"});
    fixture::writeSheet(atlas, "grid_extra", {"grid_only_here"});
    fixture::writeSheet(atlas, "main", {"level_locked", "level_in_progress", "level_unlocked", "smaller"});
    fixture::writeSheet(atlas, "start", {"music_on", "music_off", "sound_on", "sound_off"});
    fixture::writeFile(atlas + "/index.txt", "main_empty\ngrid\ngrid_extra\nmain\nstart\n");
    fixture::writePack(shipped + "/music", {{"music.wav", "RIFF"}, {"click.wav", "RIFF"}, {"click.ogg", "OggS"}});
  }

  static std::string where(const platform::Sprite* sprite) {
    return sprite ? sprite->sheet->name() + "/" + sprite->name : "nothing";
  }
};

TEST_F(AssetLookups, TheFirstSheetWithTheFragmentAnswersAlone) {
  Game& game = Game::Instance();
  ASSERT_EQ(Game::Instance().mAtlasList.size(), 4u);  // the sheet without sprites is not kept

  const std::pair<const platform::Sprite*, const char*> cases[] = {
      {game.GetSpriteByName("grid_off", "grid"), "grid/grid_off"},
      {game.GetSpriteByName("grid_only_here", "grid"), "nothing"},  // the later sheet is not asked
      {game.GetSpriteByName("grid_only_here", "extra"), "grid_extra/grid_only_here"},
      {game.GetSpriteByName("smaller", "main"), "main/smaller"},
      {game.GetSpriteByName("smaller", "Main"), "nothing"},
      {game.GetSpriteByName("bg", "common"), "nothing"},
      {game.getGridSprite(true, 3), "grid/grid_a_3"},
      {game.getGridSprite(false, 3), "grid/grid_3"},
      {game.getGridSprite(true, 4), "nothing"},
      {game.getGridSpriteByName("base", 5), "grid/base_5"},
      {game.getGridSpriteByName("grid_on", 2), "grid/grid_on_2"},
      {game.GetGameMusicSprite(true), "start/music_on"},
      {game.GetGameMusicSprite(false), "start/music_off"},
      {game.GetGameSoundSprite(true), "start/sound_on"},
      {game.GetGameSoundSprite(false), "start/sound_off"},
      {game.getLevelIconSprite(Game::UT_Locked), "main/level_locked"},
      {game.getLevelIconSprite(Game::UT_InProgress), "main/level_in_progress"},
      {game.getLevelIconSprite(Game::UT_Unlocked), "main/level_unlocked"},
      {game.getLevelIconSprite(static_cast<Game::UnlockType>(7)), "nothing"},
  };
  for (const auto& [sprite, expected] : cases) EXPECT_EQ(where(sprite), expected);
}

TEST_F(AssetLookups, ClipsAreFoundByTheirExactName) {
  Game& game = Game::Instance();
  ASSERT_NE(game.GetAudioClip("click"), nullptr);
  EXPECT_EQ(game.GetAudioClip("click")->path, shipped + "/music/click.wav");  // the first of two
  EXPECT_EQ(game.GetAudioClip("music")->name, "music");
  EXPECT_EQ(game.GetAudioClip("Click"), nullptr);
  EXPECT_EQ(game.GetAudioClip("win"), nullptr);
}

// The cap is on the file's size: a level file of exactly the cap is read, one byte more is left out
// unread, named in one log line and kept as it is.
TEST_F(Catalogue, ALevelFileAboveTheCapIsLeftOutAndKept) {
  const auto padded = [](const std::string& level, std::size_t size) {
    return level + std::string(size - level.size(), ' ');
  };
  fixture::writeFile(levelPath(3, 1), padded(seeds3[0].second, Level::kMaxFileBytes));
  const std::string tooLarge = padded(seeds3[1].second, Level::kMaxFileBytes + 1);
  fixture::writeFile(levelPath(3, 2), tooLarge);

  Game& game = Game::Instance();

  EXPECT_NE(game.getLevel(1, 3), nullptr);
  EXPECT_EQ(game.getLevel(2, 3), nullptr);
  EXPECT_NE(game.getLevel(3, 3), nullptr);
  EXPECT_EQ(fixture::readFile(levelPath(3, 2)), tooLarge);
  const std::vector<std::string> lines = logged("level_2.txt");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("larger than"), std::string::npos) << lines[0];
  EXPECT_TRUE(logged("level_1.txt").empty());
}

// A start after a kill clears the temporaries of the killed run's writes, in the persistent folder
// and in the level folders, and keeps every other file.
TEST_F(Catalogue, AStartRemovesTheTemporariesAKillLeft) {
  const std::string stale[] = {"/.user_data.xml.Ab12Cd", "/.stats.xml.QQ77zz", "/.user_data.xml.bad.x1y2z3",
                               "/ms3/.level_2.txt.k9K9k9", "/ms4/.level_12.txt.000aaa", "/ms5/.level_1.txt.ZZZZZZ",
                               "/ms4/.level_count.txt.c0UNT1"};
  const std::string kept[] = {"/.config.ini.Ab12Cd", "/ms3/.level_x.txt.Ab12Cd", "/ms3/.level_2.txt.Ab12C"};
  for (const std::string& file : stale) fixture::writeFile(persistent + file, "half written");
  for (const std::string& file : kept) fixture::writeFile(persistent + file, "not ours");

  Game::Instance();

  for (const std::string& file : stale) EXPECT_FALSE(std::filesystem::exists(persistent + file)) << file;
  for (const std::string& file : kept) EXPECT_EQ(fixture::readFile(persistent + file), "not ours") << file;
  EXPECT_EQ(namesOf(Game::Instance().mAllLevelDatas3), numbers(1, 8));
}

}  // namespace
