#include "kit/reader_lines.h"

#include <cmath>

#include "i18n/language_manager.h"
#include "platform/reader_page.h"
#include "platform/ui.h"

namespace reader_lines {

namespace {

// The caption of a button drawn with one: its first text, depth first.
std::string caption(const platform::SceneObject& object) {
  if (const auto* text = object.get<platform::UiText>(); text && !text->text.empty()) return text->text;
  for (size_t i = 0; i < object.childCount(); ++i) {
    if (std::string found = caption(*object.child(i)); !found.empty()) return found;
  }
  return {};
}

std::string buttonName(const platform::SceneObject& object) {
  const std::string key = "reader_" + object.name();
  const LanguageManager& texts = LanguageManager::Instance();
  if (texts.hasKey(key)) return texts.getStringByKey(key);
  std::string shown = caption(object);
  return shown.empty() ? object.name() : shown;
}

}  // namespace

std::string part(const char* kind, platform::Rect rect, const std::string& name) {
  std::string line = kind;
  for (float v : {rect.x, rect.y, rect.w, rect.h}) line += '\t' + std::to_string(static_cast<int>(std::lround(v)));
  return line + '\t' + name + '\n';
}

std::string buttons() {
  std::string lines;
  for (const platform::UiButton* button : platform::findAll<platform::UiButton>()) {
    const platform::SceneObject& object = button->object();
    const platform::UiRect* rect = object.get<platform::UiRect>();
    if (!rect || !object.activeInHierarchy() || button->onClick.empty()) continue;  // a hold only: no press
    lines += part(button->interactable ? "button" : "dimmed", rect->screenRect(), buttonName(object));
  }
  return lines;
}

void handOver(std::string lines, std::string& last) {
  if (lines == last) return;
  last = std::move(lines);
  platform::describeForReader(last);
}

}  // namespace reader_lines

void ScreenReader::update() {
  if (platform::readerListening()) reader_lines::handOver(reader_lines::buttons(), mLast);
}
