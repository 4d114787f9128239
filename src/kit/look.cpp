/*
 * Keeps the theme now drawn in an object that lives for the run, and compares the game's theme
 * with it to see whether a change needs a rebuild. applyLook() registers showGameLook() for both
 * the player's and the system's changes. Colours are looked up through themed() while a screen is
 * built, so a new theme reaches it by loading the scene again.
 */
#include "kit/look.h"

#include <memory>

#include "game/game.h"
#include "kit/scene_kit.h"
#include "platform/core/log.h"
#include "platform/core/run_objects.h"
#include "platform/core/system_appearance.h"
#include "platform/engine.h"
#include "platform/scene.h"

namespace kit {
namespace {

constexpr platform::Color rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

// The dark look: warm grey paper and cards, a soft off-white text; never pure black or white.
// The art paints the same colours (tools/theme/dark_atlas.py).
const Palette kDark{rgb(0x1E, 0x21, 0x26), rgb(0xE8, 0xE6, 0xE1), rgb(0xA9, 0xAF, 0xB8), rgb(0x2A, 0x2E, 0x35),
                    rgb(0x34, 0x39, 0x43), rgb(0x9A, 0xA1, 0xAB)};
const Palette kLight{palette::kPaper, palette::kText,         palette::kTextSecondary,
                     palette::kCard,  palette::kCard,         rgb(0x7D, 0x84, 0x8F)};

struct ShownLook {
  Theme theme = Theme::Light;
};

// Made on first use; shownTheme() only looks for it and answers light while there is none.
ShownLook& shown() {
  if (ShownLook* kept = platform::findRunObject<ShownLook>()) return *kept;
  return platform::keepForRun(std::make_unique<ShownLook>());
}

// Alpha is left out, so a translucent shade of a palette colour still matches; themed() puts its
// alpha back.
bool same(platform::Color a, platform::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

void show(Theme theme) {
  shown().theme = theme;
  platform::setPaper(paletteOf(theme).paper);
}

// A change of look rebuilds the screen in view, in the same state its own screen keeps.
void showGameLook() {
  const Theme theme = Game::Instance().theme();
  // A notice that leaves the theme as it was must not reload the screen.
  if (theme == shown().theme) return;
  platform::log(theme == Theme::Dark ? "look dark" : "look light");
  // Set before the scene loads, as the new screen takes its colours from it.
  show(theme);
  if (!platform::currentSceneName().empty()) platform::loadScene(platform::currentSceneName());
}

}  // namespace

const Palette& paletteOf(Theme theme) { return theme == Theme::Dark ? kDark : kLight; }

Theme shownTheme() {
  const ShownLook* kept = platform::findRunObject<ShownLook>();
  return kept ? kept->theme : Theme::Light;
}

platform::Color themed(platform::Color light) {
  const Theme theme = shownTheme();
  if (theme == Theme::Light) return light;
  const Palette& from = kLight;
  const Palette& to = paletteOf(theme);
  platform::Color out = light;
  if (same(light, from.paper)) out = to.paper;
  else if (same(light, from.text)) out = to.text;
  else if (same(light, from.textSecondary)) out = to.textSecondary;
  out.a = light.a;
  return out;
}

void applyLook() {
  Game& game = Game::Instance();
  game.mOnLookChange = showGameLook;
  platform::onSystemAppearanceChange(showGameLook);
  // Not showGameLook(): a light theme equals the default, and the early return there would leave
  // the paper unset.
  show(game.theme());
}

}  // namespace kit
