// The look switched while a screen shows: the player's choice and, while the choice follows the
// system, each change of the system's preference, redraw the screen in view (its paper and its
// art) in the new look at once; a choice that does not change the look rebuilds nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/game.h"
#include "kit/look.h"
#include "platform/core/system_appearance.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "scenes/start_scene.h"

#include "contrast.h"

namespace {

// The exit button's picture and the colour of the paper beside the title, as drawn.
struct Drawn {
  const platform::Sprite* exitIcon;
  platform::Color paper;
};

Drawn drawn(const platform::Harness& harness) {
  const platform::SceneObject* exit = platform::findObject("ExitButton");
  return {exit ? exit->findChild("Icon")->get<platform::UiImage>()->sprite : nullptr, harness.pixelAt(640, 700)};
}

const platform::Sprite* darkSprite(const std::string& name, const std::string& sheet) {
  for (const auto& s : Game::Instance().mDarkAtlasList) {
    if (s->name().find(sheet) != std::string::npos) return s->find(name);
  }
  return nullptr;
}

struct Step {
  const char* what;
  std::function<void()> change;
  Theme shown;
};

TEST(LookSwitch, TheScreenInViewFollowsEveryChangeOfLook) {
  platform::Harness harness;
  Game& game = Game::Instance();
  ASSERT_FALSE(game.mDarkAtlasList.empty());
  kit::applyLook();
  scenes::registerStartScene();
  platform::registerScene("level", [] {});
  harness.loadScene("start");
  harness.step(2);
  const Step steps[] = {
      {"the player chooses dark", [&] { game.setThemeChoice(ThemeChoice::Dark); }, Theme::Dark},
      {"the system turns dark under a chosen look", [] { platform::reportSystemPrefersDark(true); }, Theme::Dark},
      {"the player follows the dark system", [&] { game.setThemeChoice(ThemeChoice::System); }, Theme::Dark},
      {"the system turns light", [] { platform::reportSystemPrefersDark(false); }, Theme::Light},
      {"the player chooses light", [&] { game.setThemeChoice(ThemeChoice::Light); }, Theme::Light},
      {"the system turns dark again, unfollowed", [] { platform::reportSystemPrefersDark(true); }, Theme::Light},
      {"the player follows the system once more", [&] { game.setThemeChoice(ThemeChoice::System); }, Theme::Dark},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    harness.step(2);
    EXPECT_EQ(game.theme(), s.shown);
    EXPECT_EQ(kit::shownTheme(), s.shown);
    const Drawn now = drawn(harness);
    const kit::Palette& palette = kit::paletteOf(s.shown);
    EXPECT_EQ(now.exitIcon == darkSprite("exit", "icons"), s.shown == Theme::Dark);
    EXPECT_LT(contrast::ratio(now.paper, palette.paper), 1.2) << contrast::hex(now.paper);
  }
}

}  // namespace
