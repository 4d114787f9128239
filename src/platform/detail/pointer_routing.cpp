/*
 * Turns pointer and wheel events into button signals, Behaviour calls, scroll offsets and world
 * taps. A down event fills the engine's single PointerPress, from the UI hit if there is one and
 * from the world otherwise. Moves and the up event then work on that stored press, and release
 * clears it before it calls anybody. The wheel needs no press and goes straight to a scroll view.
 */
#include "pointer_routing.h"

#include <cmath>
#include <functional>

#include "platform/ui.h"
#include "platform/world.h"

#include "engine_state.h"
#include "ui_layout.h"

namespace platform {
namespace {

// Window pixels a press must travel inside a scroll view before it scrolls instead of clicking.
constexpr float kScrollThreshold = 10.0f;

PointerPress& press() { return engineState().press; }

PointerEvent eventAt(Vec2 screen, bool travelled = false) {
  return {screen, mainCamera().screenToWorld(screen), travelled};
}

// Once past the slop a press stays a drag, even when it comes back.
void noteTravel(PointerPress& s, Vec2 p) {
  // Measured straight from the start: with a slop of 8, a pointer 6 across and 6 down (about 8.5)
  // has travelled, one exactly 8 away has not.
  if (std::hypot(p.x - s.start.x, p.y - s.start.y) > s.slop) s.travelled = true;
}

// A disabled component is passed over and the search goes on upward.
template <class T>
T* selfOrAncestorWith(SceneObject* o) {
  for (; o; o = o->parent()) {
    if (auto* t = o->get<T>(); t && t->enabled()) return t;
  }
  return nullptr;
}

// Disabled behaviours count too, so an object whose behaviours are all off still keeps a world
// press from its parents.
bool hasBehaviour(const SceneObject& o) {
  for (auto& c : o.components()) {
    if (componentAs<Behaviour>(c.get())) return true;
  }
  return false;
}

void tellBehaviours(SceneObject* o, const std::function<void(Behaviour&)>& call) {
  if (!o) return;
  // Indexed, with the size read anew each turn, so the loop holds up if a call adds components;
  // once the object is destroyed its remaining behaviours hear nothing.
  for (size_t i = 0; i < o->components().size(); ++i) {
    auto* b = componentAs<Behaviour>(o->components()[i].get());
    if (b && b->isActiveAndEnabled() && !o->destroyed()) call(*b);
  }
}

UiButton* usableButton(SceneObject* o) {
  auto* b = o ? o->get<UiButton>() : nullptr;
  return b && b->enabled() && b->interactable ? b : nullptr;
}

// The object a UI hit lands on: the nearest button at or above the hit element, else the element.
SceneObject* uiTarget(SceneObject* hit) {
  // A button that is enabled but not interactable is still the target: it takes the press, and
  // usableButton then withholds its signals.
  auto* button = selfOrAncestorWith<UiButton>(hit);
  return button ? &button->object() : hit;
}

// Draw order of a world object: its sprite's, else its label's, else 0.
int drawOrderOf(const SceneObject& o) {
  if (const auto* s = o.get<SpriteRenderer>()) return s->sortingOrder;
  if (const auto* t = o.get<TextLabel>()) return t->sortingOrder;
  return 0;
}

// Either the contact circle or the sprite's box is enough. A 2 x 1 sprite scaled by 1.5 reaches
// 1.5 to each side of its centre and 0.75 up and down.
bool holds(const SceneObject& o, Vec3 p) {
  if (const auto* c = o.get<ContactCircle>(); c && c->enabled()) {
    Vec2 m = c->center();
    float r = c->radius(), dx = p.x - m.x, dy = p.y - m.y;
    if (dx * dx + dy * dy <= r * r) return true;
  }
  const auto* s = o.get<SpriteRenderer>();
  if (!s || !s->enabled() || !s->sprite) return false;
  Vec3 scale = o.worldScale();
  Vec2 size = s->drawMode == SpriteRenderer::DrawMode::Sliced ? s->size : Vec2{s->sprite->width(), s->sprite->height()};
  float w = std::fabs(size.x * scale.x), h = std::fabs(size.y * scale.y);
  Vec3 c = o.worldPosition();
  return std::fabs(p.x - c.x) <= w / 2 && std::fabs(p.y - c.y) <= h / 2;
}

void findFrontMost(SceneObject& o, Vec3 p, SceneObject*& best) {
  if (o.destroyed() || !o.activeSelf() || o.get<UiRect>()) return;
  if (holds(o, p)) {
    bool front = !best || drawOrderOf(o) > drawOrderOf(*best) ||
                 (drawOrderOf(o) == drawOrderOf(*best) && o.serial() > best->serial());
    if (front) best = &o;
  }
  for (size_t i = 0; i < o.childCount(); ++i) findFrontMost(*o.child(i), p, best);
}

void pressUi(SceneObject* hit, Vec2 p) {
  PointerPress& s = press();
  s = PointerPress{true, true, uiTarget(hit), nullptr, p};
  s.slop = tapSlop();
  if (auto* scroll = selfOrAncestorWith<ScrollView>(hit)) s.scrollObject = &scroll->object();
  if (auto* button = usableButton(s.target)) {
    button->pressed = true;
    button->onPointerDown.emit();
  }
  PointerEvent e = eventAt(p);
  tellBehaviours(s.target, [&](Behaviour& b) { b.onPointerDown(e); });
}

void pressWorld(Vec2 p) {
  PointerPress& s = press();
  SceneObject* hit = worldObjectAt(mainCamera().screenToWorld(p));
  // The press reaches the nearest object (itself or an ancestor) that has behaviours.
  SceneObject* target = hit;
  while (target && !hasBehaviour(*target)) target = target->parent();
  // The target is null over empty world, yet the press is active so that its release can become a
  // tap.
  s = PointerPress{true, false, target, nullptr, p};
  s.slop = tapSlop();
  PointerEvent e = eventAt(p);
  tellBehaviours(target, [&](Behaviour& b) { b.onPointerDown(e); });
}

void startScrolling(PointerPress& s, Vec2 p) {
  s.scrolling = true;
  // Anchored where the pointer is now, not where it went down, so the content does not jump by the
  // threshold.
  s.scrollAnchorY = p.y;
  s.scrollStartOffset = s.scrollObject->get<ScrollView>()->offset();
  if (auto* button = s.target ? s.target->get<UiButton>() : nullptr; button && button->pressed) {
    button->pressed = false;
    button->onPointerExit.emit();
  }
}

// Window pixels per unit of the scroll view's own rect: the canvas scale times the scale of
// every object above it.
float pixelsPerUnit(const SceneObject& view) {
  const auto* r = view.get<UiRect>();
  if (!r || r->canvasRect().h <= 0) return uiScale();
  return r->screenRect().h / r->canvasRect().h;
}

void drag(Vec2 p) {
  PointerPress& s = press();
  noteTravel(s, p);
  if (s.ui && s.scrollObject && !s.scrolling && std::fabs(p.y - s.start.y) > kScrollThreshold) startScrolling(s, p);
  if (s.scrolling && s.scrollObject) {
    auto* scroll = s.scrollObject->get<ScrollView>();
    // Reckoned from the offset at the start of scrolling, so small moves do not add up errors. At
    // 1.5 pixels per unit, 30 pixels up asks for 20 units more.
    if (scroll) scroll->setOffset(s.scrollStartOffset + (s.scrollAnchorY - p.y) / pixelsPerUnit(*s.scrollObject));
  } else if (s.ui && s.target) {
    bool inside = s.target->get<UiRect>() && s.target->get<UiRect>()->screenRect().contains(p);
    auto* button = s.target->get<UiButton>();
    // s.inside limits the exit signal to once per leaving; coming back shows the button pressed
    // again without a signal.
    if (button && s.inside && !inside) button->onPointerExit.emit();
    if (button) button->pressed = inside && usableButton(s.target);
    s.inside = inside;
  }
  PointerEvent e = eventAt(p, s.travelled);
  tellBehaviours(s.target, [&](Behaviour& b) { b.onPointerDrag(e); });
}

void release(Vec2 p) {
  PointerPress s = press();
  press() = PointerPress{};
  noteTravel(s, p);
  if (!s.ui && !s.travelled) engineState().input.taps.push_back(p);
  PointerEvent e = eventAt(p, s.travelled);
  tellBehaviours(s.target, [&](Behaviour& b) { b.onPointerUp(e); });
  if (!s.ui || !s.target) return;
  auto* button = s.target->get<UiButton>();
  if (!button) return;
  button->pressed = false;
  if (!usableButton(s.target)) return;
  button->onPointerUp.emit();
  // Both ends go through uiTarget, so pressing a button's label and letting go on its background
  // can still be one click.
  auto hits = uiHitTest(p);
  bool sameButton = !hits.empty() && uiTarget(hits.front()) == s.target;
  if (sameButton && !s.scrolling && !s.target->destroyed()) button->onClick.emit();
}

void wheel(Vec2 p, float notches) {
  const auto& order = layoutUi();
  // layoutUi gives the draw order, so walking it backwards finds the front-most view under the
  // pointer; only that one scrolls.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto* scroll = (*it)->get<ScrollView>();
    const auto* r = (*it)->get<UiRect>();
    if (!scroll || !scroll->enabled() || !r->screenRect().contains(p)) continue;
    if (r->clipped && !r->clip.contains(p)) continue;
    scroll->setOffset(scroll->offset() - notches * scroll->wheelStep);
    return;
  }
}

}  // namespace

