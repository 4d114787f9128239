// The game-wide state of one run: board order, current level, play status, settings and coins,
// the level catalogue and the loaded assets, all held by the one instance of the run.
// Game::Instance() creates it on first use: the packs, the level files and the user data, in
// that order.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/display_choices.h"
#include "game/board_to_play.h"
#include "game/level.h"
#include "game/level_seeding.h"
#include "game/player_stats.h"
#include "game/theme.h"
#include "platform/core/assets.h"

class Game {
 public:
  enum GameStatus : std::int32_t {
    GS_None = -1,
    GS_Running = 0,
    GS_Paused = 1,
    GS_Over = 2,
    GS_Over_Showing_Ad = 3,
    GS_Over_Ad_Closed = 4,
    GS_Video_Ad_Showing = 5,
    GS_Video_Ad_Closed = 6,
  };

  // A level's lock mark: locked, open and not yet solved, or solved.
  enum UnlockType : std::int32_t {
    UT_Locked = 0,
    UT_InProgress = 1,
    UT_Unlocked = 2,  // solved
  };

  using Level = ::Level;

  // The game state of this run: the boot routine creates it (loading the packs, the level files
  // and the user data); any earlier use creates it the same way. It is destroyed when the run
  // ends (the engine stops, or a test ends the run), so the next run starts afresh.
  static Game& Instance();

  // --- the catalogue and the loaded assets
  std::vector<std::shared_ptr<const platform::SpriteSheet>> mAtlasList;  // every sprite sheet of the art
  // The same sheets drawn for the dark look (tools/theme); empty when the data folder has none.
  std::vector<std::shared_ptr<const platform::SpriteSheet>> mDarkAtlasList;
  std::vector<std::shared_ptr<const platform::AudioClip>> mAllMusicAssets;  // the music and every effect
  std::vector<Level> mAllLevelDatas3;  // the catalogue of order 3, by level number
  std::vector<Level> mAllLevelDatas4;
  std::vector<Level> mAllLevelDatas5;
  // The shipped seed level files of each order ("MS" = magic square), read only to be copied for
  // a missing level file: a later start reads none of them.
  std::vector<platform::PackFile> mAllMS3Assets;
  std::vector<platform::PackFile> mAllMS4Assets;
  std::vector<platform::PackFile> mAllMS5Assets;
  // The copies of the seeds a first start still has to write (see LevelSeeding).
  LevelSeeding mSeeding;

  // --- the player's settings
  std::int32_t mGridType = 0;  // the board's colour set, 1 to 5 (not the cells of GameLogic::gridlist)
  bool mNumberShown = false;  // flipped by changeNumber; nothing shows it
  bool mEyeOpen = false;      // eye mode: each line sum shows as its difference from the magic sum
  bool mDeadEndWarning = false;  // a move into a dead end marks the lines that can no longer be completed
  bool mReadAloud = false;  // what each move did is read aloud by the system's voice (desktop)
  DisplayChoices mDisplay;  // language, motion and text size
  bool mMusicStatus = false;
  bool mSoundStatus = false;
  bool mRating = false;                  // the player has pressed the rate button
  bool mGuided = false;                  // the player has closed the first help dialog
  bool mRateDialogAlreadyShown = false;  // the rate panel was shown in this run (not stored)
  ThemeChoice mThemeChoice = ThemeChoice::System;  // stored as "theme": "system", "light", "dark"
  // Called after the look changed (the scenes redraw the screen); empty until a screen listens.
  std::function<void()> mOnLookChange;

  // The level file's keys and separators (the format's own, kept with its reader in Level).
  static inline const std::string& LEVEL_FILE_STRING_SOLUTION = Level::LEVEL_FILE_STRING_SOLUTION;
  static inline const std::string& LEVEL_FILE_STRING_PUZZLE = Level::LEVEL_FILE_STRING_PUZZLE;
  static inline const std::string& LEVEL_FILE_STRING_CURRENT = Level::LEVEL_FILE_STRING_CURRENT;
  static inline const std::string& LEVEL_FILE_STRING_UNLOCKED = Level::LEVEL_FILE_STRING_UNLOCKED;
  static inline const std::string& LEVEL_FILE_STRING_SLTUNLOCKED = Level::LEVEL_FILE_STRING_SLTUNLOCKED;
  static inline const std::string& LEVEL_FILE_STRING_COMMA = Level::LEVEL_FILE_STRING_COMMA;
  static inline const std::string& LEVEL_FILE_STRING_EQUAL = Level::LEVEL_FILE_STRING_EQUAL;
  static inline const std::string& LEVEL_FILE_STRING_SEMICOLON = Level::LEVEL_FILE_STRING_SEMICOLON;

