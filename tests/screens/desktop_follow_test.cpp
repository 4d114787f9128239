// The desktop's changes of its look and its animations heard while a screen shows (the lines the
// game's watch of the settings portal reads): they reach the screen in view at once while the
// player's choice follows the system, and change nothing while it is the player's own.
#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "kit/display_settings.h"
#include "kit/look.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scenes/level_scene.h"
#include "scenes/main_scene.h"
#include "scenes/start_scene.h"

#include "contrast.h"

namespace {

// The value goes in as it stands, so the caller writes the variant's angle brackets and the type
// or quotes within: scheme(1) ends in 'color-scheme', <uint32 1>).
std::string changed(const std::string& group, const std::string& key, const std::string& value) {
  return "/org/freedesktop/portal/desktop: org.freedesktop.portal.Settings.SettingChanged ('" + group + "', '" + key +
         "', " + value + ")";
}
std::string scheme(int value) { return changed("org.freedesktop.appearance", "color-scheme", "<uint32 " + std::to_string(value) + ">"); }
std::string animations(bool on) {
  return changed("org.gnome.desktop.interface", "enable-animations", on ? "<true>" : "<false>");
}

class DesktopFollow : public ::testing::Test {
 protected:
  // Reaches the play scene by clicks, as a player would. The scenes are registered before the
  // first load, and the steps after each click let the next screen come up, because each
  // findObject result is dereferenced unchecked.
  void SetUp() override {
    Game::Instance().mGuided = true;  // no help card over the board
    kit::applyLook();
    kit::applyDisplayChoices();
    scenes::registerStartScene();
    scenes::registerLevelScene();
    scenes::registerMainScene();
    harness_.loadScene("start");
    harness_.click(*platform::findObject("Order4"));
    harness_.step(2);
    harness_.click(*platform::findObject("PlayButton"));
    harness_.step(2);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on from a wrong
    // scene.
    ASSERT_EQ(platform::currentSceneName(), "main");
  }

  // The paper as drawn at the window's bottom left corner, which no part of the play scene covers.
  platform::Color paper() const { return harness_.pixelAt(2, 718); }

  platform::Harness harness_;
};

struct Heard {
  const char* what;
  std::string line;
  Theme shown;
};

TEST_F(DesktopFollow, TheLookOfTheSystemSwitchesThePlaySceneInView) {
  Game& game = Game::Instance();
  // The order matters, as each line meets the theme the one before it left. The last comes while
  // dark shows, so Light there proves that 0 switches to light and does not just keep the theme.
  const Heard heard[] = {
      {"the desktop turns dark", scheme(1), Theme::Dark},
      {"the desktop's look changes no further", scheme(1), Theme::Dark},
      {"the desktop turns light", scheme(2), Theme::Light},
      {"the desktop turns dark again", scheme(1), Theme::Dark},
      {"the desktop has no preference", scheme(0), Theme::Light},
  };
  for (const Heard& h : heard) {
    SCOPED_TRACE(h.what);
    // True means the line was read as a watched setting, not that anything changed: the repeated
    // dark line returns it too.
    EXPECT_TRUE(harness_.hearDesktopLine(h.line));
    harness_.step(2);
    EXPECT_EQ(platform::currentSceneName(), "main");
    EXPECT_EQ(kit::shownTheme(), h.shown);
    // The theme's name alone could change while the scene kept its old colours; the drawn pixel
    // shows that it was repainted.
    EXPECT_LT(contrast::ratio(paper(), kit::paletteOf(h.shown).paper), 1.2) << contrast::hex(paper());
  }
  game.setThemeChoice(ThemeChoice::Light);
  harness_.step(2);
  // Light already shows here, so only a dark line can tell whether the player's choice holds. The
  // line still counts as read.
  EXPECT_TRUE(harness_.hearDesktopLine(scheme(1)));
  harness_.step(2);
  EXPECT_EQ(kit::shownTheme(), Theme::Light) << "the player's own choice stays";
}

TEST_F(DesktopFollow, TheSystemsAnimationsSetTheMotionOnlyWhileTheChoiceFollowsThem) {
  DisplayChoices& chosen = Game::Instance().mDisplay;
  ASSERT_EQ(chosen.motion, MotionChoice::System);
  EXPECT_FALSE(platform::reducedMotion());
  harness_.hearDesktopLine(animations(false));
  EXPECT_TRUE(platform::reducedMotion());
  harness_.hearDesktopLine(animations(true));
  EXPECT_FALSE(platform::reducedMotion());
  chosen.motion = MotionChoice::Full;
  kit::applyDisplayChoices();
  harness_.hearDesktopLine(animations(false));
  EXPECT_FALSE(platform::reducedMotion()) << "the player's own choice stays";
  // No new line is heard after this: going back to System has to bring out the false that came
  // while Full was chosen.
  chosen.motion = MotionChoice::System;
  kit::applyDisplayChoices();
  EXPECT_TRUE(platform::reducedMotion()) << "the system's wish heard meanwhile";
}

TEST_F(DesktopFollow, LinesOfOtherSettingsOrUnreadableValuesChangeNothing) {
  // In turn: another key of a watched group, a watched key under another group, a string where a
  // number belongs, a line that is no signal, and one cut off inside the signal's name.
  const std::string lines[] = {
      changed("org.freedesktop.appearance", "accent-color", "<(0.2, 0.4, 0.8)>"),
      changed("org.gnome.desktop.interface", "color-scheme", "<'prefer-dark'>"),
      changed("org.freedesktop.appearance", "color-scheme", "<'dark'>"),
      "The name org.freedesktop.portal.Desktop is owned by :1.4",
      scheme(1).substr(0, 60),
  };
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(harness_.hearDesktopLine(line));
    EXPECT_EQ(kit::shownTheme(), Theme::Light);
  }
}

}  // namespace