SceneObject* worldObjectAt(Vec3 world) {
  SceneObject* best = nullptr;
  for (SceneObject* root : rootObjects()) findFrontMost(*root, world, best);
  return best;
}

void routePointer(const InputEvent& e) {
  using Kind = InputEvent::Kind;
  switch (e.kind) {
    case Kind::PointerDown: {
      // A second down without an up between them first ends the earlier press, so its target still
      // gets a release.
      if (press().active) release(e.screen);
      auto hits = uiHitTest(e.screen);
      if (!hits.empty()) pressUi(hits.front(), e.screen);
      else pressWorld(e.screen);
      return;
    }
    case Kind::PointerMove:
      if (press().active) drag(e.screen);
      return;
    case Kind::PointerUp:
      if (press().active) release(e.screen);
      return;
    case Kind::Wheel:
      wheel(e.screen, e.wheel);
      return;
    default:
      return;
  }
}

void forgetPressedObject(const SceneObject& o) {
  EngineState* engine = currentEngine();
  if (!engine) return;
  PointerPress& s = engine->press;
  // Only the pointers go: the press stays active, and later moves and the release carry on with a
  // null target.
  if (s.target == &o) s.target = nullptr;
  if (s.scrollObject == &o) s.scrollObject = nullptr;
}

}  // namespace platform
