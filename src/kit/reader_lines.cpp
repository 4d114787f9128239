/*
 * Searches the scene for active buttons, cards and notes and writes them as lines of tab-separated
 * fields. ScreenReader joins notes and buttons at its updates, and handOver() passes the result on
 * when it differs from the last one. A button's name comes from its ReaderName, then the language
 * tables, then its caption, then its object's name.
 */
#include "kit/reader_lines.h"

#include <cmath>

#include "i18n/language_manager.h"
#include "platform/core/text.h"
#include "platform/reader_page.h"
#include "platform/ui.h"

namespace reader_lines {

namespace {

// The caption of a button drawn with one: its first text, depth first.
std::string caption(const platform::SceneObject& object) {
  if (const auto* text = object.get<platform::UiText>(); text && !text->text.empty()) return text->text;
  // Inactive children are searched as well, unlike in shownTexts().
  for (size_t i = 0; i < object.childCount(); ++i) {
    if (std::string found = caption(*object.child(i)); !found.empty()) return found;
  }
  return {};
}

// The name the language tables give the button, else its caption, else its object's name.
std::string ownName(const platform::SceneObject& object) {
  const std::string key = "reader_" + object.name();
  const LanguageManager& texts = LanguageManager::Instance();
  // hasKey() is asked first because getStringByKey() would log a miss and give the English text or
  // the key, which would hide the caption.
  if (texts.hasKey(key)) return texts.getStringByKey(key);
  std::string shown = caption(object);
  return shown.empty() ? object.name() : shown;
}

std::string buttonName(const platform::SceneObject& object) {
  if (const auto* named = object.get<ReaderName>()) return named->name;
  return ownName(object);
}

// The texts that show under `object`, depth first, leaving out the buttons (named as buttons)
// and the child named "Title" of the card itself.
void shownTexts(const platform::SceneObject& object, const platform::SceneObject& card, std::string& lines) {
  // Returning here leaves out everything below the object too, so captions inside a button are
  // skipped with it.
  if (!object.activeInHierarchy() || object.get<platform::UiButton>()) return;
  // Only a direct child counts: a "Title" deeper in the card is read as a text.
  if (object.parent() == &card && object.name() == "Title") return;
  if (const auto* text = object.get<platform::UiText>(); text && !text->text.empty()) {
    lines += "text\t" + text->text + '\n';
  }
  for (size_t i = 0; i < object.childCount(); ++i) shownTexts(*object.child(i), card, lines);
}

}  // namespace

std::string part(const char* kind, platform::Rect rect, const std::string& name) {
  std::string line = kind;
  // Rounded to whole points, halves away from zero: "button" at {10.4, 20.5, 100, 40} named Play
  // gives "button\t10\t21\t100\t40\tPlay\n".
  for (float v : {rect.x, rect.y, rect.w, rect.h}) line += '\t' + std::to_string(static_cast<int>(std::lround(v)));
  return line + '\t' + name + '\n';
}

std::string buttons() {
  std::string lines;
  for (const platform::UiButton* button : platform::findAll<platform::UiButton>()) {
    const platform::SceneObject& object = button->object();
    const platform::UiRect* rect = object.get<platform::UiRect>();
    const bool named = object.get<ReaderName>() != nullptr;  // a press or not, what it names is there
    if (!rect || !object.activeInHierarchy() || (button->onClick.empty() && !named)) continue;  // a hold only
    lines += part(button->interactable ? "button" : "dimmed", rect->screenRect(), buttonName(object));
  }
  return lines;
}

std::string cards() {
  std::string lines;
  for (const ReaderCard* card : platform::findAll<ReaderCard>()) {
    const platform::SceneObject& object = card->object();
    if (!object.activeInHierarchy()) continue;
    const platform::SceneObject* title = object.findChild("Title");
    const auto* titleText = title ? title->get<platform::UiText>() : nullptr;
    // Without a title text the card goes by its object's name.
    lines += "card\t" + (titleText ? titleText->text : object.name()) + '\n';
    shownTexts(object, object, lines);
  }
  return lines;
}

std::string notes() {
  std::string lines;
  const LanguageManager& texts = LanguageManager::Instance();
  for (const ReaderNote* note : platform::findAll<ReaderNote>()) {
    const auto* text = note->object().get<platform::UiText>();
    if (!text || text->text.empty() || !note->object().activeInHierarchy()) continue;
    // With a nameKey the "reader_labelled" pattern gets the label first and the shown text second.
    const std::string read = note->nameKey.empty() ? text->text
        : platform::text::format(texts.getStringByKey("reader_labelled"), {texts.getStringByKey(note->nameKey), text->text});
    lines += "note\t" + read + '\n';
  }
  return lines;
}

void nameChoice(platform::SceneObject& button, bool chosen) {
  const LanguageManager& texts = LanguageManager::Instance();
  // Not buttonName(): that would return the name set by an earlier call, and the "reader_chosen"
  // pattern would be applied to it again.
  std::string name = ownName(button);
  if (chosen) name = platform::text::format(texts.getStringByKey("reader_chosen"), {name});
  // An existing ReaderName is changed in place, so repeated calls leave one on the button.
  if (auto* named = button.get<ReaderName>()) named->name = std::move(name);
  else button.add<ReaderName>(std::move(name));
}

void handOver(std::string lines, std::string& last) {
  if (lines == last) return;
  last = std::move(lines);
  platform::describeForReader(last);
}

}  // namespace reader_lines

void ScreenReader::update() {
  // Building the lines searches the whole scene, so it is skipped while no reader listens.
  if (platform::readerListening()) reader_lines::handOver(reader_lines::notes() + reader_lines::buttons(), mLast);
}
