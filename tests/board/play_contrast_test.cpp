// The contrast of everything the play scene and the screens around it draw, in every colour set:
// each number and text against what lies behind it (4.5:1, or 3:1 for text of 24 px and more or
// bold from 18.7 px, at the layouts' sizes; the board's numbers are held to 4.5:1 at any size),
// and the marks and the parts of controls against their neighbours (3:1). The colours come from
// the tables (game/play_colours.h, kit's palette); where a colour lives in art, it is read back
// from the sprite as drawn, so a table cannot drift from its art. Prints the table.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "game/game.h"
#include "game/play_colours.h"
#include "kit/scene_kit.h"
#include "platform/ui.h"
#include "platform/world.h"

#include "contrast.h"

namespace board_test {
namespace {

using contrast::hex;
using platform::Color;
namespace pc = play_colours;
namespace palette = kit::palette;

// A point of a sprite's art, in its 100 x 100 units from the top left.
struct Probe {
  float x, y;
};

// Sprites drawn one over the other, each as a 400 x 400 image at the window's centre.
struct Layer {
  const char* name;
  const char* sheet;
};

constexpr float kSwatch = 400;

class PlayContrast : public BoardTest, public ::testing::WithParamInterface<int> {
 protected:
  // The colour at `probe` of `layers` drawn bottom first over the paper.
  Color drawnAt(const std::vector<Layer>& layers, Probe probe) {
    platform::registerScene("swatch", [&layers] {
      platform::SceneObject& canvas = kit::canvas("Swatch");
      for (const Layer& l : layers) {
        kit::image(canvas, l.name, kit::sprite(l.name, l.sheet), kit::anchor::kCenter, {0, 0}, {kSwatch, kSwatch})
            .preserveAspect = true;
      }
    });
    harness->loadScene("swatch");
    harness->step();
    const float unit = kSwatch / 100;
    return harness->pixelAt(static_cast<int>(std::lround(640 + (probe.x - 50) * unit)),
                            static_cast<int>(std::lround(360 + (probe.y - 50) * unit)));
  }

