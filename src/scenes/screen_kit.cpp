/*
 * Builds the pieces that several menu screens share, each from the kit's panels, labels and
 * images. A level icon is a base panel holding an icon object, which gets its grid of cells first
 * and its controller last. The focus ring is made hidden and without a size, so it shows nothing
 * until a screen places and activates it; menuFocus wires one such ring to a MenuFocus on the same
 * parent.
 */
#include "scenes/screen_kit.h"

#include <utility>

#include "platform/world.h"
#include "kit/scene_kit.h"
#include "screens/back_ground_controller.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
namespace {

// Shares of the board's side: the rim around the cells and the gap between them.
constexpr float kRimShare = 0.05f;
constexpr float kGapShare = 0.025f;


// Draw order of a background: behind every world object.
constexpr int kBehindEverything = -1000;

// Cells count from 0 along the rows, while their names count from 1. With order 4, k = 6 is row 1,
// column 2, named "7". Positions are cell centres measured from the icon's top-left corner, so y
// is negative going down.
void addCell(platform::SceneObject& icon, int k, int order, float side) {
  const float rim = side * kRimShare, gap = side * kGapShare;
  // What is left after both rims and the gaps between cells is shared equally: a side of 400 and
  // order 4 give (400 - 40 - 30) / 4 = 82.5.
  const float cell = (side - 2 * rim - (order - 1) * gap) / order;
  const int row = k / order, col = k % order;
  platform::SceneObject& c = panel(icon, std::to_string(k + 1), anchor::kTopLeft,
                                   {rim + col * (cell + gap) + cell / 2, -(rim + row * (cell + gap) + cell / 2)},
                                   {cell, cell});
  c.add<platform::UiImage>();
  c.add<platform::UiButton>();
  platform::UiText& number = label(c, "Number", "", cell * 0.5f, anchor::kCenter, {0, 0}, {cell, cell});
  number.font = numberFont();
  number.bold = true;
}

}  // namespace

platform::SceneObject& levelIconBoard(platform::SceneObject& parent, const std::string& name, int order,
                                      platform::Vec2 at, platform::Vec2 position, float side,
                                      LevelIconController::ShowingMode mode) {
  platform::SceneObject& base = panel(parent, name, at, position, {side, side});
  platform::UiImage& baseImage = base.add<platform::UiImage>();
  baseImage.type = platform::UiImage::Type::Sliced;
  baseImage.raycastTarget = false;
  platform::SceneObject& icon = panel(base, "Icon", anchor::kCenter, {0, 0}, {side, side});
  for (int k = 0; k < order * order; ++k) addCell(icon, k, order, side);
  // Added after its cells: its set-up counts them.
  icon.add<LevelIconController>().mShowingMode = mode;
  return base;
}

platform::SceneObject& menuBackground() {
  platform::SceneObject& object = platform::createObject("Background");
  object.add<platform::SpriteRenderer>().sortingOrder = kBehindEverything;
  object.add<BackGroundController>();
  return object;
}

platform::SceneObject& focusRing(platform::SceneObject& parent, const std::string& name, float cornerRadius) {
  platform::UiImage& ring = image(parent, name, nullptr, anchor::kTopLeft, {0, 0}, {0, 0});
  ring.fill = true;
  ring.color = palette::kFocusRing;
  ring.cornerRadius = cornerRadius;
  // The ring reaches under and around a button, so it must not take the pointer's presses itself.
  ring.raycastTarget = false;
  ring.object().setActive(false);
  return ring.object();
}

platform::SceneObject& iconOf(platform::UiButton& button) {
  // A button without an "Icon" child stands in for its own picture, so callers get a valid
  // reference either way.
  platform::SceneObject* icon = button.object().findChild("Icon");
  return icon ? *icon : button.object();
}

MenuFocus& menuFocus(platform::SceneObject& parent) {
  auto& focus = parent.add<MenuFocus>();
  focus.Ring = &focusRing(parent, "FocusRing");
  return focus;
}

}  // namespace scenes
