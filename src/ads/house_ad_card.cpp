/*
 * Builds the advert as one canvas object that owns the card, its widgets and the store links, so
 * destroying that object ends them all. The widgets are made without positions or sizes; layOut()
 * supplies both from houseAdLayout() and runs again through the window follower. The close button
 * and the back key both end in close(), which hands control back through the stored callback.
 */
#include "ads/house_ad_card.h"

#include <string>
#include <utility>

#include "ads/house_ad_layout.h"
#include "game/sprite_lookup.h"
#include "i18n/language_manager.h"
#include "kit/scene_kit.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "screens/more_apps.h"
#include "screens/window_shape_follower.h"

namespace {

constexpr int kAboveEverything = 1000;

// The title only goes into object names; the cover is a sprite name on the "ads" sheet.
struct SiblingGame {
  const char* title;
  const char* cover;
  void (MoreApps::*openPage)();
};

// The count must match frames_, covers_ and the layout's coverPositions, which share its index.
// The order here runs left to right in a row and top to bottom in a column.
constexpr std::array<SiblingGame, 3> kSiblings = {{
    {"Orrinfell", "cover_orrinfell", &MoreApps::GoToOrrinfellPage},
    {"Sablewick", "cover_sablewick", &MoreApps::GoToSablewickPage},
    {"Cardelune", "cover_cardelune", &MoreApps::GoToCardelunePage},
}};

const platform::Sprite* adSprite(const std::string& name) { return sprite_lookup::named(name, "ads"); }

// A cover opens its game's page and leaves the advert up; only the close button or the back
// key end it. The covers carry the games' names in their art.
platform::SceneObject& addCover(platform::SceneObject& card, MoreApps& links, const SiblingGame& game) {
  platform::UiImage& cover =
      kit::image(card, std::string("Cover_") + game.title, adSprite(game.cover), kit::anchor::kCenter, {}, {});
  cover.preserveAspect = true;
  kit::clickable(cover.object(), [&links, open = game.openPage] { (links.*open)(); });
  return cover.object();
}

platform::SceneObject& addFrame(platform::SceneObject& card, const SiblingGame& game) {
  platform::UiImage& frame =
      kit::image(card, std::string("Frame_") + game.title, adSprite("ad_frame"), kit::anchor::kCenter, {}, {});
  frame.type = platform::UiImage::Type::Sliced;
  return frame.object();
}

}  // namespace

bool HouseAdCard::artAvailable() {
  // One missing sprite refuses the whole advert, because show() does not check the art again.
  if (!adSprite("ad_frame")) return false;
  for (const SiblingGame& game : kSiblings) {
    if (!adSprite(game.cover)) return false;
  }
  return true;
}

HouseAdCard& HouseAdCard::show(std::function<void()> onClosed) {
  platform::SceneObject& root = kit::canvas(kObjectName, kAboveEverything);
  // Like a network's advert it covers the app until closed, whatever the game does below it.
  root.keepAcrossScenes();
  HouseAdCard& ad = root.add<HouseAdCard>();
  ad.onClosed_ = std::move(onClosed);
  MoreApps& links = root.add<MoreApps>();

  kit::dimLayer(root, "Dim");
  ad.card_ = &kit::card(root, "Card", kit::anchor::kCenter, {}, {});
  const std::string heading =
      LanguageManager::Instance().getStringByEnumValue(LanguageManager::GameLanguageString::more_apps);
  ad.heading_ = &kit::label(*ad.card_, "Heading", heading, 40, kit::anchor::kCenter, {}, {}).object();
  // Each frame before its cover, so the cover lies on its mat.
  for (size_t i = 0; i < kSiblings.size(); ++i) {
    ad.frames_[i] = &addFrame(*ad.card_, kSiblings[i]);
    ad.covers_[i] = &addCover(*ad.card_, links, kSiblings[i]);
  }
  ad.closeButton_ = &kit::iconButton(*ad.card_, kCloseButtonName, kit::sprite("close", "icons"),
                                     kit::anchor::kCenter, {}, 0, [&ad] { ad.close(); })
                         .object();
  // Comes after the parts are built, since layOut() dereferences the pointers stored above.
  root.add<WindowShapeFollower>().follow([&ad] { ad.layOut(); });
  return ad;
}

void HouseAdCard::layOut() {
  const float scale = platform::uiScale();
  const platform::Vec2 window = platform::windowPoints();
  // The layout works in reference units, so window points are divided by the scale: 640 points at
  // scale 0.5 are 1280 units. The scale goes along for the touch minimum, where 48 points become
  // 96 units, above the usual 64.
  const HouseAdLayout l = houseAdLayout({window.x / scale, window.y / scale}, scale);
  card_->get<platform::UiRect>()->size = l.cardSize;
  kit::place(*heading_, l.headingPosition, l.headingSize);
  heading_->get<platform::UiText>()->fontSize = l.headingFont;
  for (size_t i = 0; i < covers_.size(); ++i) {
    kit::place(*frames_[i], l.coverPositions[i], l.frameSize);
    kit::place(*covers_[i], l.coverPositions[i], l.coverSize);
  }
  kit::placeIconButton(*closeButton_, l.closePosition, l.closeSide);
}

void HouseAdCard::update() {
  if (platform::keyReleased(platform::Key::Back)) close();
}

void HouseAdCard::close() {
  // The button and the back key may both fire; the second call must not destroy again.
  if (object().destroyed()) return;
  object().destroy();
  // The callback is moved out before it runs, so a nested close() finds nothing left to call.
  if (auto closed = std::exchange(onClosed_, nullptr)) closed();
}
