#include "screens/text_column.h"

#include <vector>

#include "platform/ui.h"
#include "screens/card_fit.h"

namespace {

struct Part {
  platform::UiRect* rect;
  platform::UiText* text;
};

// The heading (a child named "Heading") apart; the paragraphs in order.
std::vector<Part> paragraphsOf(platform::SceneObject& column, Part& heading) {
  std::vector<Part> out;
  for (std::size_t i = 0; i < column.childCount(); ++i) {
    platform::SceneObject& child = *column.child(i);
    Part part{child.get<platform::UiRect>(), child.get<platform::UiText>()};
    if (!part.rect || !part.text) continue;
    if (child.name() == "Heading") heading = part;
    else out.push_back(part);
  }
  return out;
}

}  // namespace

void TextColumn::update() {
  auto* rect = object().get<platform::UiRect>();
  if (!rect || rect->size.x <= 0) return;
  // The card's scale, not its rect as last laid out: a page just shown has not been laid out yet.
  const float pixelsPerUnit = platform::uiScale() * object().worldScale().y;
  if (pixelsPerUnit <= 0 || madeOf(pixelsPerUnit) == mLaidOut) return;
  layOut(pixelsPerUnit);
  mLaidOut = madeOf(pixelsPerUnit);
}

// The column's size and scale, and each text's size, words and place (which the card may put back).
std::string TextColumn::madeOf(float pixelsPerUnit) const {
  const platform::Vec2 size = object().get<platform::UiRect>()->size;
  std::string made = std::to_string(size.x) + "x" + std::to_string(size.y) + "@" + std::to_string(pixelsPerUnit);
  for (std::size_t i = 0; i < object().childCount(); ++i) {
    const platform::SceneObject& child = *object().child(i);
    const auto* text = child.get<platform::UiText>();
    const auto* rect = child.get<platform::UiRect>();
    if (!text || !rect) continue;
    made += "|" + std::to_string(rect->position.y) + "," + std::to_string(rect->size.y) + "," +
            std::to_string(text->fontSize) + text->text;
  }
  return made;
}

void TextColumn::layOut(float pixelsPerUnit) {
  const platform::Vec2 column = object().get<platform::UiRect>()->size;
  Part heading{nullptr, nullptr};
  std::vector<Part> paragraphs = paragraphsOf(object(), heading);
  if (paragraphs.empty()) return;
  const float top = heading.rect ? heading.rect->size.y + gap / 2 : 0;
  auto heights = [&] {
    std::vector<float> out;
    for (const Part& p : paragraphs) out.push_back(platform::textBlockSize(*p.text, column.x * pixelsPerUnit, pixelsPerUnit).y / pixelsPerUnit);
    return out;
  };
  auto total = [&](const std::vector<float>& h) {
    float sum = top + gap * static_cast<float>(h.size() - 1);
    for (float v : h) sum += v;
    return sum;
  };
  std::vector<float> h = heights();
  while (total(h) > column.y && (paragraphs[0].text->fontSize - 1) * pixelsPerUnit >= card_fit::kMinTextSize) {
    for (Part& p : paragraphs) p.text->fontSize -= 1;
    h = heights();
  }
  // A lone paragraph under no heading keeps the whole column, its lines in the middle.
  if (!heading.rect && paragraphs.size() == 1) return;
  float y = top;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    paragraphs[i].rect->place({0.5f, 1}, {0, -(y + h[i] / 2)}, {column.x, h[i]});
    y += h[i] + gap;
  }
}
