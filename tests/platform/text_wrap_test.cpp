// Line breaking: Latin between words, CJK between any characters, punctuation kept in place, and
// no last line of a single character.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/xml.h"
#include "text_wrap.h"

namespace {

using Lines = std::vector<std::string>;

// Every code point is 10 pixels wide.
int tenPerCharacter(std::string_view s) {
  int n = 0;
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "你好", six bytes long,
  // measures 20.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return 10 * n;
}

struct WrapCase {
  const char* name;
  const char* text;
  // In pixels, so 30 holds three characters; at 0 the text breaks only at its newlines.
  int width;
  Lines lines;
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, BreaksWhereATextMayBreak) {
  // The whole lists are compared, so a space left at a line's end or a lost empty line fails too.
  EXPECT_EQ(platform::wrapText(GetParam().text, GetParam().width, tenPerCharacter), GetParam().lines);
}

// LoneLastCharacterPullsOneDown has eight characters at a width of seven: the full stop may not
// start a line, so 忙 goes down with it, and as 忙。 still counts as a lone character, 的 follows. The
// names become parts of test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wrap,
    ::testing::Values(
        WrapCase{"NoWidthKeepsLines", "one two\nthree", 0, {"one two", "three"}},
        WrapCase{"LatinBetweenWords", "tap a tile to move it", 100, {"tap a tile", "to move it"}},
        WrapCase{"SpacesDoNotStartALine", "ab    cd", 30, {"ab", "cd"}},
        WrapCase{"LongWordBrokenBetweenLetters", "magicsquare", 40, {"magi", "csqu", "are"}},
        WrapCase{"ChineseBetweenCharacters", "拖动数字到空格里", 30, {"拖动数", "字到空", "格里"}},
        WrapCase{"ClosingMarkStaysOnTheLineBefore", "完成了。再来", 30, {"完成", "了。", "再来"}},
        WrapCase{"RunOfClosingMarksStaysTogether", "好了！」", 20, {"好", "了！」"}},
        WrapCase{"EllipsisNeverStartsALine", "等一下……好", 30, {"等一", "下……", "好"}},
        WrapCase{"ClosingMarkAfterASpaceKeepsItsWord", "tap it !", 60, {"tap", "it !"}},
        WrapCase{"LongWordNeverBreaksBeforeItsMark", "abcd,", 40, {"ab", "cd,"}},
        WrapCase{"OpeningMarkGoesWithWhatFollows", "按「下一关」", 20, {"按", "「下", "一", "关」"}},
        WrapCase{"LoneLastCharacterPullsOneDown", "帮我们很大的忙。", 70, {"帮我们很大", "的忙。"}},
        WrapCase{"LoneLastWordPullsOneDown", "one two three a", 130, {"one two", "three a"}},
        WrapCase{"LoneLastCharacterStaysWhenTheLineBeforeHasOnePiece", "你好", 10, {"你", "好"}},
        WrapCase{"MixedScripts", "第3关 Level", 40, {"第3关", "Lev", "el"}},
        WrapCase{"ExplicitBreaksAndEmptyLines", "上\n\n下", 100, {"上", "", "下"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The characters of a line as code points.
std::u32string codePoints(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) == 0x80) {
      // Each continuation byte adds six bits to the code point begun by its lead byte, so the text
      // must not start with one.
      out.back() = (out.back() << 6) | (c & 0x3F);
      continue;
    }
    // The mask keeps the lead byte's own bits: for 。 (E3 80 82) 0x3 grows to 0xC0, then to 0x3002.
    out.push_back(c < 0x80 ? c : c < 0xE0 ? c & 0x1F : c < 0xF0 ? c & 0x0F : c & 0x07);
  }
  return out;
}

// The shipped Chinese texts at every width from 4 to 40 characters: no line starts with a closing
// mark, and no paragraph ends on a line of one character.
TEST(WrapShippedTexts, NoLineStartsWithAClosingMarkAndNoCharacterIsLeftAlone) {
  constexpr std::u32string_view closers = U"，。、！？：；）」』》…";
  for (const char* table : {"Chinese", "ChineseTraditional"}) {
    platform::XmlDocument doc;
    ASSERT_TRUE(doc.loadFile(std::string(VELMORA_SOURCE_DIR) + "/assets/language/" + table + ".xml", 1 << 20));
    for (const platform::XmlNode& entry : doc.document().child("root").children()) {
      const std::string text = entry.allText();
      for (int chars = 4; chars <= 40; ++chars) {
        SCOPED_TRACE(std::string(table) + " " + entry.attribute("name").value_or("") + " at " + std::to_string(chars));
        const Lines lines = platform::wrapText(text, 10 * chars, tenPerCharacter);
        for (size_t i = 0; i < lines.size(); ++i) {
          const std::u32string line = codePoints(lines[i]);
          // The empty test comes first because front() is undefined on an empty string.
          ASSERT_FALSE(!line.empty() && closers.find(line.front()) != std::u32string_view::npos) << lines[i];
          // A paragraph's end shows in the result only as the last line or an empty line after it;
          // a single newline looks like any other break.
          const bool endsParagraph = i + 1 == lines.size() || lines[i + 1].empty();
          // A paragraph that is one short line has no line before it to pull a character from, so
          // it is exempt.
          const bool breaksBefore = i > 0 && !lines[i - 1].empty();
          // A closing mark does not count as company: 忙。 alone is as lone as 忙.
          const bool lone = line.size() == 1 || (line.size() == 2 && closers.find(line[1]) != std::u32string_view::npos);
          ASSERT_FALSE(endsParagraph && breaksBefore && lone) << lines[i];
        }
      }
    }
  }
}

}  // namespace
