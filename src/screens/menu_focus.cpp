#include "screens/menu_focus.h"

#include <cmath>
#include <limits>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ui.h"

namespace {

constexpr float kOutset = 6;          // the ring's width beyond the button, reference units
constexpr float kRoundedCorner = 24;  // the corner of a rounded button's face
// A button off to the side counts as this much further away than one straight ahead.
constexpr float kSidePenalty = 2;

platform::Vec2 centreOf(const platform::SceneObject& object) {
  const platform::Rect r = object.get<platform::UiRect>()->screenRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

}  // namespace

platform::SceneObject* MenuFocus::focused() const {
  return mShown && mFocus < Targets.size() ? Targets[mFocus].button : nullptr;
}

void MenuFocus::focus(platform::SceneObject* button) {
  for (std::size_t i = 0; i < Targets.size(); ++i) {
    if (Targets[i].button != button) continue;
    mFocus = i;
    mShown = true;
    showRing();
  }
}

bool MenuFocus::usable(const Target& target) const {
  const auto* button = target.button ? target.button->get<platform::UiButton>() : nullptr;
  return button && button->interactable && target.button->activeInHierarchy();
}

// To the nearest usable button whose centre lies that way (window pixels, y down) within 45
// degrees; up and down, when none is, to the nearest one above or below at all, so a lone button
// under a row is reached from every button of the row. None: the focus stays.
void MenuFocus::step(float dx, float dy) {
  const platform::Vec2 from = centreOf(*Targets[mFocus].button);
  for (const bool wide : {false, true}) {
    if (wide && dy == 0) return;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < Targets.size(); ++i) {
      if (i == mFocus || !usable(Targets[i])) continue;
      const platform::Vec2 to = centreOf(*Targets[i].button);
      const float ahead = (to.x - from.x) * dx + (to.y - from.y) * dy;
      const float aside = std::fabs((to.x - from.x) * dy - (to.y - from.y) * dx);
      if (ahead < 1 || (!wide && aside > ahead)) continue;
      if (const float score = ahead + kSidePenalty * aside; score < bestScore) {
        bestScore = score;
        mFocus = i;
      }
    }
    if (bestScore < std::numeric_limits<float>::max()) return;
  }
}

// The ring just behind the ringed button, as large as the button and its outset.
void MenuFocus::showRing() {
  if (!Ring) return;
  const bool shown = focused() != nullptr;
  if (Ring->activeSelf() != shown) Ring->setActive(shown);
  if (!shown) return;
  const Target& target = Targets[mFocus];
  platform::SceneObject& button = *target.button;
  if (Ring->parent() != button.parent()) Ring->setParent(button.parent());
  const int at = button.siblingIndex();
  if (Ring->siblingIndex() != at - 1) Ring->setSiblingIndex(Ring->siblingIndex() < at ? at - 1 : at);
  const platform::UiRect& of = *button.get<platform::UiRect>();
  platform::UiRect& ring = *Ring->get<platform::UiRect>();
  const platform::Vec2 size{of.size.x + 2 * kOutset, of.size.y + 2 * kOutset};
  if (ring.position == of.position && ring.size == size && ring.anchorMin == of.anchorMin) return;
  ring.anchorMin = of.anchorMin;
  ring.anchorMax = of.anchorMax;
  ring.pivot = of.pivot;
  ring.position = of.position;
  ring.size = size;
  auto& image = *Ring->get<platform::UiImage>();
  image.cornerRadius = target.round ? std::min(size.x, size.y) / 2 : kRoundedCorner + kOutset;
  platform::requestFrame();
}

void MenuFocus::update() {
  using platform::Key;
  using platform::PadButton;
  const auto pressed = [](Key key, PadButton pad) { return platform::keyPressed(key) || platform::padPressed(pad); };
  const auto axis = [&pressed](Key on, PadButton padOn, Key back, PadButton padBack) {
    return pressed(on, padOn) ? 1.f : pressed(back, padBack) ? -1.f : 0.f;
  };
  const float dx = axis(Key::Right, PadButton::DpadRight, Key::Left, PadButton::DpadLeft);
  const float dy = axis(Key::Down, PadButton::DpadDown, Key::Up, PadButton::DpadUp);
  const bool press =
      platform::keyPressed(Key::Enter) || platform::keyPressed(Key::Space) || platform::padPressed(PadButton::A);
  if (mFocus >= Targets.size() || !usable(Targets[mFocus])) {
    mFocus = 0;
    while (mFocus < Targets.size() && !usable(Targets[mFocus])) ++mFocus;
  }
  if (mFocus >= Targets.size()) return;
  if (dx != 0 || dy != 0 || press) {
    // The first press shows where the focus is.
    if (!mShown) {
      mShown = true;
    } else if (press) {
      Targets[mFocus].button->get<platform::UiButton>()->onClick.emit();
    } else {
      step(dx, dy);
    }
  }
  showRing();
}
