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

// Marks that end what they follow and may never start a line: full stops, commas, closing
// brackets and quotes, the ellipsis, the iteration and small kana marks, and their Latin kin.
bool closesLine(char32_t c) {
  static constexpr std::u32string_view marks =
      U"，。、．！？：；）」』》】〉〕〗〙〛”’…‥・％〜～々〃ゝゞヽヾーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
      U"﹐﹑﹒﹔﹕﹖﹗﹚﹜﹞］｝｣､,.!?:;)]}%»›‼⁇⁈⁉";
  return marks.find(c) != std::u32string_view::npos;
}

bool opensLine(char32_t c) {
  static constexpr std::u32string_view marks = U"（「『《【〈〔〖〘〚“‘﹙﹛﹝［｛｢([{«‹";
  return marks.find(c) != std::u32string_view::npos;
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t'; }

struct Token {
  std::string text;
  bool space = false;
  bool cjk = false;  // ends in a CJK character: a line may break after it
};

// Whether code point `c` joins the last token instead of starting one; `glue` says the character
// before was an opening mark.
bool joinsLast(const std::vector<Token>& tokens, char32_t c, bool space, bool glue) {
  if (tokens.empty() || tokens.back().space != space) return false;
  if (space || glue || closesLine(c)) return true;
  return !isCjk(c) && !tokens.back().cjk;
}

// Words, single CJK characters (with their punctuation) and runs of spaces. A closing mark after
// a space ("word !") takes the space and the word before with it, so it never starts a line.
std::vector<Token> tokenize(std::string_view s) {
  std::vector<Token> tokens;
  bool glueNext = false;
  for (size_t i = 0; i < s.size();) {
    size_t len = 0;
    char32_t c = decode(s, i, len);
    std::string_view piece = s.substr(i, len);
    i += len;
    const bool space = isSpace(c);
    if (closesLine(c) && tokens.size() >= 2 && tokens.back().space) {
      std::string gap = std::move(tokens.back().text);
      tokens.pop_back();
      tokens.back().text += gap;
    }
    if (joinsLast(tokens, c, space, glueNext)) tokens.back().text += piece;
    else tokens.push_back({std::string(piece), space, false});
    tokens.back().cjk = isCjk(c);
    glueNext = opensLine(c);
  }
  return tokens;
}

// One unbreakable piece of a line and the spaces before it (not drawn at the start of a line).
struct Piece {
  std::string gap;
  std::string text;
};
using Line = std::vector<Piece>;

std::string joined(const Line& line) {
  std::string out;
  for (size_t i = 0; i < line.size(); ++i) out += (i > 0 ? line[i].gap : std::string()) + line[i].text;
  return out;
}

// A word wider than a line, as pieces between which it may break: its characters, each closing
// mark kept with the character before it.
std::vector<std::string> letters(std::string_view word) {
  std::vector<std::string> out;
  for (size_t i = 0; i < word.size();) {
    size_t len = 0;
    char32_t c = decode(word, i, len);
    if (out.empty() || !closesLine(c)) out.emplace_back();
    out.back() += word.substr(i, len);
    i += len;
  }
  return out;
}

class LineFiller {
 public:
  LineFiller(int maxWidth, const TextMeasure& measure) : maxWidth_(maxWidth), measure_(measure) {}

  void add(const Piece& piece) {
    Line candidate = lines_.back();
    candidate.push_back(piece);
    if (lines_.back().empty() || measure_(joined(candidate)) <= maxWidth_) lines_.back() = std::move(candidate);
    else lines_.push_back({piece});
  }

  // A word too wide for any line starts a line of its own and breaks between its letters.
  void addWord(const std::string& gap, const std::string& word) {
    if (measure_(word) <= maxWidth_) return add({gap, word});
    if (!lines_.back().empty()) lines_.emplace_back();
    for (const std::string& letter : letters(word)) add({"", letter});
  }

  // A last line of a single character takes the last piece of the line before with it.
  void balanceLastLine() {
    if (lines_.size() < 2 || lines_[lines_.size() - 2].size() < 2 || !singleCharacter(joined(lines_.back()))) return;
    Line& before = lines_[lines_.size() - 2];
    Line last = lines_.back();
    last.insert(last.begin(), before.back());
    if (measure_(joined(last)) > maxWidth_) return;
    before.pop_back();
    lines_.back() = std::move(last);
  }

  void flushInto(std::vector<std::string>& out) const {
    for (const Line& line : lines_) out.push_back(joined(line));
  }

 private:
  // One character, not counting the closing marks after it.
  static bool singleCharacter(std::string_view text) {
    int characters = 0;
    for (size_t i = 0; i < text.size();) {
      size_t len = 0;
      characters += closesLine(decode(text, i, len)) ? 0 : 1;
      i += len;
    }
    return characters == 1;
  }

  int maxWidth_;
  const TextMeasure& measure_;
  std::vector<Line> lines_{Line{}};
};

void wrapParagraph(std::string_view paragraph, int maxWidth, const TextMeasure& measure, std::vector<std::string>& out) {
  LineFiller filler(maxWidth, measure);
  std::string pendingSpace;
  for (const Token& t : tokenize(paragraph)) {
    if (t.space) {
      pendingSpace = t.text;
      continue;
    }
    filler.addWord(pendingSpace, t.text);
    pendingSpace.clear();
  }
  filler.balanceLastLine();
  filler.flushInto(out);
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
