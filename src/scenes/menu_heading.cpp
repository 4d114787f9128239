/*
 * Builds the shared top of a menu screen and fits it to a window shape: menuHeading creates the
 * title with no place or size, so layOutMenuHeading has to run before the heading can be seen
 * properly.
 */
#include "scenes/menu_heading.h"

#include <utility>

#include "kit/scene_kit.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
using namespace kit::layout;

MenuHeading menuHeading(platform::SceneObject& canvas, float titleFont, std::function<void()> back) {
  MenuHeading heading;
  heading.frame = &shapedFrame(canvas);
  heading.back = &iconButton(*heading.frame, "BackButton", sprite("back", "icons"), anchor::kTopLeft, {0, 0},
                             kCornerButton, std::move(back))
                      .object();
  heading.title = &label(*heading.frame, "Title", "", titleFont, anchor::kTop, {0, 0}, {0, 0});
  heading.title->bold = true;
  return heading;
}

float layOutMenuHeading(const MenuHeading& heading, const ScreenShape& shape) {
  fitFrame(*heading.frame, shape);
  const float side = shape.touch(kCornerButton);
  placeIconButton(*heading.back, {kMargin + side / 2, -(kMargin + side / 2)}, side);
  const float titleLeft = 2 * kMargin + side;
  // The title is centred, so the button's room is kept free on both sides: a side of 60 and a
  // margin of 20 take 200 off the width.
  place(heading.title->object(), {0, -(kMargin + side / 2)}, {shape.size.x - 2 * titleLeft, side});
  return kMargin + side + kSpacing;
}

}  // namespace scenes
