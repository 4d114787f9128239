// The contrast of everything the play scene and the screens around it draw, in every colour set
// of both looks (light and dark):
// each number and text against what lies behind it (4.5:1, or 3:1 for text of 24 px and more or
// bold from 18.7 px, at the layouts' sizes; the board's numbers are held to 4.5:1 at any size),
// and the marks and the parts of controls against their neighbours (3:1). The colours come from
// the tables (game/play_colours.h, kit's palette of each look); where a colour lives in art, it is read back
// from the sprite as drawn, so a table cannot drift from its art. Prints the table.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "game/game.h"
#include "game/play_colours.h"
#include "kit/look.h"
#include "kit/scene_kit.h"
#include "platform/ui.h"
#include "platform/world.h"

#include "contrast.h"

namespace board_test {
namespace {

using contrast::hex;
using platform::Color;
namespace pc = play_colours;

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

struct LookCase {
  Theme theme;
  int set;
};

class PlayContrast : public BoardTest, public ::testing::WithParamInterface<LookCase> {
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

const char* nameOf(Theme theme) { return theme == Theme::Dark ? "dark" : "light"; }

void check(const LookCase& look, const std::vector<Pair>& pairs) {
  const int set = look.set;
  std::printf("%s look, colour set %d: part, colours, contrast\n", nameOf(look.theme), set);
  for (const Pair& p : pairs) {
    const Color fg = contrast::over(p.fg, p.bg);
    const double ratio = contrast::ratio(fg, p.bg);
    std::printf("  %d  %-38s %s on %s  %5.2f:1  (needs %.1f)%s\n", set, p.what.c_str(), hex(fg).c_str(),
                hex(p.bg).c_str(), ratio, p.needed, ratio < p.needed ? "  SHORT" : "");
    EXPECT_GE(ratio, p.needed) << nameOf(look.theme) << " look, set " << set << ", " << p.what;
  }
}

// The one of the focus ring's two lines that stands out more on `bg`.
Color focusLineOn(Color bg) {
  return contrast::ratio(pc::kFocusOuter, bg) >= contrast::ratio(pc::kFocusInner, bg) ? pc::kFocusOuter
                                                                                       : pc::kFocusInner;
}

const std::string kSuffix[] = {"", "_1", "_2", "_3", "_4", "_5"};

TEST_P(PlayContrast, EveryPartReadsOnWhatLiesBehindIt) {
  const LookCase look = GetParam();
  const int set = look.set;
  startHarness();
  Game::Instance().setThemeChoice(look.theme == Theme::Dark ? ThemeChoice::Dark : ThemeChoice::Light);
  kit::applyLook();
  const pc::SetColours c = pc::setColours(look.theme, set);
  const kit::Palette& palette = kit::paletteOf(look.theme);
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
    expectArt({{markSpriteName(mark), "main"}}, {14, 48}, pc::badgeFace(look.theme, mark), markSpriteName(mark));
  }
  expectArt({{"back", "icons"}}, {50, 50}, palette.text, "command icon");
  expectArt({{"round", "common"}}, {50, 40}, palette.button, "round button");
  expectArt({{"card", "common"}}, {50, 50}, palette.card, "card");
  expectArt({{"bg", "common"}}, {50, 50}, palette.paper, "paper");
  const Color primaryFace = drawnAt({{"button_primary", "common"}}, {50, 6});
  expectArt({{"music_off", "start"}}, {28.1f, 72.7f}, palette.switchedOff, "switched-off toggle");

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
  const Color hintTint = logic().HintButton->get<platform::UiImage>()->color;
  const Color hintFace{hintTint.r * palette.button.r, hintTint.g * palette.button.g, hintTint.b * palette.button.b, 1};
  logic().hint();

  std::vector<Pair> pairs = {
      {"given tile's number", pc::kTileNumber, c.given, 4.5},
      {"free tile's number", pc::kTileNumber, c.free, 4.5},
      {"lit cell on the base", c.lit, c.base, 3},
      {"empty cell's outline on the base", c.emptyLine, c.base, 3},
      {"given tile on the base", c.given, c.base, 3},
      {"command icon on its button", palette.text, palette.button, 3},
      {"command icon on the lit hint button", palette.text, hintFace, 3},
      {"command icon on the paper", palette.text, palette.paper, 3},
      {"switched-off toggle on its button", palette.switchedOff, palette.button, 3},
      {"card text, 22 px", palette.text, palette.card, contrast::neededForText(22, false)},
      {"card secondary text, 22 px", palette.textSecondary, palette.card, contrast::neededForText(22, false)},
      {"help text, 24 px", palette.text, palette.card, contrast::neededForText(24, false)},
      {"screen text on the paper, 22 px", palette.text, palette.paper, contrast::neededForText(22, false)},
      {"secondary text on the paper, 22 px", palette.textSecondary, palette.paper,
       contrast::neededForText(22, false)},
      {"primary button's caption, bold 28 px", play_colours::rgb(0xFF, 0xFF, 0xFF), primaryFace,
       contrast::neededForText(28, true)},
  };
  for (SumMark mark : marks) {
    pairs.push_back({std::string(markSpriteName(mark)) + " badge's digits", pc::kBadgeDigit, pc::badgeFace(look.theme, mark), 4.5});
    pairs.push_back({std::string(markSpriteName(mark)) + " badge on the paper", pc::badgeFace(look.theme, mark), palette.paper, 3});
  }
  for (const auto& [name, face] : {std::pair{"base", c.base}, std::pair{"given tile", c.given},
                                   std::pair{"free tile", c.free}, std::pair{"empty cell", c.emptyLine}}) {
    pairs.push_back({std::string("focus ring on the ") + name, focusLineOn(face), face, 3});
  }
  check(look, pairs);
}

std::vector<LookCase> everyLook() {
  std::vector<LookCase> looks;
  for (Theme theme : {Theme::Light, Theme::Dark}) {
    for (int set = 1; set <= 5; ++set) looks.push_back({theme, set});
  }
  return looks;
}

INSTANTIATE_TEST_SUITE_P(Looks, PlayContrast, ::testing::ValuesIn(everyLook()), [](const auto& info) {
  return std::string(nameOf(info.param.theme)) + "Set" + std::to_string(info.param.set);
});

}  // namespace
}  // namespace board_test
