// Values cut for a log line: whole when short, else their start and "…", never half a character.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/text.h"

namespace {

struct ClipCase {
  const char* name;
  std::string value;
  size_t max;
  std::string shown;
};

TEST(Clipped, KeepsShortValuesAndCutsLongOnesAtACharacter) {
  const ClipCase cases[] = {
      {"short", "12345", 5, "12345"},
      {"long", std::string(5000, '9'), 200, std::string(200, '9') + "…"},
      {"a two-byte character across the cut", "ab\xC3\xA9" "cd", 3, "ab…"},
      {"a three-byte character just before the cut", "\xE9\xAD\x94z", 3, "\xE9\xAD\x94…"},
  };
  for (const ClipCase& c : cases) EXPECT_EQ(platform::text::clipped(c.value, c.max), c.shown) << c.name;
}

}  // namespace
