/*
 * Remembers the pixel size each text was fitted to, in a hash map. A lookup hashes and compares
 * the caller's views directly, so only keeping a new fit copies the strings.
 */
#include "text_fits.h"

namespace platform {

// The copied views still point at the caller's strings, so both are turned to the key's own, which
// live as long as it does.
TextFits::Key::Key(const TextFitView& v) : text(v.text), face(v.face), rest(v) {
  rest.text = text;
  rest.face = face;
}

std::size_t TextFits::Hash::operator()(const TextFitView& v) const {
  std::size_t h = std::hash<std::string_view>{}(v.text);
  const std::size_t parts[] = {std::hash<std::string_view>{}(v.face), static_cast<std::size_t>(v.faceIndex),
                               static_cast<std::size_t>(v.basePixels), static_cast<std::size_t>(v.bold) * 2 + v.wrap,
                               std::hash<float>{}(v.boxWidth), std::hash<float>{}(v.boxHeight),
                               std::hash<float>{}(v.scale)};
  for (const std::size_t part : parts) h ^= part + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

bool TextFits::Equal::same(const TextFitView& a, const TextFitView& b) {
  return a.basePixels == b.basePixels && a.boxWidth == b.boxWidth && a.boxHeight == b.boxHeight &&
         a.scale == b.scale && a.faceIndex == b.faceIndex && a.bold == b.bold && a.wrap == b.wrap &&
         a.text == b.text && a.face == b.face;
}

std::optional<int> TextFits::find(const TextFitView& fit) const {
  const auto found = fits_.find(fit);
  if (found == fits_.end()) return std::nullopt;
  return found->second;
}

void TextFits::keep(const TextFitView& fit, int pixels) {
  // Clearing before the insert holds the map to 2048 entries. A fit already there keeps its old
  // size, since emplace does not overwrite.
  if (fits_.size() >= kMaxTextFits) fits_.clear();
  fits_.emplace(Key(fit), pixels);
}

}  // namespace platform