  // Checks that the art paints `table` at `probe`.
  void expectArt(const std::vector<Layer>& layers, Probe probe, Color table, const std::string& what) {
    const Color drawn = drawnAt(layers, probe);
    EXPECT_TRUE(contrast::drawnAs(drawn, table)) << what << ": drawn " << hex(drawn) << ", table " << hex(table);
  }
};

struct Pair {
  std::string what;
  Color fg;  // may be translucent: drawn over bg
  Color bg;
  double needed;
};

void check(int set, const std::vector<Pair>& pairs) {
  std::printf("colour set %d: part, colours, contrast\n", set);
  for (const Pair& p : pairs) {
    const Color fg = contrast::over(p.fg, p.bg);
    const double ratio = contrast::ratio(fg, p.bg);
    std::printf("  %d  %-38s %s on %s  %5.2f:1  (needs %.1f)%s\n", set, p.what.c_str(), hex(fg).c_str(),
                hex(p.bg).c_str(), ratio, p.needed, ratio < p.needed ? "  SHORT" : "");
    EXPECT_GE(ratio, p.needed) << "set " << set << ", " << p.what;
  }
}

// The one of the focus ring's two lines that stands out more on `bg`.
Color focusLineOn(Color bg) {
  return contrast::ratio(pc::kFocusOuter, bg) >= contrast::ratio(pc::kFocusInner, bg) ? pc::kFocusOuter
                                                                                       : pc::kFocusInner;
}

const std::string kSuffix[] = {"", "_1", "_2", "_3", "_4", "_5"};

TEST_P(PlayContrast, EveryPartReadsOnWhatLiesBehindIt) {
  const int set = GetParam();
  startHarness();
  const pc::SetColours c = pc::setColours(set);
  const std::string base = "base" + kSuffix[set], given = "grid" + kSuffix[set], free = "grid_a" + kSuffix[set],
                    lit = "grid_on" + kSuffix[set];
  // The art against the tables.
  expectArt({{base.c_str(), "grid"}}, {50, 50}, c.base, "base");
  expectArt({{given.c_str(), "grid"}}, {50, 50}, c.given, "given tile");
  expectArt({{free.c_str(), "grid"}}, {50, 3.5f}, c.free, "free tile");
  expectArt({{base.c_str(), "grid"}, {"grid_off", "grid"}}, {50, 6.5f}, c.emptyLine, "empty cell");
  expectArt({{base.c_str(), "grid"}, {lit.c_str(), "grid"}}, {50, 9}, c.lit, "lit cell");
  expectArt({{"focus_ring", "grid"}}, {50, 3}, pc::kFocusOuter, "focus ring, outer");
  expectArt({{"focus_ring", "grid"}}, {50, 7.5f}, pc::kFocusInner, "focus ring, inner");
  const SumMark marks[] = {SumMark::Smaller, SumMark::Equal, SumMark::Larger};
  for (SumMark mark : marks) {
    expectArt({{markSpriteName(mark), "main"}}, {14, 48}, pc::badgeFace(mark), markSpriteName(mark));
  }
  expectArt({{"back", "icons"}}, {50, 50}, palette::kText, "command icon");
  expectArt({{"round", "common"}}, {50, 40}, palette::kCard, "round button");
  const Color primaryFace = drawnAt({{"button_primary", "common"}}, {50, 6});
  expectArt({{"music_off", "start"}}, {28.1f, 72.7f}, play_colours::rgb(0x7D, 0x84, 0x8F), "switched-off toggle");

  // The board as drawn: the numbers' colours on tiles and badges, in both badge modes.
  openLevel(3, 1);
  const auto* tileLabel = logic().freeTiles().front()->getInChildren<platform::TextLabel>();
  ASSERT_NE(tileLabel, nullptr);
  EXPECT_TRUE(contrast::drawnAs(tileLabel->color, pc::kTileNumber) && tileLabel->color.a == pc::kTileNumber.a);
  for (bool eye : {false, true}) {
    if (Game::Instance().mEyeOpen != eye) logic().changeEyeMode();
    harness->step();
    for (const platform::SceneObject* indicator : logic().sumIndicators()) {
      if (!indicator) continue;  // a line of an order below the largest
      const auto* digits = indicator->getInChildren<platform::TextLabel>();
      ASSERT_NE(digits, nullptr);
      EXPECT_TRUE(contrast::drawnAs(digits->color, pc::kBadgeDigit) && digits->color.a == 1) << "eye " << eye;
    }
  }
  logic().hint();  // the hint button lit while the solution shows
  const Color hintFace = logic().HintButton->get<platform::UiImage>()->color;
  logic().hint();

  std::vector<Pair> pairs = {
      {"given tile's number", pc::kTileNumber, c.given, 4.5},
      {"free tile's number", pc::kTileNumber, c.free, 4.5},
      {"lit cell on the base", c.lit, c.base, 3},
      {"empty cell's outline on the base", c.emptyLine, c.base, 3},
      {"given tile on the base", c.given, c.base, 3},
      {"command icon on its button", palette::kText, palette::kCard, 3},
      {"command icon on the lit hint button", palette::kText, hintFace, 3},
      {"command icon on the paper", palette::kText, palette::kPaper, 3},
      {"switched-off toggle on its button", play_colours::rgb(0x7D, 0x84, 0x8F), palette::kCard, 3},
      {"card text, 22 px", palette::kText, palette::kCard, contrast::neededForText(22, false)},
      {"card secondary text, 22 px", palette::kTextSecondary, palette::kCard, contrast::neededForText(22, false)},
      {"help text, 24 px", palette::kText, palette::kCard, contrast::neededForText(24, false)},
      {"screen text on the paper, 22 px", palette::kText, palette::kPaper, contrast::neededForText(22, false)},
      {"secondary text on the paper, 22 px", palette::kTextSecondary, palette::kPaper,
       contrast::neededForText(22, false)},
      {"primary button's caption, bold 28 px", play_colours::rgb(0xFF, 0xFF, 0xFF), primaryFace,
       contrast::neededForText(28, true)},
  };
  for (SumMark mark : marks) {
    pairs.push_back({std::string(markSpriteName(mark)) + " badge's digits", pc::kBadgeDigit, pc::badgeFace(mark), 4.5});
    pairs.push_back({std::string(markSpriteName(mark)) + " badge on the paper", pc::badgeFace(mark), palette::kPaper, 3});
  }
  for (const auto& [name, face] : {std::pair{"base", c.base}, std::pair{"given tile", c.given},
                                   std::pair{"free tile", c.free}, std::pair{"empty cell", c.emptyLine}}) {
    pairs.push_back({std::string("focus ring on the ") + name, focusLineOn(face), face, 3});
  }
  check(set, pairs);
}

INSTANTIATE_TEST_SUITE_P(ColourSets, PlayContrast, ::testing::Range(1, 6));

}  // namespace
}  // namespace board_test
