// Building blocks shared by every scene's content and the house advert: canvases, images, texts, buttons, cards and
// overlays in the look of the game, so each scene file only says what it holds and where.
// Positions and sizes are reference units (1280 x 720 canvas, y up; see platform/ui.h).
#pragma once

#include <functional>
#include <string>

#include "platform/core/geometry.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace kit {

// Palette of the game (warm paper background, slate text).
namespace palette {
inline constexpr platform::Color kPaper{0xF6 / 255.f, 0xF1 / 255.f, 0xE7 / 255.f, 1};
inline constexpr platform::Color kText{0x2E / 255.f, 0x34 / 255.f, 0x40 / 255.f, 1};
inline constexpr platform::Color kTextSecondary{0x5C / 255.f, 0x64 / 255.f, 0x70 / 255.f, 1};
inline constexpr platform::Color kCard{1, 1, 1, 1};
inline constexpr platform::Color kDim{0, 0, 0, 0.55f};
// The keys' focus ring behind a menu button.
inline constexpr platform::Color kFocusRing{0x1E / 255.f, 0x76 / 255.f, 0x6B / 255.f, 1};
}  // namespace palette

// Spacing rules shared by every screen (reference units): the margin to the window's edges, the
// gap between neighbouring controls, and the side of the round corner buttons (back, exit, ...).
namespace layout {
inline constexpr float kMargin = 24;
inline constexpr float kSpacing = 16;
inline constexpr float kCornerButton = 72;
}  // namespace layout

// Anchor points of a parent rect.
namespace anchor {
inline constexpr platform::Vec2 kCenter{0.5f, 0.5f};
inline constexpr platform::Vec2 kTopLeft{0, 1};
inline constexpr platform::Vec2 kTop{0.5f, 1};
inline constexpr platform::Vec2 kTopRight{1, 1};
inline constexpr platform::Vec2 kLeft{0, 0.5f};
inline constexpr platform::Vec2 kRight{1, 0.5f};
inline constexpr platform::Vec2 kBottomLeft{0, 0};
inline constexpr platform::Vec2 kBottom{0.5f, 0};
}  // namespace anchor

// A sprite of the loaded atlas (first sheet whose name contains `sheet`) through the shared
// lookup; nullptr, logged once, when missing.
const platform::Sprite* sprite(const std::string& name, const std::string& sheet);

// The UI font (Latin and Chinese) and the board's rounded number font.
platform::FontRef uiFont();
platform::FontRef numberFont();

// Shows `text` on `label` (nothing without one) in the UI font of the language shown now.
void showText(platform::UiText* label, const std::string& text);

// A root canvas covering the window.
platform::SceneObject& canvas(const std::string& name, int sortOrder = 0);

// The paper background of a scene, filling the window behind everything.
platform::SceneObject& background(platform::SceneObject& canvas);

// A UI object with a rect of `size` whose centre sits `position` away from `at` of the parent.
platform::SceneObject& panel(platform::SceneObject& parent, const std::string& name, platform::Vec2 at,
                             platform::Vec2 position, platform::Vec2 size);

platform::UiImage& image(platform::SceneObject& parent, const std::string& name, const platform::Sprite* sprite,
                         platform::Vec2 at, platform::Vec2 position, platform::Vec2 size);

platform::UiText& label(platform::SceneObject& parent, const std::string& name, const std::string& text,
                        float fontSize, platform::Vec2 at, platform::Vec2 position, platform::Vec2 size,
                        platform::Color color = palette::kText,
                        platform::UiText::Align align = platform::UiText::Align::MiddleCenter);

// Makes `object` a button: a click plays the click sound and calls `onClick`.
platform::UiButton& clickable(platform::SceneObject& object, std::function<void()> onClick);

// A round or rounded button showing `icon` (may be nullptr) with an optional caption below or
// inside it; a click plays the click sound and calls `onClick`.
platform::UiButton& iconButton(platform::SceneObject& parent, const std::string& name, const platform::Sprite* icon,
                               platform::Vec2 at, platform::Vec2 position, float side,
                               std::function<void()> onClick);

// Moves and resizes a button made by iconButton, its picture with it.
void placeIconButton(platform::SceneObject& button, platform::Vec2 position, float side);

// A wide rounded button with a text (`primary` draws it in the accent colour).
platform::UiButton& textButton(platform::SceneObject& parent, const std::string& name, const std::string& text,
                               platform::Vec2 at, platform::Vec2 position, platform::Vec2 size, bool primary,
                               std::function<void()> onClick);

// Moves and resizes a button made by textButton, its text with it.
void placeTextButton(platform::SceneObject& button, platform::Vec2 position, platform::Vec2 size);

// Moves and resizes `object` within its parent, keeping its anchor.
void place(platform::SceneObject& object, platform::Vec2 position, platform::Vec2 size);

// Places `object` by its top-left corner, `left` and `top` from the parent's top-left corner.
void placeTopLeft(platform::SceneObject& object, float left, float top, platform::Vec2 size);

// The cells of a grid list: all of cellSize, the same spacing both ways, rows of `columns`.
struct GridShape {
  platform::Vec2 cellSize;
  float spacing;
  int columns;
  float padding;
};

struct ScrollGrid {
  platform::ScrollView& scroll;    // on the viewport object, named as asked
  platform::SceneObject& content;  // "Content", carrying the GridLayout; entries go here
};

// A vertical scrolling list of `size` placed like a panel, its content laid out as a grid.
ScrollGrid scrollGrid(platform::SceneObject& parent, const std::string& name, platform::Vec2 at,
                      platform::Vec2 position, platform::Vec2 size, const GridShape& shape);

// A rounded white card with a soft shadow.
platform::SceneObject& card(platform::SceneObject& parent, const std::string& name, platform::Vec2 at,
                            platform::Vec2 position, platform::Vec2 size);

// A full-window dim layer (black 55 %) that takes every pointer event, so what lies behind a
// dialog cannot be touched.
platform::SceneObject& dimLayer(platform::SceneObject& parent, const std::string& name);

}  // namespace kit