  static inline const std::string mUserDataFileName = "user_data.xml";
  static constexpr std::size_t kMaxUserDataBytes = 64 * 1024;  // a stored file is about 150 bytes
  static constexpr std::int32_t mInitCoins = 5;  // the coins of a new player
  static constexpr std::int32_t mMaxCoins = 10;
  std::int32_t mUserCoins = 0;
  std::int32_t mScreenShotNumber = 0;  // the number of the last screenshot taken
  std::int32_t mOrder = 0;  // the board order chosen on the start screen; 0 before

  // --- instance fields
  std::int32_t mCurrentLevel = 0;  // the level number within mOrder
  // A board that is no catalogue level: the play scene opens it instead of mCurrentLevel.
  std::optional<BoardToPlay> mBoardToPlay;
  // Atomic because the advert plug-in's callback may store it from its own thread.
  std::atomic<GameStatus> mGameStatus{GS_Running};
  float mStartSystemTime = 0;  // game time when loading finished: the start of the run
  float mPrevSystemTime = 0;   // game time of the last interstitial advert (the run's start before one)

  // --- state and settings
  void setOrder(int order);
  // Accepts 1 to the bound of the current order (levelBound).
  bool setCurrentLevel(int n);
  void changeEye();
  void changeDeadEndWarning();
  void changeGridType();  // 1, 2, 3, 4, 5, 1, ...
  // The look in use: the player's choice, or the system's preference while the choice follows it.
  Theme theme() const;
  // Keeps the choice in the settings file; when the look changes, mOnLookChange redraws.
  void setThemeChoice(ThemeChoice choice);
  void ResumeGameFromInterstitialAd();

  // --- catalogue and lookups (nothing = nullptr)
  const Level* getLevel(int n, int order) const;
  // The catalogue list of order 3, 4 or 5; nullptr for any other order.
  std::vector<Level>* getLevelList(int order);
  const std::vector<Level>* getLevelList(int order) const;
  // The catalogue record of level n, found by its name; nullptr when there is none.
  Level* catalogueRecord(int n, int order);
  // "1" in progress, "2" solved (surrounding white space ignored), anything else locked.
  static UnlockType unlockTypeOf(const Level& level);
  const platform::Sprite* GetSpriteByName(const std::string& name, const std::string& atlas) const;
  // name + "_" + bundle_number (the colour set) of the grid sheet.
  const platform::Sprite* getGridSpriteByName(const std::string& name, int bundle_number) const;
  const platform::Sprite* GetGameMusicSprite(bool active) const;
  const platform::Sprite* GetGameSoundSprite(bool active) const;
  const platform::Sprite* getLevelIconSprite(UnlockType t) const;
  std::shared_ptr<const platform::AudioClip> GetAudioClip(const std::string& name) const;

  // --- user data file
  // Reads the file, or creates it with the defaults of a new player.
  void loadUserData();
  // Rewrites the whole file from the current fields; a failed write is logged. Nothing is written
  // in a run that keeps the settings for itself only (the file is a link, or a damaged file that
  // could not be kept aside).
  void saveUserData() const;

  // --- kept for the published interface; nothing in the game calls them yet
  void SetGameStatus(GameStatus newGameStatus);
  int getCurrentLevel() const;
  void changeNumber();
  void ResumeGameFromVideoAd();
  void RewardVideoCoins(int coins);
  bool IsUserCoinFull() const;
  bool ConsumeCoins(int coins);
  // A free tile's art ("grid_a_g") when active, else a given tile's ("grid_g"), g the colour set.
  const platform::Sprite* getGridSprite(bool active, int bundle_number) const;

  // The best figures of every board won and the figures so far of every board in play, by puzzle
  // identity, read from "stats.xml" after the levels and the user data.
  PlayerStats mStats;

 private:
  Game() = default;
  void init();
  void loadAssets();
  void loadAllLevels();
  // Reads the levels of one order, queueing a copy of the seed for each missing file; false when
  // a seed was missing and loading stops.
  bool loadLevelsOfOrder(int order);
  std::shared_ptr<const platform::TextResource> getLevelAsset(int n, int order) const;
  const std::vector<platform::PackFile>* getSeedList(int order) const;
  // Reads the stored fields from a document's "root" (without one, a new player's values);
  // returns what could not be read, empty when everything could.
  std::string readUserData(const std::string& bytes);
  // The sheets of the look in use (the light ones where the dark look has none).
  const std::vector<std::shared_ptr<const platform::SpriteSheet>>& atlas() const;
  void setNewPlayerDefaults();
  void keepDamagedUserData(const std::string& path, const std::string& bytes, const std::string& faults);
  void keepSettingsForThisRunOnly();
  static std::string userDataPath();
  bool mSettingsForThisRunOnly = false;  // the file is not written this run
};

using GameStatus = Game::GameStatus;
using UnlockType = Game::UnlockType;
