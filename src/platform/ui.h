// UI widgets, drawn above the world. Every UI object carries a UiRect; a root UI object carries a
// UiCanvas. Layout is in reference units of a 1280 x 720 canvas scaled uniformly by
// s = min(width / 1280, height / 720); a canvas covers the whole window, so its size in reference
// units is (width / s, height / s) and edge anchors stick to the window's edges at any aspect.
// Canvases draw by sortOrder, and inside a canvas in hierarchy order (a parent before its
// children, children in sibling order), so later siblings are drawn in front.
#pragma once

#include <string>

#include "platform/core/assets.h"
#include "platform/core/geometry.h"
#include "platform/font.h"
#include "platform/scene.h"
#include "platform/signal.h"

namespace platform {

inline constexpr float kReferenceWidth = 1280.0f;
inline constexpr float kReferenceHeight = 720.0f;

class UiCanvas final : public Component {
 public:
  int sortOrder = 0;
};

// Rect of a UI object inside its parent's rect, y up. The anchor box is the part of the parent
// between anchorMin and anchorMax (fractions, (0, 0) lower left); the rect is the anchor box grown
// by `size` and moved by `position`, its `pivot` (fractions of its own size) placed at the anchor
// box's pivot point plus `position`. With anchorMin == anchorMax, `size` is simply the size.
class UiRect final : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{};
  Vec2 size{100, 100};

  // Convenience: fixed size at a point of the parent (anchor = that point).
  void place(Vec2 anchor, Vec2 position, Vec2 size);
  // Fill the parent, inset by `margin` reference units on every side.
  void stretch(float margin = 0);

  // Results of the last layout pass: the rect in canvas reference units and in window pixels
  // (window pixels have y down; Rect::y is then the top edge).
  Rect canvasRect() const { return canvasRect_; }
  Rect screenRect() const { return screenRect_; }
  void setLaidOut(Rect canvas, Rect screen) {
    canvasRect_ = canvas;
    screenRect_ = screen;
  }

  // Engine bookkeeping of the last layout pass: the object's scale without animation (textures
  // are rasterised for it), and the window-pixel clip of an enclosing scroll view.
  Vec2 drawScale{1, 1};
  bool clipped = false;
  Rect clip{};

 private:
  Rect canvasRect_{};
  Rect screenRect_{};
};

class UiImage final : public Component {
 public:
  enum class Type { Simple, Sliced };

  const Sprite* sprite = nullptr;  // without a sprite nothing is drawn, unless `fill` is set
  Color color{};
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fill = false;          // no sprite: a plain rectangle of `color`
  float cornerRadius = 0;     // for `fill`, in reference units
  bool raycastTarget = true;  // takes pointer events (and so blocks what lies behind)
};

class UiText final : public Component {
 public:
  enum class Align { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                     LowerLeft, LowerCenter, LowerRight };

  std::string text;  // UTF-8, Chinese included; '\n' breaks lines
  FontRef font;
  float fontSize = 32;  // reference units
  Color color{0.18f, 0.2f, 0.25f, 1};
  Align align = Align::MiddleCenter;
  bool wrap = true;  // break lines to the rect's width (between words, or anywhere in CJK text)
  bool bold = false;
  bool raycastTarget = false;
  bool followsTextSize = true;  // false for the numbers of a board, which keep their size
};

// The player's text size: every UI text that follows it is drawn `scale` times as large (1, 1.25,
// 1.5), but never so large that it would overflow its rect, where it is drawn just as large as
// fits (and never below its own size). 1 while the engine is not running.
void setTextScale(float scale);
float textScale();

// Reduced motion: every Animator ends at once (its object at its own scale from the start), so
// nothing pops, pulses or waves. Off while the engine is not running.
void setReducedMotion(bool reduced);
bool reducedMotion();

// The size in reference units that the UI text on `object` is drawn at as last laid out: its own
// font size under the player's text size, fitted to its rect (0 without a text).
float shownFontSize(const SceneObject& object);

// The size in window pixels of the lines `text` is drawn in when its font is drawn at
// `pixelsPerUnit` window pixels per reference unit and, if it wraps, its rect is `width` window
// pixels wide: what a layout measures to give a text the room it takes. {0, 0} with no text or font.
Vec2 textBlockSize(const UiText& text, float width, float pixelsPerUnit);

// Clicks come from a press and a release on the same button while it is interactable and
// enabled. The target image (its own UiImage) darkens while pressed and fades when not
// interactable.
class UiButton final : public Component {
 public:
  bool interactable = true;
  Signal<> onClick;
  Signal<> onPointerDown;
  Signal<> onPointerUp;
  Signal<> onPointerExit;
  // Engine bookkeeping while pressed.
  bool pressed = false;
};

// Lays out the active children of its object in rows of `columns`, left to right, top to bottom,
// from the upper left corner inside `padding`; each child's rect gets cellSize.
class GridLayout final : public Component {
 public:
  Vec2 cellSize{96, 96};
  Vec2 spacing{16, 16};
  int columns = 5;
  float padding = 0;
  // Height the children need (rows x cell + spacing + 2 padding).
  float contentHeight() const;
};

// Vertical scrolling: its object is the viewport (children are clipped to it); `content` is a
// child whose height comes from its GridLayout (or its own rect). Drag with the pointer or turn
// the mouse wheel over the viewport. Offset 0 shows the top of the content.
class ScrollView final : public Component {
 public:
  SceneObject* content = nullptr;
  float wheelStep = 60;  // reference units per wheel notch

  float viewportHeight() const;
  float contentHeight() const;
  float maxOffset() const { return contentHeight() > viewportHeight() ? contentHeight() - viewportHeight() : 0; }
  float offset() const { return offset_; }
  void setOffset(float o);  // clamped to [0, maxOffset()]
  // 1 at the top, 0 at the bottom (1 when everything fits).
  float verticalNormalizedPosition() const;

 private:
  float offset_ = 0;
};

// Plays a small scale animation on its object while enabled; enabling restarts it. The object's
// own scale is the base the animation multiplies.
class Animator final : public Component {
 public:
  enum class Clip {
    Pop,    // 0.85 to 1 in 0.25 s with a slight overshoot, once
    Pulse,  // a gentle breathing 1 to 1.06 and back, 1.2 s, looping
    Wave    // one short pulse 1 to 1.12 and back in 0.3 s after `delay`
  };
  Clip clip = Clip::Pop;
  float delay = 0;
  // Engine bookkeeping.
  float startedAt = 0;
  bool playing() const;
  // The factor on the object's scale at this game time (1 when not playing).
  float factor() const;

 private:
  void enabledChanged() override;
};

// Creates a UI object with a UiRect under `parent` (a canvas root when parent is nullptr, which
// also gets a UiCanvas with `sortOrder`).
SceneObject& createUiObject(std::string name, SceneObject* parent, int sortOrder = 0);

// The UI elements that take pointer events at a window position (active, enabled, raycast
// targets or buttons), front-most first.
std::vector<SceneObject*> uiHitTest(Vec2 screen);

// The reference-unit to pixel scale s of the current window.
float uiScale();
// The window's size in window pixels (points on a hi-DPI screen), the units pointer events and
// UiRect::screenRect use.
Vec2 windowPoints();

}  // namespace platform
