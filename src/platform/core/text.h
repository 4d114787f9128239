// Text utilities shared by the rules, the tools and the screens. Nothing here throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

// True for the characters of the regular-expression class \s (blank, tab, line breaks, \v, \f).
bool isSpace(char c);

// The UTF-8 text with every white-space character of Unicode removed, wherever it stands: the
// ASCII ones above and those \s takes beyond them (U+00A0, U+1680, U+2000 to U+200A, U+2028,
// U+2029, U+202F, U+205F, U+3000 and U+FEFF, the byte-order mark). Other bytes stay as they are.
std::string removeWhitespace(std::string_view s);

// Splits at every `sep`; empty items are kept ("a,,b" gives three items, "" gives one empty item).
std::vector<std::string> split(std::string_view s, char sep);

// The text without \s characters at either end.
std::string trim(std::string_view s);

// A 32-bit decimal integer with an optional sign; surrounding \s characters are allowed.
// Anything else (no digits, other characters, overflow) gives no value.
std::optional<int> parseInt(std::string_view s);

// A number written as plain decimal digits only, from 0 to 2^31 - 1: no sign, no blank, no
// other character. Anything else (empty, "+1", " 1", "1e3", overflow) gives no value.
std::optional<int> parseDigits(std::string_view s);

// Composite formatting: "{0}:{1}" with the arguments in order. An unknown index stays as written.
std::string format(std::string_view pattern, const std::vector<std::string>& args);

// Every occurrence of `from` replaced by `to` (`from` must not be empty).
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);

// A duration as a clock shows it, whole seconds rounded down: 65.9 gives "1:05", 3600 "60:00";
// a negative duration or one that is not a number gives "0:00".
std::string clockText(double seconds);

// A value as a log line shows it: whole up to `max` bytes, else its first `max` bytes (never half a
// UTF-8 character) and "…", so a value of thousands of digits does not fill the log.
std::string clipped(std::string_view s, size_t max = 200);

// The text as it may go to a terminal: the control characters (bytes below 0x20, 0x7f and the C1
// controls U+0080 to U+009F) and every byte that is not part of a UTF-8 character written as \xNN,
// so that an escape sequence read from a file is shown instead of obeyed. The rest of the UTF-8
// text stays as it is.
std::string printable(std::string_view s);

// True when `s` begins with the UTF-8 byte-order mark.
bool hasByteOrderMark(std::string_view s);

}  // namespace platform::text
