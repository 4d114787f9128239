/*
 * Gives each board test a temporary folder of its own, with the build's assets linked in and small
 * level packs written beside them, and runs the game on it through a harness. The folder is
 * complete before the harness starts, and the harness is gone before the folder is deleted. A
 * harness started again within a test keeps the same persistent folder, so saved progress carries
 * over. The lookups find the board by object name at each call, so they need an open level; drops
 * go through the harness as real drags from tile to cell.
 */
#include "board/world_point.h"
#include "board/board_fixture.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "audio/audio_manager.h"
#include "game/game.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/world.h"
#include "scenes/scenes.h"

#include "play_scene.h"

namespace board_test {
namespace fs = std::filesystem;

// CURRENT repeats the puzzle, so a level starts with none of its free tiles placed.
std::string levelText(const std::string& solution, const std::string& puzzle, const std::string& unlocked) {
  return "SOLUTION=" + solution + ";PUZZLE=" + puzzle + ";CURRENT=" + puzzle + ";UNLOCKED=" + unlocked +
         ";SLTUNLOCKED=0;";
}

// Built on the first call and shared from then on; callers get a reference to constant data, so no
// test can change the levels of another.
const LevelPacks& fixtureLevels() {
  static const LevelPacks packs = [] {
    LevelPacks p;
    // Levels 1, 2 and 4 to 8: four cells to fill (7, 5, 4 and 8 at cells 1, 4, 6 and 8); level 2
    // and the later ones start locked, level 8 (the level bound) is open.
    const std::string fourToFill = "2,0,6,9,0,1,0,3,0";
    p.ms3.push_back(levelText(kLoShu, fourToFill));
    p.ms3.push_back(levelText(kLoShu, fourToFill, "0"));
    // Level 3: only the centre given, so every one of the eight squares solves it.
    p.ms3.push_back(levelText(kLoShu, "0,0,0,0,5,0,0,0,0"));
    for (int n = 4; n <= 8; ++n) p.ms3.push_back(levelText(kLoShu, fourToFill, n == 8 ? "1" : "0"));
    // Each row of this square adds up to 34, as in 16 + 3 + 2 + 13. The first level leaves out
    // five numbers, the second four and starts locked.
    const std::string durer = "16,3,2,13,5,10,11,8,9,6,7,12,4,15,14,1";
    p.ms4.push_back(levelText(durer, "16,0,2,13,0,10,11,0,9,0,7,12,4,15,0,1"));
    p.ms4.push_back(levelText(durer, "16,3,0,13,5,0,11,8,9,6,0,12,4,15,14,0", "0"));
    // Each row adds up to 65, as in 17 + 24 + 1 + 8 + 15; the first level leaves nine cells empty.
    const std::string siamese = "17,24,1,8,15,23,5,7,14,16,4,6,13,20,22,10,12,19,21,3,11,18,25,2,9";
    p.ms5.push_back(levelText(siamese, "17,0,1,8,0,23,0,7,14,0,4,6,0,20,22,0,12,19,0,3,11,0,25,2,0"));
    // Level 2: an entry that is not a number; level 3: a square short of a cell.
    p.ms5.push_back(levelText(siamese, "17,0,1,8,0,23,0,7,14,0,4,6,x,20,22,0,12,19,0,3,11,0,25,2,0"));
    // Both lists stop after 24 of the 25 numbers, so solution and puzzle agree with each other and
    // only the count is wrong.
    p.ms5.push_back(levelText("17,24,1,8,15,23,5,7,14,16,4,6,13,20,22,10,12,19,21,3,11,18,25,2",
                              "17,0,1,8,0,23,0,7,14,0,4,6,0,20,22,0,12,19,0,3,11,0,25,2"));
    // Level 4: a top row of two thousand million each, numbers no square of order 5 holds.
    const std::string big = "2000000000,2000000000,2000000000,2000000000,2000000000,";
    p.ms5.push_back(levelText(big + "23,5,7,14,16,4,6,13,20,22,10,12,19,21,3,11,18,25,2,9",
                              big + "23,0,7,14,16,4,6,13,20,22,10,12,19,21,3,11,18,25,2,9"));
    // Level 5: eighteen tiles to place, the most a free panel of order 5 holds in play.
    p.ms5.push_back(levelText(siamese, "17,0,0,0,0,0,5,0,0,0,0,0,13,0,0,0,0,0,21,0,0,0,25,2,9", "1"));
    return p;
  }();
  return packs;
}

namespace {

// An output stream does not create folders, so the parent is made first. The stream is a temporary
// and closes at the end of its statement, so the file is complete on return.
void writeText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Files are numbered from 1 while the list starts at 0: levels[0] becomes level_1.txt. The index
// names them in level order, one per line.
void writeLevelPack(const fs::path& folder, const std::vector<std::string>& levels) {
  std::string index;
  for (size_t k = 0; k < levels.size(); ++k) {
    const std::string name = "level_" + std::to_string(k + 1) + ".txt";
    writeText(folder / name, levels[k]);
    index += name + "\n";
  }
  writeText(folder / "index.txt", index);
}

}  // namespace

void BoardTest::SetUp() {
  std::string pattern = (fs::temp_directory_path() / "velmora-board-XXXXXX").string();
  // mkdtemp writes the chosen name over the six X characters, so it needs the string's own
  // writable buffer, and pattern holds the real path afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  root_ = pattern;
  dataPath = root_ + "/data";
  const fs::path built = fs::path(VELMORA_BINARY_DIR) / "data";
  fs::create_directories(dataPath);
  // These are links, not copies, so writing through one would change the build's own data for
  // every other test. Anything that edits a pack must replace its link first, as removeSprites
  // does.
  for (const char* pack : {"atlas", "atlas_dark", "fonts", "language", "music"}) fs::create_directory_symlink(built / pack, fs::path(dataPath) / pack);
  const LevelPacks& levels = fixtureLevels();
  writeLevelPack(fs::path(dataPath) / "ms3", levels.ms3);
  writeLevelPack(fs::path(dataPath) / "ms4", levels.ms4);
  writeLevelPack(fs::path(dataPath) / "ms5", levels.ms5);
  scenes::registerAllScenes();
  startHarness();
}

void BoardTest::removeSprites(const std::string& sheet, const std::vector<std::string>& names) {
  const fs::path atlas = fs::path(dataPath) / "atlas";
  // Only the first call in a test swaps the link for a copy; removing a link leaves its target
  // alone. Later calls edit that same copy, so their removals add up.
  if (fs::is_symlink(atlas)) {
    fs::remove(atlas);
    fs::copy(fs::path(VELMORA_BINARY_DIR) / "data" / "atlas", atlas, fs::copy_options::recursive);
  }
  const fs::path index = atlas / sheet / "index.txt";
  std::ifstream in(index);
  std::string kept, line;
  while (std::getline(in, line)) {
    // The name is the text up to the first space. On a line without a space, find returns npos and
    // the whole line is taken as the name.
    const std::string sprite = line.substr(0, line.find(' '));
    if (std::find(names.begin(), names.end(), sprite) == names.end()) kept += line + "\n";
  }
  // The same file is written next, so the reading stream is closed first.
  in.close();
  writeText(index, kept);
}

void BoardTest::TearDown() {
  harness.reset();
  std::error_code ec;
  // The error_code form does not throw if something cannot be deleted, and remove_all deletes
  // links without following them, so the build's data stays.
  fs::remove_all(root_, ec);
}

void BoardTest::startHarness(int width, int height, const std::string& systemLanguage) {
  // Without this the new harness would be constructed while the old one still exists, since the
  // assignment below destroys the old one only afterwards.
  harness.reset();
  // Works on a copy, so settings a test puts in baseOptions survive a restart, while size,
  // language and folders are overwritten each time.
  platform::HarnessOptions options = baseOptions;
  options.width = width;
  options.height = height;
  options.systemLanguage = systemLanguage;
  options.dataPath = dataPath;
  options.persistentPath = root_ + "/persistent";
  harness = std::make_unique<platform::Harness>(options);
}

void BoardTest::openLevel(int order, int n, bool guided) {
  Game& game = Game::Instance();
  game.mSeeding.finish();  // the level files are on disk, as once a first start's seeding is over
  ASSERT_NE(play_scene::openPlayLevel(*harness, order, n, guided), nullptr);
  harness->step(2);
}

// A null object, a missing label and a text that is not a number all give 0, so callers can pass
// an empty cell without checking it.
int shownNumber(const platform::SceneObject* o) {
  const auto* label = o ? o->getInChildren<platform::TextLabel>(true) : nullptr;
  return label ? platform::text::parseInt(label->text).value_or(0) : 0;
}

GameLogic& BoardTest::logic() const {
  platform::SceneObject* o = platform::findObject("GameLogic");
  EXPECT_NE(o, nullptr);
  return *o->get<GameLogic>();
}

PlayCards& BoardTest::cards() const {
  platform::SceneObject* o = platform::findObject("GameLogic");
  EXPECT_NE(o, nullptr);
  return *o->get<PlayCards>();
}

platform::SceneObject* BoardTest::freeTile(int number) const {
  // Searches the tiles on the board as well as those in the panel and returns the first match, so
  // a tile already placed can be picked up again by its number.
  for (platform::SceneObject* tile : logic().tileObjects()) {
    if (shownNumber(tile) == number) return tile;
  }
  ADD_FAILURE() << "no free tile " << number;
  return nullptr;
}

std::vector<int> BoardTest::freePanelNumbers() const {
  std::vector<int> numbers;
  for (platform::SceneObject* tile : logic().freeTiles()) numbers.push_back(shownNumber(tile));
  return numbers;
}

std::vector<int> BoardTest::boardNumbers() const {
  std::vector<int> numbers;
  // An empty cell is null in blocks() and is listed as 0, which keeps index k equal to cell k.
  for (platform::SceneObject* tile : logic().blocks()) numbers.push_back(tile ? shownNumber(tile) : 0);
  return numbers;
}

platform::Vec3 BoardTest::cellCentre(int k) const { return world(logic().geometry().cellCentre(k)); }

float BoardTest::bw() const { return logic().blockWidth(); }

void BoardTest::dropAt(platform::SceneObject* tile, platform::Vec3 centre) {
  ASSERT_NE(tile, nullptr);
  // Sounds from an earlier drop are stopped first, so correctSounded and errorSounded report on
  // this drop alone.
  silenceEffects();
  // The tile is gripped at its own centre, so there is no offset and its centre ends exactly where
  // the pointer is released.
  harness->dragWorld(tile->position(), centre);
  harness->step();
}

void BoardTest::silenceEffects() {
  AudioManager& audio = AudioManager::Instance();
  // Just the three sounds that tell the outcome of a drop; the click and the music play on.
  for (platform::AudioPlayer* player : {audio.source_correct, audio.source_error, audio.source_win}) {
    if (player) player->stop();
  }
}

void BoardTest::place(int number, int k) { dropAt(freeTile(number), cellCentre(k)); }

std::string BoardTest::levelFile(int order, int n) const {
  // A file that cannot be read gives an empty string, so a test sees a failed comparison and not
  // an exception from an empty optional.
  return platform::readTextFile(harness->persistentPath() + "/ms" + std::to_string(order) + "/level_" +
                                    std::to_string(n) + ".txt",
                                Level::kMaxFileBytes)
      .value_or("");
}

std::string BoardTest::readUserData() const {
  return platform::readTextFile(harness->persistentPath() + "/user_data.xml", Game::kMaxUserDataBytes).value_or("");
}

bool BoardTest::correctSounded() const {
  auto* player = AudioManager::Instance().source_correct;
  return player && player->isPlaying();
}

bool BoardTest::errorSounded() const {
  auto* player = AudioManager::Instance().source_error;
  return player && player->isPlaying();
}

}  // namespace board_test
