// The level file reader on any bytes: it never crashes, and whatever record it makes, the writer's
// compact form of it reads back to the same record.
#include <cstdlib>

#include "fuzz_support.h"
#include "game/game.h"
#include "game/level.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<Level> lv = Level::fromFileString(fuzz::textOf(data, size), "ms4/level_17.txt");
  if (!lv) return 0;
  const std::string written = lv->toFileString();
  std::optional<Level> again = Level::fromFileString(written, "ms4/level_17.txt");
  if (!again || again->toFileString() != written || again->mName != lv->mName) abort();

  const bool numbers = lv->getNumbers();
  if (numbers != again->getNumbers() || lv->mNumbers != again->mNumbers || lv->mSLTNumbers != again->mSLTNumbers) {
    abort();
  }
  (void)Game::unlockTypeOf(*lv);
  return 0;
}
