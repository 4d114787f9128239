#include "screens/notice.h"

#include <algorithm>

#include "platform/font.h"
#include "platform/ui.h"
#include "screens/card_fit.h"

namespace {

const char* const kObjectName = "Notice";
const char* const kHideRoutine = "hideNoticeLater";
// The pill and its text in design units; CardFitter keeps the text readable at any window size.
constexpr platform::Vec2 kPill{420, 64};
constexpr float kPillCentre = 72;  // above the window's bottom edge, for the one-line pill
constexpr float kLongPillWidth = 560;  // for a message of more than one line
constexpr float kTextInset = 8;
constexpr float kFontSize = 26;

// The pill's arrangement for its text: one line in kPill, more in a wider pill as tall as the lines
// at the scale the window gives it, its bottom edge where the one-line pill's is.
card_fit::Arrangement arrangementFor(platform::SceneObject& pill, platform::UiText& text) {
  const auto linesAt = [&text](float width, float pixelsPerUnit) {
    return platform::textBlockSize(text, (width - 2 * kTextInset) * pixelsPerUnit, pixelsPerUnit).y / pixelsPerUnit;
  };
  const bool oneLine = linesAt(kPill.x, 1) <= kPill.y - 2 * kTextInset;
  const float width = oneLine ? kPill.x : kLongPillWidth;
  const auto heightAt = [oneLine, width, linesAt](float pixelsPerUnit) {
    return oneLine ? kPill.y : std::max(kPill.y, linesAt(width, pixelsPerUnit) + 4 * kTextInset);
  };
  auto* rect = pill.get<platform::UiRect>();
  return {{width, heightAt(1)}, {}, 0, kFontSize, [rect, heightAt](float pixelsPerUnit) {
            rect->size.y = heightAt(pixelsPerUnit);
            rect->position.y = kPillCentre + (rect->size.y - kPill.y) / 2 * pixelsPerUnit / platform::uiScale();
          }};
}

platform::SceneObject& build() {
  platform::SceneObject& root = platform::createUiObject(kObjectName, nullptr, 1000);
  root.get<platform::UiRect>()->stretch(0);
  platform::SceneObject& pill = platform::createUiObject("Pill", &root);
  pill.get<platform::UiRect>()->place({0.5f, 0}, {0, kPillCentre}, kPill);
  auto& back = pill.add<platform::UiImage>();
  back.fill = true;
  back.color = {0.18f, 0.2f, 0.25f, 0.92f};
  back.cornerRadius = 32;
  back.raycastTarget = false;
  platform::SceneObject& label = platform::createUiObject("Text", &pill);
  label.get<platform::UiRect>()->stretch(kTextInset);
  auto& text = label.add<platform::UiText>();
  text.font = platform::interfaceFont();
  text.fontSize = kFontSize;
  pill.add<CardFitter>();
  text.color = {1, 1, 1, 1};
  root.add<Notice>();
  root.keepAcrossScenes();
  return root;
}

}  // namespace

void Notice::show(const std::string& text, float seconds) {
  platform::SceneObject* root = platform::findObject(kObjectName);
  if (!root || root->destroyed()) root = &build();
  platform::UiText& shown = *root->getInChildren<platform::UiText>();
  shown.text = text;
  platform::SceneObject& pill = *root->findChild("Pill");
  CardFitter& fitter = *pill.get<CardFitter>();
  fitter.wide = {arrangementFor(pill, shown)};
  fitter.fit();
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
