// The texture cache's tables (a member of the engine's state): the textures by what they are
// made from, the opened font faces, and the frame count the idle textures are measured by.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "picture_rasteriser.h"
#include "texture_cache.h"

struct _TTF_Font;  // SDL_ttf's TTF_Font

namespace platform {

// A texture, or while its picture is rasterised aside (`job`), a stand-in: a picture of the same
// sprite at another size stretched to this one, replaced by the exact one in the first frame after
// the one that asked for it that finds it done.
struct CachedEntry {
  CachedTexture tex;
  std::uint64_t lastUsed = 0;
  std::shared_ptr<PictureJob> job;
  std::uint64_t askedFrame = 0;  // the frame that asked for `job`: it draws the stand-in throughout
};

// What a texture is made from: looked up many times a frame, so found by a view of its parts
// without building a string each time.
enum class TextureMade : std::uint8_t { Sprite, RoundedRect, Text };
struct TextureKeyView {
  TextureMade made;
  std::string_view source;  // the SVG file, or the text
  std::string_view face;    // the font face file of a text
  int a = 0, b = 0, c = 0;  // width and height (and corner radius); pixel size, wrap width, alignment
  std::uint32_t d = 0;      // a text's colour, as 0xRRGGBBAA
};
struct TextureKey {
  TextureMade made;
  std::string source, face;
  int a, b, c;
  std::uint32_t d;
  explicit TextureKey(const TextureKeyView& v)
      : made(v.made), source(v.source), face(v.face), a(v.a), b(v.b), c(v.c), d(v.d) {}
  TextureKeyView view() const { return {made, source, face, a, b, c, d}; }
};
struct TextureKeyHash {
  using is_transparent = void;
  std::size_t operator()(const TextureKeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.source);
    for (std::size_t part : {std::hash<std::string_view>{}(k.face), static_cast<std::size_t>(k.made),
                             static_cast<std::size_t>(k.a), static_cast<std::size_t>(k.b), static_cast<std::size_t>(k.c),
                             static_cast<std::size_t>(k.d)}) {
      h ^= part + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    return h;
  }
  std::size_t operator()(const TextureKey& k) const { return (*this)(k.view()); }
};
struct TextureKeyEqual {
  using is_transparent = void;
  static bool same(const TextureKeyView& x, const TextureKeyView& y) {
    return x.made == y.made && x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.source == y.source &&
           x.face == y.face;
  }
  bool operator()(const TextureKey& x, const TextureKey& y) const { return same(x.view(), y.view()); }
  bool operator()(const TextureKeyView& x, const TextureKey& y) const { return same(x, y.view()); }
  bool operator()(const TextureKey& x, const TextureKeyView& y) const { return same(x.view(), y); }
};

struct CachedFont {
  _TTF_Font* font = nullptr;
  std::uint64_t lastUsed = 0;
};

struct TextureCaches {
  std::unordered_map<TextureKey, CachedEntry, TextureKeyHash, TextureKeyEqual> textures;
  std::map<std::string, CachedFont> fonts;  // opened faces by file and size
  std::uint64_t frame = 0;
  std::uint64_t made = 0;  // textures made so far
  int outputWidth = 0, outputHeight = 0;  // the render output the last frame was drawn at
  std::unique_ptr<PictureRasteriser> rasteriser;  // made with the first picture drawn aside
};

}  // namespace platform
