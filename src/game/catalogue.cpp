// The packs, the level catalogue and the lookups by number and by name.
#include <algorithm>
#include <string_view>

#include "game/game.h"
#include "game/level_count.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace {

// Sheets are chosen by a fragment of their name: the first match in load order, and no further,
// even when that sheet lacks the sprite.
const platform::Sprite* spriteOfSheet(const std::vector<std::shared_ptr<const platform::SpriteSheet>>& atlases,
                                      const std::string& name, const std::string& fragment) {
  for (const auto& sheet : atlases) {
    if (sheet->name().find(fragment) != std::string::npos) return sheet->find(name);
  }
  return nullptr;
}

template <class T>
void appendAll(std::vector<std::shared_ptr<const T>>& list, std::vector<std::shared_ptr<T>> loaded) {
  list.insert(list.end(), loaded.begin(), loaded.end());
}

// The catalogue list of an order, const or not as the game is.
template <class G>
auto levelListOf(G& game, int order) -> decltype(&game.mAllLevelDatas3) {
  switch (order) {
    case 3: return &game.mAllLevelDatas3;
    case 4: return &game.mAllLevelDatas4;
    case 5: return &game.mAllLevelDatas5;
    default: return nullptr;
  }
}

// By name, not by position, so a gap in the list does not shift the numbers after it.
template <class G>
auto recordOf(G& game, int n, int order) -> decltype(&game.mAllLevelDatas3.front()) {
  auto* levels = levelListOf(game, order);
  if (!levels) return nullptr;
  const std::string name = std::to_string(n);
  for (auto& level : *levels) {
    if (level.mName == name) return &level;
  }
  return nullptr;
}

// A win marks its level solved and then opens the next one, in two writes: a game killed between
// them leaves a solved level before a locked one. Every such next level is opened now.
void openLevelsAfterSolvedOnes(Game& game, int order) {
  for (const Level& level : *game.getLevelList(order)) {
    if (Game::unlockTypeOf(level) != Game::UT_Unlocked) continue;
    if (std::optional<int> n = platform::text::parseInt(level.mName.value_or(""))) {
      Level::unlockLevel(game.catalogueRecord(*n + 1, order), order);
    }
  }
}

// "level_<number>.txt", the name of a level file.
bool isLevelFileName(std::string_view name) {
  constexpr std::string_view prefix = "level_", suffix = ".txt";
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) return false;
  const std::string_view number = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The files the game keeps in a level folder: the level files and the order's count of levels.
bool isLevelFolderFileName(std::string_view name) { return isLevelFileName(name) || name == kLevelCountFileName; }

}  // namespace

void Game::loadAssets() {
  const std::string& shipped = platform::shippedDataPath();
  for (auto& sheet : platform::loadSpriteSheets(shipped + "/atlas")) {
    if (sheet && sheet->spriteCount() >= 1) mAtlasList.push_back(std::move(sheet));
  }
  if (platform::folderExists(shipped + "/atlas_dark")) {
    for (auto& sheet : platform::loadSpriteSheets(shipped + "/atlas_dark")) {
      if (sheet && sheet->spriteCount() >= 1) mDarkAtlasList.push_back(std::move(sheet));
    }
  }
  mAllMS3Assets = platform::listPackFiles(shipped + "/ms3", "level seed");
  mAllMS4Assets = platform::listPackFiles(shipped + "/ms4", "level seed");
  mAllMS5Assets = platform::listPackFiles(shipped + "/ms5", "level seed");
  appendAll(mAllMusicAssets, platform::loadAudioClips(shipped + "/music"));
}

// A missing seed stops the loading of this order and of every later one. The copies of the seeds
// are written later (mSeeding) and never over a level file, so the rewrites here stay.
void Game::loadAllLevels() {
  std::vector<int> loaded;
  for (int order : {3, 4, 5}) {
    loaded.push_back(order);
    if (!loadLevelsOfOrder(order)) break;
  }
  for (int order : loaded) openLevelsAfterSolvedOnes(*this, order);
}

