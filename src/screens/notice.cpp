#include "screens/notice.h"

#include "platform/font.h"
#include "platform/ui.h"
#include "screens/card_fit.h"

namespace {

const char* const kObjectName = "Notice";
const char* const kHideRoutine = "hideNoticeLater";
// The pill and its text in design units; CardFitter keeps the text readable at any window size.
constexpr platform::Vec2 kPill{420, 64};
constexpr float kFontSize = 26;

platform::SceneObject& build() {
  platform::SceneObject& root = platform::createUiObject(kObjectName, nullptr, 1000);
  root.get<platform::UiRect>()->stretch(0);
  platform::SceneObject& pill = platform::createUiObject("Pill", &root);
  pill.get<platform::UiRect>()->place({0.5f, 0}, {0, 72}, kPill);
  auto& back = pill.add<platform::UiImage>();
  back.fill = true;
  back.color = {0.18f, 0.2f, 0.25f, 0.92f};
  back.cornerRadius = 32;
  back.raycastTarget = false;
  platform::SceneObject& label = platform::createUiObject("Text", &pill);
  label.get<platform::UiRect>()->stretch(8);
  auto& text = label.add<platform::UiText>();
  text.font = platform::interfaceFont();
  text.fontSize = kFontSize;
  pill.add<CardFitter>().wide = {{kPill, {}, 0, kFontSize, {}}};
  text.color = {1, 1, 1, 1};
  root.add<Notice>();
  return root;
}

}  // namespace

void Notice::show(const std::string& text, float seconds) {
  platform::SceneObject* root = platform::findObject(kObjectName);
  if (!root || root->destroyed()) root = &build();
  root->getInChildren<platform::UiText>()->text = text;
  Notice* notice = root->get<Notice>();
  notice->stopRoutine(kHideRoutine);
  notice->startRoutine(kHideRoutine, notice->hideLater(seconds));
}

void Notice::hide() {
  if (platform::SceneObject* root = platform::findObject(kObjectName)) root->destroy();
}

platform::Routine Notice::hideLater(float seconds) {
  co_await platform::wait(seconds);
  object().destroy();
}
