#include "text_wrap.h"

#include <string_view>

namespace platform {
namespace {

// One code point starting at s[i]: its length in bytes and its value.
char32_t decode(std::string_view s, size_t i, size_t& length) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  if (i + length > s.size()) length = 1;
  if (length == 1) return c;
  char32_t cp = c & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

bool isCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

bool closesLine(char32_t c) {
  static constexpr std::u32string_view marks = U"，。、！？：；）」』》】〉〕”’…・％,.!?:;)]}%";
  return marks.find(c) != std::u32string_view::npos;
}

bool opensLine(char32_t c) {
  static constexpr std::u32string_view marks = U"（「『《【〈〔“‘([{";
  return marks.find(c) != std::u32string_view::npos;
}

struct Token {
  std::string text;
  bool space = false;
  bool cjk = false;  // ends in a CJK character: a line may break after it
};

// Words, single CJK characters (with their punctuation) and runs of spaces.
std::vector<Token> tokenize(std::string_view s) {
  std::vector<Token> tokens;
  bool glueNext = false;  // the previous character was an opening mark
  for (size_t i = 0; i < s.size();) {
    size_t len = 0;
    char32_t c = decode(s, i, len);
    std::string_view piece = s.substr(i, len);
    i += len;
    bool space = c == ' ' || c == '\t';
    bool startsNew;
    if (tokens.empty() || tokens.back().space != space) startsNew = true;
    else if (space || glueNext || closesLine(c)) startsNew = false;
    else startsNew = isCjk(c) || tokens.back().cjk;
    if (startsNew) tokens.push_back({std::string(piece), space, false});
    else tokens.back().text += piece;
    tokens.back().cjk = isCjk(c);
    glueNext = opensLine(c);
  }
  return tokens;
}

// Breaks a piece wider than a line between its characters.
void breakLong(std::string& line, int maxWidth, const TextMeasure& measure, std::vector<std::string>& out) {
  while (measure(line) > maxWidth) {
    size_t cut = 0;
    for (size_t i = 0; i < line.size();) {
      size_t len = 0;
      decode(line, i, len);
      if (cut > 0 && measure(std::string_view(line).substr(0, i + len)) > maxWidth) break;
      i += len;
      cut = i;
    }
    if (cut == 0 || cut >= line.size()) return;
    out.push_back(line.substr(0, cut));
    line.erase(0, cut);
  }
}

void wrapParagraph(std::string_view paragraph, int maxWidth, const TextMeasure& measure, std::vector<std::string>& out) {
  std::string line, pendingSpace;
  for (const Token& t : tokenize(paragraph)) {
    if (t.space) {
      if (!line.empty()) pendingSpace = t.text;
      continue;
    }
    std::string candidate = line + pendingSpace + t.text;
    pendingSpace.clear();
    if (line.empty() || measure(candidate) <= maxWidth) {
      line = std::move(candidate);
    } else {
      out.push_back(std::move(line));
      line = t.text;
    }
    breakLong(line, maxWidth, measure, out);
  }
  out.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> wrapText(std::string_view text, int maxWidth, const TextMeasure& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string_view paragraph = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (maxWidth <= 0) lines.emplace_back(paragraph);
    else wrapParagraph(paragraph, maxWidth, measure, lines);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace platform