// An existing level file always wins over its seed. A seed is parsed from memory: its bytes are
// what the file will hold, and a folder that cannot be written still gives a playable level. The
// levels after the order's count (a list the editor saved shorter) are neither read nor seeded.
bool Game::loadLevelsOfOrder(int order) {
  const std::string folderName = *levelFolderName(order);
  const std::string folder = platform::persistentDataPath() + platform::kDirSeparator + folderName;
  if (!platform::folderExists(folder)) platform::createFolder(folder);
  platform::removeStaleTemporaries(folder, isLevelFolderFileName);
  std::vector<Level>& levels = *getLevelList(order);
  const size_t last = std::min(getSeedList(order)->size(), static_cast<size_t>(levelCount(order)));
  for (size_t n = 1; n <= last; ++n) {
    const std::string path = levelFilePath(folderName, std::to_string(n));
    std::optional<Level> level;
    const platform::FileBytes content = platform::readFileBytes(path, Level::kMaxFileBytes);
    // Either way the file is left as it is: the player may still have a copy to put back.
    if (content) {
      level = Level::fromFileString(*content, path);
      if (!level) platform::log(path + " holds no level; level " + std::to_string(n) + " is left out");
    } else if (content.tooLarge()) {
      platform::log(path + " " + platform::largerThan(Level::kMaxFileBytes) + "; level " + std::to_string(n) +
                    " is left out");
    } else if (!platform::fileExists(path)) {  // an existing file that cannot be read is left alone
      std::shared_ptr<const platform::TextResource> seed = getLevelAsset(static_cast<int>(n), order);
      if (!seed) return false;
      level = Level::fromFileString(seed->bytes, path);
      mSeeding.add(path, std::move(seed));
    }
    if (level) levels.push_back(std::move(*level));
  }
  return true;
}

const std::vector<platform::PackFile>* Game::getSeedList(int order) const {
  switch (order) {
    case 3: return &mAllMS3Assets;
    case 4: return &mAllMS4Assets;
    case 5: return &mAllMS5Assets;
    default: return nullptr;
  }
}

std::vector<Level>* Game::getLevelList(int order) { return levelListOf(*this, order); }

const std::vector<Level>* Game::getLevelList(int order) const { return levelListOf(*this, order); }

std::shared_ptr<const platform::TextResource> Game::getLevelAsset(int n, int order) const {
  auto* seeds = getSeedList(order);
  if (!seeds) return nullptr;
  const std::string name = "level_" + std::to_string(n);
  for (const platform::PackFile& seed : *seeds) {
    if (seed.name == name) return platform::readTextResource(seed, Level::kMaxFileBytes);
  }
  return nullptr;
}

Level* Game::catalogueRecord(int n, int order) { return recordOf(*this, n, order); }

const Level* Game::getLevel(int n, int order) const { return recordOf(*this, n, order); }

Game::UnlockType Game::unlockTypeOf(const Level& level) {
  const std::string mark = platform::text::trim(level.mUnlocked.value_or(""));
  if (mark == "1") return UT_InProgress;
  if (mark == "2") return UT_Unlocked;
  return UT_Locked;
}

const std::vector<std::shared_ptr<const platform::SpriteSheet>>& Game::atlas() const {
  return theme() == Theme::Dark && !mDarkAtlasList.empty() ? mDarkAtlasList : mAtlasList;
}

const platform::Sprite* Game::GetSpriteByName(const std::string& name, const std::string& atlas) const {
  return spriteOfSheet(this->atlas(), name, atlas);
}

const platform::Sprite* Game::getGridSpriteByName(const std::string& name, int bundle_number) const {
  return spriteOfSheet(atlas(), name + "_" + std::to_string(bundle_number), "grid");
}

const platform::Sprite* Game::getGridSprite(bool active, int bundle_number) const {
  return getGridSpriteByName(active ? "grid_a" : "grid", bundle_number);
}

const platform::Sprite* Game::GetGameMusicSprite(bool active) const {
  return spriteOfSheet(atlas(), active ? "music_on" : "music_off", "start");
}

const platform::Sprite* Game::GetGameSoundSprite(bool active) const {
  return spriteOfSheet(atlas(), active ? "sound_on" : "sound_off", "start");
}

const platform::Sprite* Game::getLevelIconSprite(UnlockType t) const {
  switch (t) {
    case UT_Locked: return spriteOfSheet(atlas(), "level_locked", "main");
    case UT_InProgress: return spriteOfSheet(atlas(), "level_in_progress", "main");
    case UT_Unlocked: return spriteOfSheet(atlas(), "level_unlocked", "main");
    default: return spriteOfSheet(atlas(), "", "main");
  }
}

std::shared_ptr<const platform::AudioClip> Game::GetAudioClip(const std::string& name) const {
  for (const auto& clip : mAllMusicAssets) {
    if (clip->name == name) return clip;
  }
  return nullptr;
}
