// The advertising ids, kept in this one place. The desktop build shows house adverts, so its
// application and interstitial ids name our own house placements; a phone build puts the game's
// production ids here. The banner id is the advertising network's published test banner unit:
// no banner is ever shown.
#pragma once

namespace ad_settings {

inline constexpr const char* kAppId = "velmora.house";
inline constexpr const char* kBannerId = "ca-app-pub-3940256099942544/6300978111";
inline constexpr const char* kInterstitialId = "velmora.house.interstitial";

}  // namespace ad_settings
