/*
 * Finds overlapping circles and tells both objects' behaviours about overlaps that began or ended.
 * The pass collects enabled circles from the scene tree, tests each pair, and compares the result
 * with the set the engine kept from the previous pass. The new set is stored before the handlers
 * run, ends are told before begins, and forgetContacts() takes a deleted circle's pairs out of it.
 */
#include "contacts.h"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "platform/scene.h"
#include "platform/world.h"

#include "engine_state.h"

namespace platform {
namespace {

using Pair = ContactPair;

std::set<Pair>& lastOverlaps() { return engineState().lastOverlaps; }

void collectCircles(SceneObject& o, std::vector<ContactCircle*>& out) {
  if (o.destroyed() || !o.activeSelf()) return;
  for (auto& c : o.components()) {
    if (auto* circle = componentAs<ContactCircle>(c.get()); circle && circle->enabled()) out.push_back(circle);
  }
  for (size_t i = 0; i < o.childCount(); ++i) collectCircles(*o.child(i), out);
}

// One fixed order per pair, so the set finds it whichever circle was collected first.
Pair ordered(ContactCircle* a, ContactCircle* b) { return a < b ? Pair{a, b} : Pair{b, a}; }

void tell(ContactCircle& self, ContactCircle& other, bool begin) {
  SceneObject& o = self.object();
  // By index, with the size read again each time, as a handler may add components.
  for (size_t i = 0; i < o.components().size(); ++i) {
    auto* b = componentAs<Behaviour>(o.components()[i].get());
    if (!b || !b->isActiveAndEnabled()) continue;
    if (begin) b->onContactBegin(other);
    else b->onContactEnd(other);
  }
}

bool alive(const ContactCircle* c) { return !c->object().destroyed(); }

}  // namespace

void runContactPass() {
  std::vector<ContactCircle*> circles;
  for (SceneObject* root : rootObjects()) collectCircles(*root, circles);

  struct Event {
    ContactCircle* a;
    ContactCircle* b;
  };
  struct Disc {
    Vec2 c;
    float r;
  };
  // Positions and radii once per circle, not once per pair.
  std::vector<Disc> discs;
  discs.reserve(circles.size());
  for (ContactCircle* c : circles) discs.push_back({c->center(), c->radius()});
  auto overlap = [&](size_t i, size_t j) {
    float dx = discs[i].c.x - discs[j].c.x, dy = discs[i].c.y - discs[j].c.y, r = discs[i].r + discs[j].r;
    // Touching is not overlapping: radii 2 and 3 at distance 5 give 25 < 25, which is false.
    return dx * dx + dy * dy < r * r;
  };
  std::set<Pair> now;
  std::vector<Event> begins;
  for (size_t i = 0; i < circles.size(); ++i) {
    for (size_t j = i + 1; j < circles.size(); ++j) {
      if (!overlap(i, j)) continue;
      Pair p = ordered(circles[i], circles[j]);
      now.insert(p);
      if (!lastOverlaps().count(p)) begins.push_back({circles[i], circles[j]});
    }
  }
  std::vector<Pair> ends;
  for (const Pair& p : lastOverlaps()) {
    if (!now.count(p)) ends.push_back(p);
  }
  lastOverlaps() = std::move(now);

  // Handlers may destroy objects: those only go at the end of the frame, so pointers hold.
  for (const Pair& p : ends) {
    // A destroyed object's circles are no longer collected, so its pairs land here, and neither
    // side is told.
    if (!alive(p.first) || !alive(p.second)) continue;
    tell(*p.first, *p.second, false);
    tell(*p.second, *p.first, false);
  }
  for (const Event& e : begins) {
    tell(*e.a, *e.b, true);
    tell(*e.b, *e.a, true);
  }
}

void forgetContacts(const ContactCircle& circle) {
  EngineState* engine = currentEngine();
  if (!engine) return;
  // A stale pointer would be followed by the next pass, or match a new circle at the same address.
  std::erase_if(engine->lastOverlaps, [&](const Pair& p) { return p.first == &circle || p.second == &circle; });
}

}  // namespace platform
