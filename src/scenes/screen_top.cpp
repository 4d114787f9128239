/*
 * Makes the back button and title once, without a place, and lays them out separately so that the
 * row can be placed again for another window shape.
 */
#include "scenes/screen_top.h"

#include "kit/scene_kit.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
using namespace layout;

namespace {

constexpr float kTitleFont = 44;

}  // namespace

ScreenTop screenTop(platform::SceneObject& frame, std::function<void()> onBack) {
  ScreenTop top;
  top.back =
      &iconButton(frame, "BackButton", sprite("back", "icons"), anchor::kTopLeft, {0, 0}, kCornerButton, std::move(onBack))
           .object();
  top.title = &label(frame, "Title", "", kTitleFont, anchor::kTop, {0, 0}, {0, 0});
  top.title->bold = true;
  return top;
}

// One margin lies left of the button and one right of it.
float besideBackButton(const ScreenShape& shape) { return 2 * kMargin + shape.touch(kCornerButton); }

float placeScreenTop(const ScreenTop& top, const ScreenShape& shape) {
  const float side = shape.touch(kCornerButton);
  placeIconButton(*top.back, {kMargin + side / 2, -(kMargin + side / 2)}, side);
  // The title is centred, so the back button's room is taken off both sides to keep it clear of
  // the button.
  place(top.title->object(), {0, -(kMargin + side / 2)}, {shape.size.x - 2 * besideBackButton(shape), side});
  return kMargin + side + kSpacing;
}

}  // namespace scenes
