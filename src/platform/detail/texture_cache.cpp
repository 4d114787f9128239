#include "texture_cache.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

#include "engine_state.h"
#include "text_wrap.h"
#include "texture_caches.h"

namespace platform {
namespace {

// Entries not drawn for this many frames go once the cache holds more than kKeep.
constexpr std::uint64_t kIdleFrames = 120;
constexpr size_t kKeep = 192;

TextureCaches& caches() { return engineState().textures; }

Uint32 pixelAt(const SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
  Uint32 pixel = 0;  // 32-bit surfaces (SVG and text) in practice
  SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
  return pixel;
}

// The look of the pixels in `r` of a locked surface.
PieceLook lookOf(const SDL_Surface* surface, SDL_Rect r) {
  PieceLook look{true, true, true, true, {}};
  if (r.w <= 0 || r.h <= 0) return {};
  const Uint32 amask = surface->format->Amask, first = pixelAt(surface, r.x, r.y);
  for (int y = r.y; y < r.y + r.h && (look.opaque || look.rowsAlike || look.columnsAlike); ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      const Uint32 p = pixelAt(surface, x, y);
      look.opaque = look.opaque && (p & amask) == amask;
      look.uniform = look.uniform && p == first;
      look.rowsAlike = look.rowsAlike && p == pixelAt(surface, x, r.y);
      look.columnsAlike = look.columnsAlike && p == pixelAt(surface, r.x, y);
    }
  }
  SDL_GetRGBA(first, surface->format, &look.color.r, &look.color.g, &look.color.b, &look.color.a);
  return look;
}

// Whether every pixel of a locked surface has full alpha (a surface without alpha has).
bool opaqueOf(const SDL_Surface* surface) {
  if (surface->w <= 0 || surface->h <= 0) return false;
  const Uint32 amask = surface->format->Amask;
  if (amask == 0) return true;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if ((pixelAt(surface, x, y) & amask) != amask) return false;
    }
  }
  return true;
}

// The nine pieces' looks of a locked sliced sprite; between them they cover the surface, so it is
// opaque when every piece that holds a pixel is.
void lookAtPieces(const SDL_Surface* surface, const Sprite& sprite, CachedTexture& t) {
  const SliceEdges e = sliceEdges(sprite, surface->w, surface->h);
  t.opaque = surface->w > 0 && surface->h > 0;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const SDL_Rect r{e.x[col], e.y[row], e.x[col + 1] - e.x[col], e.y[row + 1] - e.y[row]};
      t.pieces[row][col] = lookOf(surface, r);
      if (r.w > 0 && r.h > 0) t.opaque = t.opaque && t.pieces[row][col].opaque;
    }
  }
}

CachedTexture fromSurface(SDL_Surface* surface, const Sprite* sliced = nullptr) {
  CachedTexture t;
  if (!surface) return t;
  t.texture = SDL_CreateTextureFromSurface(engineState().renderer, surface);
  t.width = surface->w;
  t.height = surface->h;
  t.id = ++caches().made;
  if (SDL_LockSurface(surface) == 0) {
    if (sliced) lookAtPieces(surface, *sliced, t);
    else t.opaque = opaqueOf(surface);
    SDL_UnlockSurface(surface);
  }
  SDL_FreeSurface(surface);
  if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  return t;
}

template <class Make>
CachedTexture cached(const TextureKeyView& key, Make make) {
  TextureCaches& c = caches();
  auto it = c.textures.find(key);
  if (it == c.textures.end()) it = c.textures.emplace(TextureKey(key), CachedEntry{make(), 0}).first;
  it->second.lastUsed = c.frame;
  return it->second.tex;
}

int clampSize(int v, int largest) { return std::clamp(v, 1, std::max(largest, 1)); }

SDL_Surface* rasteriseSvg(const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return surface;
}

