// What is drawn in the world: sprites and text labels, sorted by draw order (larger in front;
// ties by creation order), and the contact circles that tell overlaps. The orthographic main
// camera shows a world height of 10 units (half-height 5) over the whole window, the width
// following the window's aspect ratio, origin at the centre, y up.
#pragma once

#include <memory>
#include <string>

#include "platform/core/assets.h"
#include "platform/core/geometry.h"
#include "platform/font.h"
#include "platform/scene.h"

namespace platform {

class SpriteRenderer final : public Component {
 public:
  enum class DrawMode { Simple, Sliced };

  const Sprite* sprite = nullptr;  // nothing is drawn without one
  Color color{};
  int sortingOrder = 0;
  DrawMode drawMode = DrawMode::Simple;
  // World size for Sliced; Simple draws the sprite's own size times the scale. A sprite with
  // slice borders is drawn nine-slice either way: in Simple its borders keep their own size when
  // the sprite is stretched, so rounded corners stay round under any scale.
  Vec2 size{};
};

class TextLabel final : public Component {
 public:
  enum class Anchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                      LowerLeft, LowerCenter, LowerRight };

  std::string text;  // UTF-8
  FontRef font;
  int fontSize = 13;
  // One line is fontSize x characterSize / 10 world units high before the object's scale.
  float characterSize = 1.0f;
  Anchor anchor = Anchor::MiddleCenter;
  Color color{};
  int sortingOrder = 0;
};

// A circle centred on its object. Its radius is radiusFactor times the fitted circle: half the
// width of the object's sprite (its SpriteRenderer) times the object's world x scale, or half the
// x scale when there is no sprite. Sensors report overlaps and never push; solid circles are
// static bodies here too (nothing moves by physics). The contact pass of each frame compares
// overlaps with the last frame's and calls onContactBegin/End on both objects' behaviours.
class ContactCircle final : public Component {
 public:
  ~ContactCircle() override;
  float radiusFactor = 1.0f;
  bool sensor = true;

  Vec2 center() const;
  float radius() const;
  // Whether the two circles overlap now (from current positions, not last frame's pass).
  bool touching(const ContactCircle& other) const;
};

class Camera {
 public:
  float orthographicSize() const { return 5.0f; }
  float aspect() const;  // window width / height
  float worldHeight() const { return 2 * orthographicSize(); }
  float worldWidth() const { return worldHeight() * aspect(); }
  // Window pixels (origin top left) to the world (z = 0) and back.
  Vec3 screenToWorld(Vec2 screen) const;
  Vec2 worldToScreen(Vec3 world) const;
};

Camera& mainCamera();

}  // namespace platform
