#include "board/key_play_fixture.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/world.h"

namespace board_test {

BoardKeyController& KeyPlayTest::keys() const {
  platform::SceneObject* o = platform::findObject("GameLogic");
  EXPECT_NE(o, nullptr);
  return *o->get<BoardKeyController>();
}

void KeyPlayTest::ringTo(int k) {
  while (keys().focus().inPanel()) harness->tapKey(platform::Key::Left);
  const int n = logic().model()->order();
  const int from = keys().focus().cell();
  for (int r = from / n; r < k / n; ++r) harness->tapKey(platform::Key::Down);
  for (int r = from / n; r > k / n; --r) harness->tapKey(platform::Key::Up);
  for (int c = from % n; c < k % n; ++c) harness->tapKey(platform::Key::Right);
  for (int c = from % n; c > k % n; --c) harness->tapKey(platform::Key::Left);
  ASSERT_EQ(keys().focus().cell(), k);
}

void KeyPlayTest::typeAt(int k, int number) {
  ringTo(k);
  harness->typeDigits(std::to_string(number));
}

// The game reads the level packs when a run starts: the seed is rewritten, the level's copy in
// the player's data dropped, and a new run started.
void KeyPlayTest::openOnesFreeLevel() {
  namespace fs = std::filesystem;
  const std::string durer = "16,3,2,13,5,10,11,8,9,6,7,12,4,15,14,1";
  std::ofstream(fs::path(dataPath) / "ms4" / "level_2.txt", std::ios::binary)
      << levelText(durer, "16,3,0,13,5,10,11,8,9,6,7,0,4,15,14,0");
  std::error_code ec;
  fs::remove(fs::path(harness->persistentPath()) / "ms4" / "level_2.txt", ec);
  startHarness();
  openLevel(4, 2);
}

}  // namespace board_test
