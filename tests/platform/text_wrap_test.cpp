// Line breaking: Latin between words, CJK between any characters, punctuation kept in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_wrap.h"

namespace {

using Lines = std::vector<std::string>;

// Every code point is 10 pixels wide.
int tenPerCharacter(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return 10 * n;
}

struct WrapCase {
  const char* name;
  const char* text;
  int width;
  Lines lines;
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, BreaksWhereATextMayBreak) {
  EXPECT_EQ(platform::wrapText(GetParam().text, GetParam().width, tenPerCharacter), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Wrap,
    ::testing::Values(
        WrapCase{"NoWidthKeepsLines", "one two\nthree", 0, {"one two", "three"}},
        WrapCase{"LatinBetweenWords", "tap a tile to move it", 100, {"tap a tile", "to move it"}},
        WrapCase{"SpacesDoNotStartALine", "ab    cd", 30, {"ab", "cd"}},
        WrapCase{"LongWordBrokenBetweenLetters", "magicsquare", 40, {"magi", "csqu", "are"}},
        WrapCase{"ChineseBetweenCharacters", "拖动数字到空格里", 30, {"拖动数", "字到空", "格里"}},
        WrapCase{"ClosingMarkStaysOnTheLineBefore", "完成了。再来", 30, {"完成", "了。再", "来"}},
        WrapCase{"OpeningMarkGoesWithWhatFollows", "按「下一关」", 20, {"按", "「下", "一", "关」"}},
        WrapCase{"MixedScripts", "第3关 Level", 40, {"第3关", "Leve", "l"}},
        WrapCase{"ExplicitBreaksAndEmptyLines", "上\n\n下", 100, {"上", "", "下"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
