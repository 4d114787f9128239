// The log shows what a file says without letting a terminal obey it: control characters and bytes
// that are not UTF-8 are written as \xNN, in every sink, while the rest of the text stays as it is.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "reporting_child.h"

namespace {

using platform::text::printable;

// Malformed UTF-8 is escaped byte by byte, so the cut-off pair E9 AD becomes \xe9\xad, while the
// valid C2 A0 just past the C1 range stays raw. Adjacent literals such as "\x9b" "2J" are split
// because a hex escape would otherwise swallow the digit 2.
TEST(Printable, EscapesControlsAndBytesThatAreNotUtf8) {
  struct Case {
    const char* name;
    // A std::string rather than a C string, so that the zero-byte case can carry its explicit
    // length of 4.
    std::string text;
    std::string shown;
  } const cases[] = {
      {"plain text", "level 3 of order 4: SOLUTION=1,2", "level 3 of order 4: SOLUTION=1,2"},
      {"a clear-screen sequence", "SOLUTION=\x1b[2J\x1b[H7", "SOLUTION=\\x1b[2J\\x1b[H7"},
      {"a window title with a bell", "\x1b]0;title\a", "\\x1b]0;title\\x07"},
      {"a line break and a tab", "a\nb\tc\r", "a\\x0ab\\x09c\\x0d"},
      {"a zero byte and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
      {"the C1 control CSI in UTF-8", "\xC2\x9B" "2J", "\\xc2\\x9b2J"},
      {"the first character past C1", "\xC2\xA0|\xC2\xA9", "\xC2\xA0|\xC2\xA9"},
      {"Chinese and a four-byte character", "魔方 \xF0\x9F\x8E\xB2", "魔方 \xF0\x9F\x8E\xB2"},
      {"a lone CSI byte", "\x9b" "2J", "\\x9b2J"},
      {"a character cut short", "ab\xE9\xAD", "ab\\xe9\\xad"},
      {"an overlong ESC", "\xC0\x9B", "\\xc0\\x9b"},
      {"a surrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"a stray continuation byte before text", "\x80z", "\\x80z"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(printable(c.text), c.shown) << c.name;
}

constexpr const char* kHostileLine = "cannot be played: solution entry 0 \"\x1b[2J\x1b]0;x\a\" is not a number";
// The same line with each control byte spelt as four visible characters: ESC as \x1b, the bell as
// \x07.
constexpr const char* kShownLine = "cannot be played: solution entry 0 \"\\x1b[2J\\x1b]0;x\\x07\" is not a number";

TEST(LogLines, ReachAnInstalledSinkEscaped) {
  std::vector<std::string> lines;
  // The view is copied into a string, since the line need not outlive the call.
  platform::setLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
  platform::log(kHostileLine);
  platform::logOnce("key", "\x1b[31mred");
  // The sink holds a reference to the local lines, so it is removed before they go.
  platform::setLogSink({});
  EXPECT_EQ(lines, (std::vector<std::string>{kShownLine, "\\x1b[31mred"}));
}

TEST(LogLines, ReachStandardErrorEscaped) {
  // A child process, so that redirecting descriptor 2 leaves the test runner's own error output
  // alone.
  reporting_child::ReportingChild child([](int reports) {
    dup2(reports, STDERR_FILENO);
    platform::log(kHostileLine);
  });
  ASSERT_TRUE(child.started());
  // Standard error gets a newline after the line, which an installed sink does not.
  EXPECT_EQ(child.readAll(), std::string(kShownLine) + "\n");
}

}  // namespace
