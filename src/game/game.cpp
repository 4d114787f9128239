#include "game/game.h"

#include <string_view>

#include "game/level_puzzle.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/run_objects.h"
#include "platform/core/system_appearance.h"

// Kept for the run only once it is loaded whole, so a lookup during loading cannot see half of it.
Game& Game::Instance() {
  if (Game* game = platform::findRunObject<Game>()) return *game;
  std::unique_ptr<Game> game(new Game());
  game->init();
  return platform::keepForRun(std::move(game));
}

namespace {

// The files the game keeps in the persistent folder itself, and the copies it keeps aside.
bool isOwnFileName(std::string_view name) {
  for (const std::string& file : {Game::mUserDataFileName, PlayerStats::kFileName}) {
    if (name == file || name == file + ".bad") return true;
  }
  return false;
}

// The puzzle identity of a catalogue level, for the older stats entries named by level number.
std::optional<std::string> identityOfLevel(const Game& game, int order, int number) {
  const Level* record = game.getLevel(number, order);
  const std::optional<Puzzle> puzzle = record ? puzzleOfLevel(*record, order) : std::nullopt;
  if (!puzzle) return std::nullopt;
  return puzzle->identity;
}

}  // namespace

// Levels come after the packs (a missing level file is seeded from them); user data and the stats
// come last, the stats after the levels their older entries are carried over to. What a kill left
// of an earlier run's writes goes first.
void Game::init() {
  platform::removeStaleTemporaries(platform::persistentDataPath(), isOwnFileName);
  loadAssets();
  loadAllLevels();
  loadUserData();
  mStats.load(platform::persistentDataPath() + platform::kDirSeparator + PlayerStats::kFileName,
              [this](int order, int number) { return identityOfLevel(*this, order, number); });
  mPrevSystemTime = platform::gameTime();
  mStartSystemTime = platform::gameTime();
}

void Game::SetGameStatus(GameStatus newGameStatus) { mGameStatus = newGameStatus; }

void Game::setOrder(int order) { mOrder = order; }

bool Game::setCurrentLevel(int n) {
  if (n < 1 || n > levelBound(mOrder)) return false;
  mCurrentLevel = n;
  return true;
}

int Game::getCurrentLevel() const { return mCurrentLevel; }

void Game::changeNumber() {
  mNumberShown = !mNumberShown;
  saveUserData();
}

void Game::changeEye() {
  mEyeOpen = !mEyeOpen;
  saveUserData();
}

void Game::changeDeadEndWarning() {
  mDeadEndWarning = !mDeadEndWarning;
  saveUserData();
}

void Game::changeGridType() {
  mGridType = mGridType > 4 ? 1 : mGridType + 1;
  saveUserData();
}

Theme Game::theme() const {
  return themeFor(mThemeChoice, platform::systemPrefersDark() ? Theme::Dark : Theme::Light);
}

void Game::setThemeChoice(ThemeChoice choice) {
  const Theme before = theme();
  mThemeChoice = choice;
  saveUserData();
  if (theme() != before && mOnLookChange) mOnLookChange();
}

void Game::ResumeGameFromInterstitialAd() { mGameStatus = GS_Over_Ad_Closed; }

void Game::ResumeGameFromVideoAd() { mGameStatus = GS_Video_Ad_Closed; }

// The sum is not capped: rewards stop only once the coins have reached the maximum.
void Game::RewardVideoCoins(int coins) {
  platform::log("RewardVideoCoins" + std::to_string(coins));
  if (mUserCoins >= mMaxCoins) return;
  mUserCoins += coins;
  saveUserData();
}

bool Game::IsUserCoinFull() const { return mUserCoins >= mMaxCoins; }

bool Game::ConsumeCoins(int coins) {
  if (mUserCoins < coins) return false;
  mUserCoins -= coins;
  saveUserData();
  return true;
}
