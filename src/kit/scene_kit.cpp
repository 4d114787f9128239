/*
 * Builds the pieces of a screen as scene objects: a rectangle gets a face, a text or a layout, and
 * a button ends in clickable(). The button makers create their icon or caption without a size and
 * leave the measures to placeIconButton() and placeTextButton(), which can be called again for a
 * new layout. Those find the child by its name, "Icon" or "Text", so maker and placer must agree
 * on it.
 */
#include "kit/scene_kit.h"

#include <utility>

#include "audio/audio_controller.h"
#include "game/sprite_lookup.h"
#include "kit/look.h"

namespace kit {
namespace {

// Share of a round button's side that its icon covers.
constexpr float kIconShare = 0.62f;

const platform::Color kWhite{1, 1, 1, 1};

// The sprite may be null: the image is then Simple and has no picture, and background() and card()
// give it a flat fill instead. One with a slice is drawn Sliced, so its corners keep their shape
// at any size.
platform::UiImage& faceImage(platform::SceneObject& object, const platform::Sprite* face) {
  platform::UiImage& image = object.add<platform::UiImage>();
  image.sprite = face;
  image.color = kWhite;
  image.type = face && face->slice ? platform::UiImage::Type::Sliced : platform::UiImage::Type::Simple;
  return image;
}

}  // namespace

const platform::Sprite* sprite(const std::string& name, const std::string& sheet) {
  return sprite_lookup::named(name, sheet);
}

platform::UiButton& clickable(platform::SceneObject& object, std::function<void()> onClick) {
  platform::UiButton& button = object.add<platform::UiButton>();
  AudioController::attachTo(button, GameSoundType::click);
  // An empty function is left out, because calling it would throw std::bad_function_call.
  if (onClick) button.onClick.add(std::move(onClick));
  return button;
}

platform::FontRef uiFont() { return platform::interfaceFont(); }

platform::FontRef numberFont() { return platform::font("numbers"); }

platform::SceneObject& canvas(const std::string& name, int sortOrder) {
  platform::SceneObject& root = platform::createUiObject(name, nullptr, sortOrder);
  root.get<platform::UiRect>()->stretch();
  return root;
}

platform::SceneObject& background(platform::SceneObject& canvas) {
  platform::SceneObject& object = platform::createUiObject("Background", &canvas);
  object.get<platform::UiRect>()->stretch();
  platform::UiImage& image = faceImage(object, sprite("bg", "common"));
  image.raycastTarget = false;
  if (!image.sprite) {
    image.fill = true;
    image.color = themed(palette::kPaper);
  }
  return object;
}

// Draws nothing itself: the callers add a face, a text or a layout. The anchor `at` is set here;
// place(), placeIconButton() and placeTextButton() keep it and change only position and size.
platform::SceneObject& panel(platform::SceneObject& parent, const std::string& name, platform::Vec2 at,
                             platform::Vec2 position, platform::Vec2 size) {
  platform::SceneObject& object = platform::createUiObject(name, &parent);
  object.get<platform::UiRect>()->place(at, position, size);
  return object;
}

platform::UiImage& image(platform::SceneObject& parent, const std::string& name, const platform::Sprite* sprite,
                         platform::Vec2 at, platform::Vec2 position, platform::Vec2 size) {
  platform::UiImage& img = faceImage(panel(parent, name, at, position, size), sprite);
  // The picture takes no presses, so an icon drawn on a button leaves them to the button.
  img.raycastTarget = false;
  return img;
}

void showText(platform::UiText* label, const std::string& text) {
  if (!label) return;
  label->text = text;
  // Set again with the text, since the language may have changed after the label was made and the
  // interface font with it.
  label->font = uiFont();
}

platform::UiText& label(platform::SceneObject& parent, const std::string& name, const std::string& text,
                        float fontSize, platform::Vec2 at, platform::Vec2 position, platform::Vec2 size,
                        platform::Color color, platform::UiText::Align align) {
  platform::UiText& t = panel(parent, name, at, position, size).add<platform::UiText>();
  t.text = text;
  t.font = uiFont();
  t.fontSize = fontSize;
  // Callers name a colour of the light palette; it becomes the one of the look shown at this
  // moment, and a later change of look does not reach this label.
  t.color = themed(color);
  t.align = align;
  return t;
}

platform::UiButton& iconButton(platform::SceneObject& parent, const std::string& name, const platform::Sprite* icon,
                               platform::Vec2 at, platform::Vec2 position, float side,
                               std::function<void()> onClick) {
  platform::SceneObject& object = panel(parent, name, at, position, {side, side});
  faceImage(object, sprite("round", "common"));
  image(object, "Icon", icon, anchor::kCenter, {0, 0}, {0, 0}).preserveAspect = true;
  placeIconButton(object, position, side);
  return clickable(object, std::move(onClick));
}

// A button of side 100 gets an icon of side 62, raised by 3. Without a child "Icon" the button
// itself is still moved and sized.
void placeIconButton(platform::SceneObject& button, platform::Vec2 position, float side) {
  auto& rect = *button.get<platform::UiRect>();
  rect.position = position;
  rect.size = {side, side};
  platform::SceneObject* icon = button.findChild("Icon");
  if (!icon) return;
  const float iconSide = side * kIconShare;
  // The face has a lip at the bottom, so the icon sits slightly above the centre.
  auto& iconRect = *icon->get<platform::UiRect>();
  iconRect.position = {0, side * 0.03f};
  iconRect.size = {iconSide, iconSide};
}

platform::UiButton& textButton(platform::SceneObject& parent, const std::string& name, const std::string& text,
                               platform::Vec2 at, platform::Vec2 position, platform::Vec2 size, bool primary,
                               std::function<void()> onClick) {
  platform::SceneObject& object = panel(parent, name, at, position, size);
  faceImage(object, sprite(primary ? "button_primary" : "button", "common"));
  // The font size of 0 and the empty rectangle are filled in by placeTextButton(), which has to
  // follow.
  label(object, "Text", text, 0, anchor::kCenter, {0, 0}, {0, 0}, primary ? kWhite : palette::kText).bold = true;
  placeTextButton(object, position, size);
  return clickable(object, std::move(onClick));
}

// A size of 300 by 100 gives a caption 276 wide, 12 free on either side, raised by 3, in a font of
// 42. The font follows the height alone, so a long text is not made smaller here to fit the width.
void placeTextButton(platform::SceneObject& button, platform::Vec2 position, platform::Vec2 size) {
  auto& rect = *button.get<platform::UiRect>();
  rect.position = position;
  rect.size = size;
  platform::SceneObject* caption = button.findChild("Text");
  if (!caption) return;
  auto& captionRect = *caption->get<platform::UiRect>();
  captionRect.position = {0, size.y * 0.03f};
  captionRect.size = {size.x - 24, size.y};
  if (auto* text = caption->get<platform::UiText>()) text->fontSize = size.y * 0.42f;
}

void place(platform::SceneObject& object, platform::Vec2 position, platform::Vec2 size) {
  auto& rect = *object.get<platform::UiRect>();
  rect.position = position;
  rect.size = size;
}

void placeTopLeft(platform::SceneObject& object, float left, float top, platform::Vec2 size) {
  // The position is the rectangle's centre and y grows upwards, hence the half sizes and the
  // minus: left 10, top 20 and a size of 100 by 40 give (60, -40).
  object.get<platform::UiRect>()->place(anchor::kTopLeft, {left + size.x / 2, -(top + size.y / 2)}, size);
}

ScrollGrid scrollGrid(platform::SceneObject& parent, const std::string& name, platform::Vec2 at,
                      platform::Vec2 position, platform::Vec2 size, const GridShape& shape) {
  platform::SceneObject& view = panel(parent, name, at, position, size);
  auto& scroll = view.add<platform::ScrollView>();
  // Hung from the top of the view and as large as the view to begin with. The grid lies on this
  // object, so cells are added here and not to the view.
  platform::SceneObject& content = panel(view, "Content", anchor::kTop, {0, 0}, size);
  auto& grid = content.add<platform::GridLayout>();
  grid.cellSize = shape.cellSize;
  grid.spacing = {shape.spacing, shape.spacing};
  grid.columns = shape.columns;
  grid.padding = shape.padding;
  scroll.content = &content;
  return {scroll, content};
}

platform::SceneObject& card(platform::SceneObject& parent, const std::string& name, platform::Vec2 at,
                            platform::Vec2 position, platform::Vec2 size) {
  platform::SceneObject& object = panel(parent, name, at, position, size);
  platform::UiImage& face = faceImage(object, sprite("card", "common"));
  // Without the art the card still has a face: a flat fill with corners of radius 24.
  if (!face.sprite) {
    face.fill = true;
    face.color = palette::kCard;
    face.cornerRadius = 24;
  }
  return object;
}

platform::SceneObject& dimLayer(platform::SceneObject& parent, const std::string& name) {
  platform::SceneObject& object = platform::createUiObject(name, &parent);
  object.get<platform::UiRect>()->stretch();
  platform::UiImage& dim = object.add<platform::UiImage>();
  dim.fill = true;
  dim.color = palette::kDim;
  // Unlike the background, this layer takes presses, so they do not reach the dimmed screen behind
  // it.
  dim.raycastTarget = true;
  return object;
}

}  // namespace kit
