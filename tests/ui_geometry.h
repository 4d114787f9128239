// Geometry checks shared by the tests that lay screens out at many window shapes: where a named UI
// object is on screen and what a player sees of it, whether two rectangles share an area, whether
// one stays inside another, and the checks built on them that a set of parts keeps apart in its
// room and can be touched.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/engine.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "rules/play_layout.h"

namespace ui_geometry {

// A tenth of a point either way is rounding.
inline constexpr float kSlack = 0.1f;

inline platform::Rect rectOf(const platform::SceneObject& object) {
  return object.get<platform::UiRect>()->screenRect();
}

inline platform::Rect rectOf(const std::string& name) {
  const platform::SceneObject* object = platform::findObject(name);
  EXPECT_NE(object, nullptr) << name;
  return object ? rectOf(*object) : platform::Rect{};
}

// Touching edges are fine; a shared area is not.
inline bool overlap(const platform::Rect& a, const platform::Rect& b, float slack = kSlack) {
  return a.x + slack < b.x + b.w && b.x + slack < a.x + a.w && a.y + slack < b.y + b.h && b.y + slack < a.y + a.h;
}

inline bool inside(const platform::Rect& inner, const platform::Rect& outer, float slack = kSlack) {
  return inner.x + slack >= outer.x && inner.y + slack >= outer.y && inner.x + inner.w <= outer.x + outer.w + slack &&
         inner.y + inner.h <= outer.y + outer.h + slack;
}

// A rectangle on screen and the name a failure gives it.
struct Labelled {
  std::string name;
  platform::Rect rect;
};

inline std::vector<Labelled> labelled(const std::vector<std::string>& names) {
  std::vector<Labelled> out;
  for (const std::string& name : names) out.push_back({name, rectOf(name)});
  return out;
}

inline std::vector<Labelled> labelled(const std::vector<platform::SceneObject*>& objects) {
  std::vector<Labelled> out;
  for (const platform::SceneObject* o : objects) out.push_back({o->name(), rectOf(*o)});
  return out;
}

// What a player sees of each object (platform::drawnFace): the measure of a target's size.
inline std::vector<Labelled> faces(const std::vector<platform::SceneObject*>& objects) {
  std::vector<Labelled> out;
  for (const platform::SceneObject* o : objects) out.push_back({o->name(), platform::drawnFace(*o)});
  return out;
}

inline std::vector<Labelled> faces(const std::vector<std::string>& names) {
  std::vector<platform::SceneObject*> objects;
  for (const std::string& name : names) {
    platform::SceneObject* object = platform::findObject(name);
    EXPECT_NE(object, nullptr) << name;
    if (object) objects.push_back(object);
  }
  return faces(objects);
}

// What counts as rounding in expectApart: past the room's edge, and into another part.
struct ApartSlack {
  float inside = kSlack;
  float overlap = kSlack;
};

// Two parts that may share an area (by default none may).
using MayOverlap = std::function<bool(const Labelled&, const Labelled&)>;

// Each part inside `room` (a failure says it leaves `roomName`), no two sharing an area.
inline void expectApart(const std::vector<Labelled>& parts, const platform::Rect& room, const std::string& roomName,
                        ApartSlack slack = {}, const MayOverlap& mayOverlap = {}) {
  for (size_t i = 0; i < parts.size(); ++i) {
    EXPECT_TRUE(inside(parts[i].rect, room, slack.inside)) << parts[i].name << " leaves " << roomName;
    for (size_t j = i + 1; j < parts.size(); ++j) {
      if (mayOverlap && mayOverlap(parts[i], parts[j])) continue;
      EXPECT_FALSE(overlap(parts[i].rect, parts[j].rect, slack.overlap)) << parts[i].name << " overlaps " << parts[j].name;
    }
  }
}

// Each part at least `minimum` points on its shorter side, `slack` short of it being rounding.
inline void expectTouchable(const std::vector<Labelled>& parts, float minimum, float slack = 0.01f) {
  for (const Labelled& part : parts) {
    EXPECT_GE(std::min(part.rect.w, part.rect.h) + slack, minimum)
        << part.name << " is " << part.rect.w << " x " << part.rect.h;
  }
}

// Whether the desktop window can take the window's shape now; a browser's may be smaller (a
// phone's), and there the board's tiles keep only their boxes at a finger's width.
inline bool desktopShape() {
  const platform::Vec2 points = platform::windowPoints();
  return points.x >= play_layout::kMinWindowWidth && points.y >= play_layout::kMinWindowHeight;
}

// What a player must see of a target, in window points: `minimum`, but 44 where a phone's
// browser is narrower than 360 points (320 wide, the smallest phones).
inline float leastTarget(float minimum) {
  return platform::windowPoints().x < play_layout::kNarrowPhone ? std::min(minimum, play_layout::kNarrowTarget)
                                                                : minimum;
}

// Each UI target seen at leastTarget(minimum) points or more where the desktop window can take the
// shape or a phone stands upright; a phone's browser lying on its side keeps the boxes at that.
inline void expectTargets(const std::vector<platform::SceneObject*>& targets, float minimum) {
  const platform::Vec2 points = platform::windowPoints();
  const bool seen = desktopShape() || points.y > points.x;
  expectTouchable(seen ? faces(targets) : labelled(targets), leastTarget(minimum));
}

inline void expectTargets(const std::vector<std::string>& names, float minimum) {
  std::vector<platform::SceneObject*> objects;
  for (const std::string& name : names) {
    platform::SceneObject* object = platform::findObject(name);
    EXPECT_NE(object, nullptr) << name;
    if (object) objects.push_back(object);
  }
  expectTargets(objects, minimum);
}

// Each UI target seen at leastTarget(minimum) points or more, at every window shape.
inline void expectSeenTargets(const std::vector<std::string>& names, float minimum) {
  expectTouchable(faces(names), leastTarget(minimum));
}

// The whole window, in the points the UI is laid out in.
inline platform::Rect windowRect() {
  const platform::Vec2 points = platform::windowPoints();
  return {0, 0, points.x, points.y};
}

// A harness whose window is `width` x `height` pixels, as far as the desktop lets it shrink.
inline std::unique_ptr<platform::Harness> harnessOfSize(int width, int height) {
  platform::HarnessOptions options;
  options.width = width;
  options.height = height;
  return std::make_unique<platform::Harness>(options);
}

// Whether the window took the size asked for (a desktop window may stay larger).
inline bool windowIs(int width, int height) {
  return platform::windowWidth() == width && platform::windowHeight() == height;
}

}  // namespace ui_geometry