// The face file itself, never a style on top: a bold text in a font without a bold face draws
// in the regular one.
TTF_Font* ttfFont(const Font& font, int px, bool bold) {
  const std::string& path = font.facePath(bold);
  std::string key = path + "#" + std::to_string(font.faceIndex()) + "@" + std::to_string(px);
  TextureCaches& c = caches();
  if (auto it = c.fonts.find(key); it != c.fonts.end()) {
    it->second.lastUsed = c.frame;
    return it->second.font;
  }
  TTF_Font* f = TTF_OpenFontIndex(path.c_str(), px, font.faceIndex());
  if (!f) logOnce("ttf:" + path, "cannot open font " + path + ": " + TTF_GetError());
  c.fonts[key] = {f, c.frame};
  return f;
}

int textWidth(TTF_Font* f, std::string_view s) {
  if (s.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(f, std::string(s).c_str(), &w, &h);
  return w;
}

SDL_Surface* renderLines(TTF_Font* f, const std::vector<std::string>& lines, TextAlign align) {
  std::vector<SDL_Surface*> rendered;
  int width = 1;
  for (const std::string& line : lines) {
    SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (s) width = std::max(width, s->w);
    rendered.push_back(s);
  }
  int skip = TTF_FontLineSkip(f);
  int height = std::max(1, skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(f));
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  for (size_t i = 0; i < rendered.size(); ++i) {
    SDL_Surface* s = rendered[i];
    if (!s) continue;
    int x = align == TextAlign::Left ? 0 : align == TextAlign::Center ? (width - s->w) / 2 : width - s->w;
    SDL_Rect dst{x, static_cast<int>(i) * skip, s->w, s->h};
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    if (out) SDL_BlitSurface(s, nullptr, out, &dst);
    SDL_FreeSurface(s);
  }
  return out;
}

// Frees the textures `drop` picks; returns how many.
template <class Pick>
size_t dropTextures(Pick drop) {
  TextureCaches& c = caches();
  size_t dropped = 0;
  for (auto it = c.textures.begin(); it != c.textures.end();) {
    if (drop(it->second)) {
      if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
      it = c.textures.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  return dropped;
}

size_t closeFontsUnusedSince(std::uint64_t frame) {
  TextureCaches& c = caches();
  size_t closed = 0;
  for (auto it = c.fonts.begin(); it != c.fonts.end();) {
    if (it->second.lastUsed < frame) {
      if (it->second.font) TTF_CloseFont(it->second.font);
      it = c.fonts.erase(it);
      ++closed;
    } else {
      ++it;
    }
  }
  return closed;
}

// The C library keeps freed memory for the process; what a larger window's textures took goes
// back to the system.
void giveBackFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

SliceEdges sliceEdges(const Sprite& sprite, int w, int h) {
  SliceEdges e;
  const NineSlice n = sprite.slice.value_or(NineSlice{});
  const float tx = w / sprite.pixelWidth, ty = h / sprite.pixelHeight;
  const float xs[4] = {0, n.left * tx, w - n.right * tx, static_cast<float>(w)};
  const float ys[4] = {0, n.top * ty, h - n.bottom * ty, static_cast<float>(h)};
  for (int i = 0; i < 4; ++i) {
    e.x[i] = static_cast<int>(std::lround(xs[i]));
    e.y[i] = static_cast<int>(std::lround(ys[i]));
  }
  return e;
}

CachedTexture spriteTexture(const Sprite& sprite, int w, int h) {
  const TextureBound& largest = engineState().largestTexture;
  w = clampSize(w, largest.width);
  h = clampSize(h, largest.height);
  return cached({TextureMade::Sprite, sprite.svgPath, {}, w, h}, [&] {
    SDL_RWops* rw = SDL_RWFromFile(sprite.svgPath.c_str(), "rb");
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) logOnce("svg:" + sprite.svgPath, "cannot draw sprite " + sprite.name + " (" + sprite.svgPath + ")");
    return fromSurface(surface, sprite.slice ? &sprite : nullptr);
  });
}

CachedTexture roundedRectTexture(int w, int h, int r) {
  const TextureBound& largest = engineState().largestTexture;
  w = clampSize(w, largest.width);
  h = clampSize(h, largest.height);
  r = std::clamp(r, 0, std::min(w, h) / 2);
  return cached({TextureMade::RoundedRect, {}, {}, w, h, r}, [&] {
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
                      std::to_string(h) + "'><rect width='" + std::to_string(w) + "' height='" + std::to_string(h) +
                      "' rx='" + std::to_string(r) + "' fill='#ffffff'/></svg>";
    return fromSurface(rasteriseSvg(svg, w, h));
  });
}

CachedTexture textTexture(const std::string& text, const Font& font, int pixelSize, bool bold, int wrapWidth,
                          TextAlign align) {
  if (text.empty() || pixelSize <= 0) return {};
  pixelSize = std::min(pixelSize, 1024);
  return cached({TextureMade::Text, text, font.facePath(bold), pixelSize, wrapWidth, static_cast<int>(align)}, [&] {
    TTF_Font* f = ttfFont(font, pixelSize, bold);
    if (!f) return CachedTexture{};
    auto lines = wrapText(text, wrapWidth, [&](std::string_view s) { return textWidth(f, s); });
    return fromSurface(renderLines(f, lines, align));
  });
}

TextBlock textBlock(const std::string& text, const Font& font, int pixelSize, bool bold, int wrapWidth) {
  if (text.empty() || pixelSize <= 0) return {};
  TTF_Font* f = ttfFont(font, std::min(pixelSize, 1024), bold);
  if (!f) return {};
  const auto width = [&](std::string_view s) { return textWidth(f, s); };
  const std::vector<std::string> lines = wrapText(text, wrapWidth, width);
  TextBlock block;
  block.lines = static_cast<int>(lines.size());

  for (const std::string& line : lines) block.width = std::max(block.width, width(line));
  block.height = std::max(1, TTF_FontLineSkip(f) * static_cast<int>(lines.size() - 1) + TTF_FontHeight(f));
  return block;
}

void trimTextureCaches(int outputWidth, int outputHeight) {
  TextureCaches& c = caches();
  if (outputWidth != c.outputWidth || outputHeight != c.outputHeight) {
    const bool smaller = static_cast<std::int64_t>(outputWidth) * outputHeight <
                         static_cast<std::int64_t>(c.outputWidth) * c.outputHeight;
    c.outputWidth = outputWidth;
    c.outputHeight = outputHeight;
    const std::uint64_t thisFrame = c.frame;
    const size_t freed = dropTextures([thisFrame](const CachedEntry& e) { return e.lastUsed != thisFrame; }) +
                         closeFontsUnusedSince(thisFrame);
    if (freed > 0 && smaller) giveBackFreedMemory();
  }
  ++c.frame;
  if (c.textures.size() <= kKeep) return;
  const std::uint64_t now = c.frame;
  dropTextures([now](const CachedEntry& e) { return now - e.lastUsed > kIdleFrames; });
}

TextureCacheFigures textureCacheFigures() {
  const TextureCaches& c = caches();
  TextureCacheFigures figures;
  figures.textures = c.textures.size();
  figures.fonts = c.fonts.size();
  for (const auto& [key, e] : c.textures) {
    figures.pixels += static_cast<std::int64_t>(e.tex.width) * e.tex.height;
    figures.largestSide = std::max({figures.largestSide, e.tex.width, e.tex.height});
  }
  return figures;
}

void releaseTextureCaches() {
  TextureCaches& c = caches();
  for (auto& [key, e] : c.textures) {
    if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
  }
  for (auto& [key, f] : c.fonts) {
    if (f.font) TTF_CloseFont(f.font);
  }
  c = TextureCaches{};
}

}  // namespace platform
