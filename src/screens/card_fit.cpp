/*
 * Turns the window's size into one scale for a card, and picks the arrangement to use it with.
 * Three scales compete: the play layout's, the one the smallest button and text need, and the
 * largest that fits inside the margins, which wins over both. CardFitter runs this when enabled
 * and again when the window shape version changes, then writes the size, scale and places to the
 * card's objects.
 */
#include "screens/card_fit.h"

#include <algorithm>
#include <sstream>

#include "platform/engine.h"
#include "platform/ui.h"
#include "rules/play_layout.h"

namespace card_fit {
namespace {

// The play layout's design windows: 1280 x 720, or 720 x 1280 standing upright.
float designScale(platform::Vec2 window) {
  return window.y > window.x ? std::min(window.x / 720, window.y / 1280) : std::min(window.x / 1280, window.y / 720);
}

float fitScale(platform::Vec2 window, const Arrangement& a) {
  return std::min((window.x - 2 * kWindowMargin) / a.size.x, (window.y - 2 * kWindowMargin) / a.size.y);
}

// What a button must be seen at: kMinTarget, less on the narrowest phones (320 wide).
float leastTarget(platform::Vec2 window) {
  return window.x < play_layout::kNarrowPhone ? play_layout::kNarrowTarget : kMinTarget;
}

// A picture covers 0.86 of its button's box, so a 48 pixel target needs a 55.8 pixel box: a side
// of 80 units asks for a scale of about 0.70. A zero size drops its demand.
float neededScale(platform::Vec2 window, const Arrangement& a) {
  const float target = a.smallestTarget > 0 ? leastTarget(window) / kFaceShare / a.smallestTarget : 0;
  const float text = a.smallestText > 0 ? kMinTextSize / a.smallestText : 0;
  return std::max(target, text);
}

// An empty path gives the card itself; a missing step ends the walk with nullptr, and put then
// skips that place.
platform::SceneObject* partAt(platform::SceneObject& card, const std::string& path) {
  platform::SceneObject* at = &card;
  std::istringstream steps(path);
  for (std::string step; at && std::getline(steps, step, '/');) at = at->findChild(step);
  return at;
}

void put(platform::SceneObject& card, const Place& place) {
  platform::SceneObject* part = partAt(card, place.path);
  auto* rect = part ? part->get<platform::UiRect>() : nullptr;
  if (!rect) return;
  rect->place(place.at, place.position, place.size);
  part->setScale({place.scale, place.scale, 1});
  if (auto* text = place.fontSize > 0 ? part->get<platform::UiText>() : nullptr) text->fontSize = place.fontSize;
}

}  // namespace

// With a 400 x 600 card, no buttons and text of 20 in a 360 x 640 window, the design scale is 0.5,
// the text needs 0.7 and 0.82 fits, so the result is 0.7.
float pixelsPerUnit(platform::Vec2 window, const Arrangement& a) {
  return std::min(fitScale(window, a), std::max(designScale(window), neededScale(window, a)));
}

bool keepsMinimums(platform::Vec2 window, const Arrangement& a) {
  return pixelsPerUnit(window, a) >= neededScale(window, a);
}

std::size_t choose(platform::Vec2 window, const std::vector<Arrangement>& candidates) {
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (keepsMinimums(window, candidates[i])) return i;
  }
  return candidates.empty() ? 0 : candidates.size() - 1;
}

}  // namespace card_fit

void CardFitter::onEnable() { fit(); }

void CardFitter::update() {
  if (!mFitted || platform::windowShapeVersion() != mFittedShape) fit();
}

void CardFitter::fit() {
  const platform::Vec2 window = platform::windowPoints();
  const auto& candidates = window.y > window.x && !tall.empty() ? tall : wide;
  const float ui = platform::uiScale();
  auto* rect = object().get<platform::UiRect>();
  // Leaving here keeps mFitted false, so update tries again on the next frame.
  if (candidates.empty() || ui <= 0 || !rect) return;
  const card_fit::Arrangement& a = candidates[card_fit::choose(window, candidates)];
  rect->size = a.size;
  const float pixels = card_fit::pixelsPerUnit(window, a);
  // The canvas already multiplies by its own scale, so that is divided out: 0.7 pixels per unit on
  // a canvas at 0.5 gives 1.4.
  object().setScale({pixels / ui, pixels / ui, 1});
  for (const card_fit::Place& place : a.places) card_fit::put(object(), place);
  if (a.arrange) a.arrange(pixels);
  mFitted = true;
  mFittedShape = platform::windowShapeVersion();
}
