// The user data loader on any file content: it never crashes, whatever it cannot read is kept
// aside byte for byte, and the file it leaves behind loads cleanly to the same values.
#include <cstdio>
#include <cstdlib>

#include "fuzz_support.h"
#include "game/game.h"
#include "platform/core/files.h"

namespace {

struct Values {
  int coin, grid;
  bool music, sound, rating, guided, eye;
  bool operator==(const Values&) const = default;
};

Values values() {
  return {Game::Instance().mUserCoins, Game::Instance().mGridType, Game::Instance().mMusicStatus, Game::Instance().mSoundStatus,
          Game::Instance().mRating,    Game::Instance().mGuided,   Game::Instance().mEyeOpen};
}

Game& game() {
  static Game& instance = []() -> Game& {
    fuzz::silenceLog();
    platform::setShippedDataPath(fuzz::scratchFolder() + "/shipped");
    platform::setPersistentDataPath(fuzz::scratchFolder() + "/persistent");
    return Game::Instance();
  }();
  return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Game& g = game();
  const std::string path = platform::persistentDataPath() + "/user_data.xml";
  const std::string aside = path + ".bad";
  const std::string bytes(fuzz::textOf(data, size));
  std::remove(aside.c_str());
  if (!platform::writeFileAtomic(path, bytes)) abort();

  g.loadUserData();
  const Values first = values();
  if (platform::fileExists(aside) && fuzz::contentOf(aside) != bytes) abort();

  std::remove(aside.c_str());
  g.loadUserData();
  if (values() != first || platform::fileExists(aside)) abort();
  return 0;
}
