// The contrast of every level state on the level list, in every colour set of the board and in
// both looks: the number against its badge's face (at least 4.5:1, the WCAG ratio of relative
// luminances), and the state's mark and the grade's pips against the face (at least 3:1, as for
// the parts of a control); in the dark look every face sits near the paper, as the cards do, not
// glaring light on it. The colours come from the state table (game/level_state_colours.h); each is also
// read back from the entry as drawn, so the table cannot drift from the art. Prints the table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "game/game.h"
#include "game/level_state_colours.h"
#include "kit/look.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "scenes/level_scene.h"
#include "screens/level_select_ui_controller.h"

#include "contrast.h"
#include "level_progress.h"

namespace {

using contrast::drawnAs;
using contrast::hex;

// Points on an entry in the 96 px of its art, from its centre: plain face (clear of the number,
// the rim and the marks), the state's mark (solid), and the first pip of the grade (filled).
struct Probe {
  float x, y;
};
constexpr Probe kFace{-18, -26};
constexpr Probe kFirstPip{-22.4f, 28};

struct StateCase {
  int level;  // in the progress made below
  LevelState state;
  std::optional<Probe> mark;
  bool graded;
};
// Level 1 solved, 2 half done, 3 open, 4 locked (level_progress::makeProgress(3, 1)).
const StateCase kStates[] = {
    {1, LevelState::Solved, Probe{30, -23}, true},
    {2, LevelState::HalfDone, Probe{26, -30}, true},
    {3, LevelState::Open, std::nullopt, true},
    {4, LevelState::Locked, Probe{-12, 16}, false},
};

const char* nameOf(LevelState state) {
  switch (state) {
    case LevelState::Locked: return "locked";
    case LevelState::Open: return "open";
    case LevelState::HalfDone: return "half done";
    case LevelState::Solved: return "solved";
  }
  return "?";
}

struct LookCase {
  int set;
  Theme theme;
};

class StateContrast : public ::testing::TestWithParam<LookCase> {
 protected:
  platform::Harness harness{[] {
    platform::HarnessOptions options;
    options.width = 1920;  // entries of 144 px: every probe well inside its shape
    options.height = 1080;
    return options;
  }()};

  platform::Color drawnAt(const platform::SceneObject& entry, Probe p) const {
    const platform::Vec2 centre = harness.screenCenterOf(entry);
    const float scale = platform::drawnFace(entry).w / 96;
    return harness.pixelAt(static_cast<int>(std::lround(centre.x + p.x * scale)),
                           static_cast<int>(std::lround(centre.y + p.y * scale)));
  }
};

void row(int set, const char* state, const char* part, platform::Color fg, platform::Color bg, double needed) {
  const double ratio = contrast::ratio(fg, bg);
  std::printf("  %d  %-9s  %-6s  %s on %s  %5.2f:1  (needs %.1f)%s\n", set, state, part, hex(fg).c_str(),
              hex(bg).c_str(), ratio, needed, ratio < needed ? "  SHORT" : "");
  EXPECT_GE(ratio, needed) << "set " << set << ", " << state << ", " << part;
}

TEST_P(StateContrast, EveryStateReadsOnItsFace) {
  const int set = GetParam().set;
  const Theme theme = GetParam().theme;
  Game::Instance().mGridType = set;
  Game::Instance().setThemeChoice(theme == Theme::Dark ? ThemeChoice::Dark : ThemeChoice::Light);
  kit::applyLook();
  ASSERT_TRUE(level_progress::makeProgress(3, 1));
  Game::Instance().setOrder(3);
  scenes::registerLevelScene();
  harness.loadScene("level");
  harness.advance(0.5f);
  std::printf("colour set %d, %s look: set, state, part, colours, contrast\n", set,
              theme == Theme::Dark ? "dark" : "light");
  for (const StateCase& c : kStates) {
    SCOPED_TRACE(nameOf(c.state));
    const LevelStateColours colours = levelStateColours(c.state, theme);
    const platform::SceneObject& entry = *platform::findObject("Level_" + std::to_string(c.level));
    EXPECT_EQ(entry.get<platform::UiImage>()->sprite,
              Game::Instance().GetSpriteByName(LevelSelectUIController::entryLookFor(c.state).sprite, "levels"));
    EXPECT_TRUE(drawnAs(drawnAt(entry, kFace), colours.face)) << hex(drawnAt(entry, kFace));
    if (theme == Theme::Dark) {
      EXPECT_LT(contrast::ratio(drawnAt(entry, kFace), kit::paletteOf(theme).paper), 1.6)
          << "a face glaring on the dark paper: " << hex(drawnAt(entry, kFace));
    }
    EXPECT_EQ(colours.number.has_value(), c.state != LevelState::Locked);
    if (colours.number) row(set, nameOf(c.state), "number", *colours.number, colours.face, 4.5);
    EXPECT_EQ(colours.mark.has_value(), c.mark.has_value());
    if (colours.mark && c.mark) {
      EXPECT_TRUE(drawnAs(drawnAt(entry, *c.mark), *colours.mark)) << hex(drawnAt(entry, *c.mark));
      row(set, nameOf(c.state), "mark", *colours.mark, colours.face, 3);
    }
    EXPECT_EQ(entry.findChild(LevelSelectUIController::kGradeMark)->activeSelf(), c.graded);
    if (c.graded) {
      EXPECT_TRUE(drawnAs(drawnAt(entry, kFirstPip), gradeMarkColour(theme))) << hex(drawnAt(entry, kFirstPip));
      row(set, nameOf(c.state), "grade", gradeMarkColour(theme), colours.face, 3);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ColourSetsAndLooks, StateContrast,
                         ::testing::Values(LookCase{1, Theme::Light}, LookCase{2, Theme::Light}, LookCase{3, Theme::Light},
                                           LookCase{4, Theme::Light}, LookCase{5, Theme::Light}, LookCase{1, Theme::Dark},
                                           LookCase{5, Theme::Dark}),
                         [](const auto& info) {
                           return (info.param.theme == Theme::Dark ? "Dark" : "Light") + std::to_string(info.param.set);
                         });

}  // namespace
