/*
 * Turns the tree of UI objects into rectangles on the screen and finds which of them lie under a
 * point. layoutUi() sorts the active canvases, and visit() walks each from parent to child,
 * storing results in the UiRects and listing the objects in drawing order. uiHitTest() runs that
 * pass first and reads the list backwards. layoutRectOf() works out a single rect by climbing the
 * parents, without a pass. The list lives in the engine's state, so the next pass overwrites it.
 */
#include "ui_layout.h"

#include <algorithm>

#include "platform/ui.h"

#include "engine_state.h"
#include "window_size.h"

namespace platform {
namespace {

// Screen mapping of a UI subtree (per axis, x' = a x + b) and its scale without animation.
struct Transform {
  float ax = 1, bx = 0, ay = 1, by = 0;
  float rasterX = 1, rasterY = 1;
};

struct Clip {
  bool on = false;
  Rect rect{};
};

Rect canvasRect() {
  WindowSize w = windowSizeInPoints();
  float s = uiScale();
  // A window of 1920 x 1200 has s = 1.5 and so a canvas of 1280 x 800. A window without area gets
  // the reference size instead of a division by zero.
  return s > 0 ? Rect{0, 0, w.width / s, w.height / s} : Rect{0, 0, kReferenceWidth, kReferenceHeight};
}

Rect intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

bool isCanvasRoot(const SceneObject& o) { return !o.parent() && o.get<UiCanvas>() && o.get<UiRect>(); }

// Grid layouts and scroll views drive the rects of their children.
void driveChildren(SceneObject& o) {
  if (auto* grid = o.get<GridLayout>()) {
    int cols = std::max(grid->columns, 1);
    int index = 0;
    for (size_t i = 0; i < o.childCount(); ++i) {
      SceneObject* c = o.child(i);
      auto* r = c->get<UiRect>();
      if (!r || !c->activeSelf() || c->destroyed()) continue;
      int row = index / cols, col = index % cols;
      ++index;
      r->anchorMin = r->anchorMax = {0, 1};
      r->pivot = {0.5f, 0.5f};
      r->size = grid->cellSize;
      // The anchor is the parent's upper left corner and y points up, so rows go down through
      // negative y. With cells of 96, spacing 16 and no padding, index 6 in 5 columns is row 1,
      // column 1, centred at (160, -160).
      r->position = {grid->padding + col * (grid->cellSize.x + grid->spacing.x) + grid->cellSize.x / 2,
                     -(grid->padding + row * (grid->cellSize.y + grid->spacing.y) + grid->cellSize.y / 2)};
    }
  }
  if (auto* scroll = o.get<ScrollView>(); scroll && scroll->content) {
    if (auto* r = scroll->content->get<UiRect>()) {
      // Only the vertical values are driven; a growing offset lifts the content, as y points up.
      r->anchorMin.y = r->anchorMax.y = 1;
      r->pivot.y = 1;
      r->size.y = scroll->contentHeight();
      r->position.y = scroll->offset();
    }
  }
}

float animationFactor(const SceneObject& o) {
  const auto* a = o.get<Animator>();
  return a ? a->factor() : 1;
}

void visit(SceneObject& o, const Rect& parentRect, const Transform& parentXf, Clip clip, bool root, LayoutPass& pass) {
  auto* r = o.get<UiRect>();
  if (!r) return;
  Rect cr = root ? canvasRect() : childRect(parentRect, *r);
  float s = pass.scale;
  // Flips y: at scale 1 on a canvas 720 high, a rect at y 20 and 100 high has its top edge at 600.
  Rect sr{cr.x * s, (pass.canvasHeight - cr.y - cr.h) * s, cr.w * s, cr.h * s};

  Vec3 own = root ? Vec3{1, 1, 1} : o.scale();
  float anim = animationFactor(o);
  float kx = own.x * anim, ky = own.y * anim;
  float px = sr.x + r->pivot.x * sr.w, py = sr.y + (1 - r->pivot.y) * sr.h;
  Transform xf;
  xf.ax = parentXf.ax * kx;
  // Scales about the pivot: k x + (p - k p) leaves x = p in place, and the parent's mapping is
  // applied to the result.
  xf.bx = parentXf.ax * (px - kx * px) + parentXf.bx;
  xf.ay = parentXf.ay * ky;
  xf.by = parentXf.ay * (py - ky * py) + parentXf.by;
  // The animation factor is left out, so the size textures are rasterised for does not change from
  // frame to frame.
  xf.rasterX = parentXf.rasterX * own.x;
  xf.rasterY = parentXf.rasterY * own.y;

  float x0 = xf.ax * sr.x + xf.bx, x1 = xf.ax * (sr.x + sr.w) + xf.bx;
  float y0 = xf.ay * sr.y + xf.by, y1 = xf.ay * (sr.y + sr.h) + xf.by;
  Rect screen{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
  r->setLaidOut(cr, screen);
  r->drawScale = {xf.rasterX, xf.rasterY};
  r->clipped = clip.on;
  r->clip = clip.rect;
  pass.order.push_back(&o);

  driveChildren(o);
  // Comes after r->clip is stored, so a scroll view clips its descendants but not itself; nested
  // views clip to their overlap.
  if (o.get<ScrollView>()) clip = {true, clip.on ? intersect(clip.rect, screen) : screen};
  for (size_t i = 0; i < o.childCount(); ++i) {
    SceneObject* c = o.child(i);
    if (c->activeSelf() && !c->destroyed()) visit(*c, cr, xf, clip, false, pass);
  }
}

LayoutPass& pass() { return engineState().layoutPass; }

}  // namespace

Rect childRect(const Rect& parent, const UiRect& r) {
  float ax0 = parent.x + r.anchorMin.x * parent.w, ax1 = parent.x + r.anchorMax.x * parent.w;
  float ay0 = parent.y + r.anchorMin.y * parent.h, ay1 = parent.y + r.anchorMax.y * parent.h;
  float w = ax1 - ax0 + r.size.x, h = ay1 - ay0 + r.size.y;
  // Anchors and pivot 0.5, position 10 and size 100 in a parent 200 wide put the pivot at 110 and
  // the left edge at 60.
  float px = ax0 + r.pivot.x * (ax1 - ax0) + r.position.x;
  float py = ay0 + r.pivot.y * (ay1 - ay0) + r.position.y;
  return {px - r.pivot.x * w, py - r.pivot.y * h, w, h};
}

const std::vector<SceneObject*>& layoutUi() {
  LayoutPass& p = pass();
  p.order.clear();
  p.scale = uiScale();
  p.canvasHeight = canvasRect().h;
  std::vector<SceneObject*> canvases;
  for (SceneObject* root : rootObjects()) {
    if (isCanvasRoot(*root) && root->activeSelf() && !root->destroyed()) canvases.push_back(root);
  }
  std::stable_sort(canvases.begin(), canvases.end(), [](SceneObject* a, SceneObject* b) {
    int sa = a->get<UiCanvas>()->sortOrder, sb = b->get<UiCanvas>()->sortOrder;
    return sa != sb ? sa < sb : a->serial() < b->serial();
  });
  for (SceneObject* c : canvases) visit(*c, {}, Transform{}, Clip{}, true, p);
  return p.order;
}

Rect layoutRectOf(const SceneObject& o) {
  if (!o.get<UiRect>()) return {};
  if (!o.parent()) return canvasRect();
  SceneObject& parent = *o.parent();
  Rect parentRect = layoutRectOf(parent);
  // The parent's grid or scroll view may set this object's rect, so that must happen before the
  // rect is read.
  driveChildren(parent);
  return childRect(parentRect, *o.get<UiRect>());
}

namespace {
// A button that is enabled but not interactable still counts, so it goes on blocking what lies
// behind.
bool takesPointer(const SceneObject& o) {
  if (const auto* b = o.get<UiButton>(); b && b->enabled()) return true;
  if (const auto* i = o.get<UiImage>(); i && i->enabled() && i->raycastTarget) return true;
  if (const auto* t = o.get<UiText>(); t && t->enabled() && t->raycastTarget) return true;
  return false;
}
}  // namespace

std::vector<SceneObject*> uiHitTest(Vec2 screen) {
  const auto& order = layoutUi();
  std::vector<SceneObject*> hits;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    SceneObject* o = *it;
    if (!takesPointer(*o)) continue;
    const auto* r = o->get<UiRect>();
    if (!r->screenRect().contains(screen)) continue;
    if (r->clipped && !r->clip.contains(screen)) continue;
    hits.push_back(o);
  }
  return hits;
}

}  // namespace platform
