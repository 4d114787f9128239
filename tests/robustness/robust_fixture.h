// The whole game started by its boot scene on a harness, over a shipped folder that links the
// build's packs (any of which a test may leave out) and a persistent folder that a test fills
// and damages first. Also: reading back every file of the persistent folder, solving the
// current level with real drags, and counting the notices on screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/pack_fixture.h"
#include "platform/harness.h"

namespace robust {

namespace fs = std::filesystem;

inline const std::vector<std::string> kPacks = {"atlas", "fonts", "language", "ms3", "ms4", "ms5", "music"};

// `bytes` random bytes, the same ones for the same seed.
inline std::string randomBytes(size_t bytes, unsigned seed) {
  std::mt19937 random(seed);
  std::string out(bytes, '\0');
  for (char& c : out) c = static_cast<char>(random());
  return out;
}

// Every regular file under `folder`, by path relative to it.
inline std::map<std::string, std::string> filesUnder(const std::string& folder) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file()) files[fs::relative(it->path(), folder).string()] = fixture::readFile(it->path());
  }
  return files;
}

class GameStart : public ::testing::Test {
 protected:
  // A persistent folder as a first start leaves it: every seed copied and a new player's file.
  void fillPersistentLikeAFirstStart();
  // Links the build's packs except `missing` into the shipped folder.
  void linkShippedPacks(const std::set<std::string>& missing = {});
  // Starts the harness and runs the boot scene until the start screen is up.
  void boot();
  // Opens level n of `order` in the play scene, the help dialog already seen.
  void openLevel(int order, int n);
  // Drops every missing number on its cell; true when the board is won.
  bool solveCurrentLevel();

  // The log lines that contain `fragment`.
  std::vector<std::string> logged(const std::string& fragment) const;

  // Whether the notice that progress cannot be saved is on screen, in the player's language.
  bool unkeptProgressNoticeShowing() const;
  // Steps `seconds` of game time frame by frame and counts the times that notice comes on screen
  // (one showing already is not counted).
  int unkeptProgressNoticesIn(float seconds);
  // Waits for the notice on screen to go, then makes `moreFailedWrites` and counts the notices
  // that come in the seconds after: none, when the player is told once a run.
  int unkeptProgressNoticesAfterMoreFailures(const std::function<void()>& moreFailedWrites);

  fixture::TempFolder root;
  const std::string shipped = root.path() + "/shipped";
  std::string persistent = root.path() + "/persistent";
  std::unique_ptr<platform::Harness> harness;
};

}  // namespace robust
