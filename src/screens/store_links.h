// The store pages the game links to, in one place.
#pragma once

namespace store_links {

// Plain text, unlike the constants under it, which are full addresses.
inline constexpr const char* kProductName = "Velmora";
// The plus stands for a space, as in any query string.
inline constexpr const char* kMakerPage = "https://play.google.com/store/apps/developer?id=Velmora+Games";
// The part after id= is the app's package name, where upper and lower case differ.
inline constexpr const char* kGamePage = "https://play.google.com/store/apps/details?id=io.velmora.Velmora";
inline constexpr const char* kOrrinfellPage = "https://play.google.com/store/apps/details?id=io.velmora.Orrinfell";
inline constexpr const char* kSablewickPage = "https://play.google.com/store/apps/details?id=io.velmora.Sablewick";
inline constexpr const char* kCardelunePage = "https://play.google.com/store/apps/details?id=io.velmora.Cardelune";

}  // namespace store_links
