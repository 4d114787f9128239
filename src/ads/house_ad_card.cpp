#include "ads/house_ad_card.h"

#include <array>
#include <string>
#include <utility>

#include "game/sprite_lookup.h"
#include "i18n/language_manager.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "kit/scene_kit.h"
#include "screens/more_apps.h"

namespace {

constexpr int kAboveEverything = 1000;
constexpr platform::Vec2 kCardSize{1080, 620};
constexpr platform::Vec2 kCoverSize{285, 380};
constexpr float kCoverSpacing = 330;
constexpr float kCloseSide = 64;

struct SiblingGame {
  const char* title;
  const char* cover;
  void (MoreApps::*openPage)();
};

constexpr std::array<SiblingGame, 3> kSiblings = {{
    {"Orrinfell", "cover_orrinfell", &MoreApps::GoToOrrinfellPage},
    {"Sablewick", "cover_sablewick", &MoreApps::GoToSablewickPage},
    {"Cardelune", "cover_cardelune", &MoreApps::GoToCardelunePage},
}};

const platform::Sprite* adSprite(const std::string& name) { return sprite_lookup::named(name, "ads"); }

// A cover opens its game's page and leaves the advert up; only the close button or the back
// key end it.
void addCover(platform::SceneObject& card, MoreApps& links, const SiblingGame& game, float x) {
  using kit::anchor::kCenter;
  constexpr float kCoverY = -40;
  platform::UiImage& frame = kit::image(card, std::string("Frame_") + game.title, adSprite("ad_frame"), kCenter,
                                           {x, kCoverY}, {kCoverSize.x + 24, kCoverSize.y + 24});
  frame.type = platform::UiImage::Type::Sliced;
  // The covers carry the games' names in their art.
  platform::UiImage& cover =
      kit::image(card, std::string("Cover_") + game.title, adSprite(game.cover), kCenter, {x, kCoverY}, kCoverSize);
  cover.preserveAspect = true;
  kit::clickable(cover.object(), [&links, open = game.openPage] { (links.*open)(); });
}

}  // namespace

bool HouseAdCard::artAvailable() {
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
  platform::SceneObject& card = kit::card(root, "Card", kit::anchor::kCenter, {}, kCardSize);
  const std::string heading =
      LanguageManager::Instance().getStringByEnumValue(LanguageManager::GameLanguageString::more_apps);
  kit::label(card, "Heading", heading, 40, kit::anchor::kTop, {0, -56}, {kCardSize.x - 200, 64});
  for (size_t i = 0; i < kSiblings.size(); ++i) {
    addCover(card, links, kSiblings[i], (static_cast<float>(i) - 1) * kCoverSpacing);
  }
  kit::iconButton(card, kCloseButtonName, kit::sprite("close", "icons"), kit::anchor::kTopRight,
                     {-48, -48}, kCloseSide, [&ad] { ad.close(); });
  return ad;
}

void HouseAdCard::update() {
  if (platform::keyReleased(platform::Key::Back)) close();
}

void HouseAdCard::close() {
  if (object().destroyed()) return;
  object().destroy();
  if (auto closed = std::exchange(onClosed_, nullptr)) closed();
}
