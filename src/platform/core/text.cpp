#include "platform/core/text.h"

#include <algorithm>
#include <charconv>

namespace platform::text {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

namespace {

// The UTF-8 forms of the white space beyond ASCII that \s takes with Unicode: the no-break,
// ogham, en-quad to hair, line and paragraph separator, narrow, medium mathematical and
// ideographic spaces, and the zero-width no-break space (the byte-order mark).
constexpr std::string_view kWideSpaces[] = {
    "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
    "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89",
    "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
    "\xEF\xBB\xBF",
};

// The length in bytes of the white space beyond ASCII that `s` ends with, 0 when it ends otherwise.
size_t wideSpaceAtEnd(std::string_view s) {
  if (static_cast<unsigned char>(s.back()) < 0x80) return 0;
  for (std::string_view space : kWideSpaces) {
    if (s.ends_with(space)) return space.size();
  }
  return 0;
}

}  // namespace

// Each kept byte is checked with the ones kept before it, so stray bytes that meet once a space
// between them is gone ("\xEF \xBB\xBF") are removed too: nothing that is left is white space.
std::string removeWhitespace(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (isSpace(c)) continue;
    out.push_back(c);
    out.resize(out.size() - wideSpaceAtEnd(out));
  }
  return out;
}

std::vector<std::string> split(std::string_view s, char sep) {
  std::vector<std::string> items;
  size_t begin = 0;
  for (;;) {
    size_t end = s.find(sep, begin);
    if (end == std::string_view::npos) {
      items.emplace_back(s.substr(begin));
      return items;
    }
    items.emplace_back(s.substr(begin, end - begin));
    begin = end + 1;
  }
}

std::string trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && isSpace(s[b])) ++b;
  while (e > b && isSpace(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

std::optional<int> parseInt(std::string_view s) {
  std::string t = trim(s);
  std::string_view v = t;
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  if (v.empty() || v.front() == '+') return std::nullopt;
  int value = 0;
  auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
  if (ec != std::errc() || ptr != v.data() + v.size()) return std::nullopt;
  return value;
}

std::optional<int> parseDigits(std::string_view s) {
  if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
  int value = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

std::string format(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] == '{') {
      size_t close = pattern.find('}', i);
      if (close != std::string_view::npos) {
        auto index = parseInt(pattern.substr(i + 1, close - i - 1));
        if (index && *index >= 0 && static_cast<size_t>(*index) < args.size()) {
          out += args[static_cast<size_t>(*index)];
          i = close + 1;
          continue;
        }
      }
    }
    out.push_back(pattern[i++]);
  }
  return out;
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
  std::string out;
  size_t begin = 0;
  for (;;) {
    size_t at = s.find(from, begin);
    if (at == std::string_view::npos) {
      out += s.substr(begin);
      return out;
    }
    out += s.substr(begin, at - begin);
    out += to;
    begin = at + from.size();
  }
}

std::string clockText(double seconds) {
  const long long whole = seconds >= 1 ? static_cast<long long>(std::min(seconds, 1e12)) : 0;  // NaN: 0
  const long long rest = whole % 60;
  return std::to_string(whole / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::string clipped(std::string_view s, size_t max) {
  if (s.size() <= max) return std::string(s);
  size_t cut = max;
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
  return std::string(s.substr(0, cut)) + "…";
}

namespace {

// The well-formed UTF-8 sequences (Unicode's table 3-7): for each range of first bytes, the
// length and the range of the second byte, which rules out overlong forms, surrogates and values
// past U+10FFFF; any further byte is 0x80 to 0xBF.
struct Utf8Lead {
  unsigned char first, last;
  size_t length;
  unsigned char low, high;
};
constexpr Utf8Lead kUtf8Leads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// The length of the UTF-8 character `s` begins with; 0 when it begins with none.
size_t utf8Length(std::string_view s) {
  const auto byte = [s](size_t i) { return static_cast<unsigned char>(s[i]); };
  if (byte(0) < 0x80) return 1;
  for (const Utf8Lead& lead : kUtf8Leads) {
    if (byte(0) < lead.first || byte(0) > lead.last) continue;
    if (s.size() < lead.length || byte(1) < lead.low || byte(1) > lead.high) return 0;
    for (size_t i = 2; i < lead.length; ++i) {
      if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return lead.length;
  }
  return 0;
}

bool isControl(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
  return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

void appendEscaped(std::string& out, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += {'\\', 'x', kHex[b >> 4], kHex[b & 0xF]};
  }
}

}  // namespace

std::string printable(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  while (!s.empty()) {
    const size_t length = utf8Length(s);
    const std::string_view character = s.substr(0, std::max<size_t>(length, 1));
    if (length == 0 || isControl(character)) appendEscaped(out, character);
    else out += character;
    s.remove_prefix(character.size());
  }
  return out;
}

bool hasByteOrderMark(std::string_view s) {
  return s.size() >= 3 && static_cast<unsigned char>(s[0]) == 0xEF &&
         static_cast<unsigned char>(s[1]) == 0xBB && static_cast<unsigned char>(s[2]) == 0xBF;
}

}  // namespace platform::text
