#include "texture_cache.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/log.h"

#include "engine_state.h"
#include "frame_pass.h"
#include "text_wrap.h"
#include "texture_caches.h"

namespace platform {
namespace {

// Entries not drawn for this many frames go once the cache holds more than kKeep.
constexpr std::uint64_t kIdleFrames = 120;
constexpr size_t kKeep = 192;

TextureCaches& caches() { return engineState().textures; }

// A texture of `surface` (freed), whose pixels look as `looks` says.
CachedTexture textureOf(SDL_Surface* surface, const SurfaceLooks& looks) {
  CachedTexture t;
  if (!surface) return t;
  t.texture = SDL_CreateTextureFromSurface(engineState().renderer, surface);
  t.width = surface->w;
  t.height = surface->h;
  t.id = ++caches().made;
  t.opaque = looks.opaque;
  std::copy(&looks.pieces[0][0], &looks.pieces[0][0] + 9, &t.pieces[0][0]);
  SDL_FreeSurface(surface);
  if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  return t;
}

CachedTexture fromSurface(SDL_Surface* surface, const Sprite* sliced = nullptr) {
  return surface ? textureOf(surface, looksOf(surface, sliced)) : CachedTexture{};
}

void logUndrawable(const Sprite& sprite) {
  logOnce("svg:" + sprite.svgPath, "cannot draw sprite " + sprite.name + " (" + sprite.svgPath + ")");
}

// An entry whose picture rasterised aside is done takes it in place of its stand-in, from the
// frame after the one that asked for it (a frame draws all of a sprite's copies alike).
void settle(CachedEntry& e) {
  if (!e.job || e.askedFrame == caches().frame || !e.job->done.load(std::memory_order_acquire)) return;
  SDL_Surface* surface = e.job->takeSurface();
  if (!surface) logUndrawable(e.job->sprite);
  if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
  e.tex = textureOf(surface, e.job->looks);
  e.job.reset();
}

CachedTexture use(CachedEntry& e) {
  settle(e);
  e.lastUsed = caches().frame;
  return e.tex;
}

CachedEntry entryOf(CachedTexture tex) {
  CachedEntry e;
  e.tex = tex;
  return e;
}

template <class Make>
CachedTexture cached(const TextureKeyView& key, Make make) {
  TextureCaches& c = caches();
  auto it = c.textures.find(key);
  if (it == c.textures.end()) it = c.textures.emplace(TextureKey(key), entryOf(make())).first;
  return use(it->second);
}

#ifndef __EMSCRIPTEN__  // the browser build has no threads, so no picture is drawn aside
// Whether the frame being drawn is the first at a new render output size.
bool atNewOutputSize() {
  const TextureCaches& c = caches();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(engineState().renderer, &w, &h);
  return c.outputWidth > 0 && (w != c.outputWidth || h != c.outputHeight);
}

// The sprite's own picture of another size nearest to w x h (not a stand-in).
const CachedEntry* nearestPicture(const Sprite& sprite, int w, int h) {
  const CachedEntry* best = nullptr;
  std::int64_t bestDistance = 0;
  for (auto& [key, e] : caches().textures) {
    if (key.made != TextureMade::Sprite || e.job || !e.tex.texture || key.source != sprite.svgPath) continue;
    const std::int64_t distance = std::abs(static_cast<std::int64_t>(key.a) * key.b - static_cast<std::int64_t>(w) * h);
    if (!best || distance < bestDistance) {
      best = &e;
      bestDistance = distance;
    }
  }
  return best;
}

// `from` stretched to w x h (nearest pixels, one copy that blends nothing: drawn scaled many
// times over, a texture costs far more), with its looks.
CachedTexture stretched(const CachedTexture& from, int w, int h) {
  SDL_Renderer* renderer = engineState().renderer;
  Uint32 format = 0;
  CachedTexture t = from;
  t.texture = nullptr;
  if (SDL_QueryTexture(from.texture, &format, nullptr, nullptr, nullptr) != 0) return t;
  SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
  t.texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t.texture || SDL_SetRenderTarget(renderer, t.texture) != 0) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    t.texture = nullptr;
    return t;
  }
  SDL_SetTextureBlendMode(from.texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, from.texture, nullptr, nullptr);
  SDL_SetTextureBlendMode(from.texture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer, previousTarget);
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  t.width = w;
  t.height = h;
  t.id = ++caches().made;
  return t;
}

#endif

// A sprite first drawn at `key`'s size in the first frame at a new output size, while a picture
// of it at another size is at hand: that picture stretched stands in while the new one is
// rasterised aside.
std::optional<CachedTexture> drawnAside(const TextureKeyView& key, const Sprite& sprite) {
#ifdef __EMSCRIPTEN__
  (void)key;
  (void)sprite;
  return std::nullopt;  // the browser build has no threads
#else
  TextureCaches& c = caches();
  if (c.textures.find(key) != c.textures.end() || !atNewOutputSize()) return std::nullopt;
  const CachedEntry* nearest = nearestPicture(sprite, key.a, key.b);
  if (!nearest) return std::nullopt;
  CachedEntry standIn = entryOf(stretched(nearest->tex, key.a, key.b));
  if (!standIn.tex.texture) return std::nullopt;
  if (!c.rasteriser) c.rasteriser = std::make_unique<PictureRasteriser>(wakeFrameLoop);
  standIn.job = c.rasteriser->rasterise(sprite, key.a, key.b);
  standIn.askedFrame = c.frame;
  return use(c.textures.emplace(TextureKey(key), std::move(standIn)).first->second);
#endif
}

int clampSize(int v, int largest) { return std::clamp(v, 1, std::max(largest, 1)); }

// The stream reads straight from `svg` without copying it, so it is closed here, while the string
// still lives.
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

// Scales every pixel's alpha of `s` (ARGB8888) by `alpha`.
void fadeBy(SDL_Surface* s, Uint8 alpha) {
  if (alpha == 255 || SDL_LockSurface(s) != 0) return;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const Uint32 a = (row[x] >> 24) * alpha / 255;
      row[x] = (row[x] & 0x00FFFFFFu) | (a << 24);
    }
  }
  SDL_UnlockSurface(s);
}

SDL_Surface* renderLines(TTF_Font* f, const std::vector<std::string>& lines, TextAlign align, SDL_Color color) {
  std::vector<SDL_Surface*> rendered;
  int width = 1;
  for (const std::string& line : lines) {
    SDL_Surface* s =
        line.empty() ? nullptr : TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{color.r, color.g, color.b, 255});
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
  if (out) fadeBy(out, color.a);
  return out;
}

// Frees the textures `drop` picks; returns how many.
template <class Pick>
size_t dropTextures(Pick drop) {
  TextureCaches& c = caches();
  size_t dropped = 0;
  for (auto it = c.textures.begin(); it != c.textures.end();) {
    CachedEntry& e = it->second;
    if (drop(e)) {
      if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);  // a picture still being drawn is not wanted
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

CachedTexture spriteTexture(const Sprite& sprite, int w, int h) {
  const TextureBound& largest = engineState().largestTexture;
  w = clampSize(w, largest.width);
  h = clampSize(h, largest.height);
  const TextureKeyView key{TextureMade::Sprite, sprite.svgPath, {}, w, h};
  if (std::optional<CachedTexture> aside = drawnAside(key, sprite)) return *aside;
  return cached(key, [&] {
    SDL_Surface* surface = rasteriseSprite(sprite, w, h);
    if (!surface) logUndrawable(sprite);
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
                          TextAlign align, SDL_Color color) {
  if (text.empty() || pixelSize <= 0) return {};
  pixelSize = std::min(pixelSize, 1024);
  const std::uint32_t rgba = static_cast<std::uint32_t>(color.r) << 24 | static_cast<std::uint32_t>(color.g) << 16 |
                             static_cast<std::uint32_t>(color.b) << 8 | color.a;
  return cached({TextureMade::Text, text, font.facePath(bold), pixelSize, wrapWidth, static_cast<int>(align), rgba}, [&] {
    TTF_Font* f = ttfFont(font, pixelSize, bold);
    if (!f) return CachedTexture{};
    auto lines = wrapText(text, wrapWidth, [&](std::string_view s) { return textWidth(f, s); });
    return fromSurface(renderLines(f, lines, align, color));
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

bool picturesArrived() {
  const TextureCaches& c = caches();
  return c.rasteriser && c.rasteriser->takeArrivals();
}

void awaitPicturesDrawnAside() {
  if (TextureCaches& c = caches(); c.rasteriser) c.rasteriser->awaitAll();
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
  c.rasteriser.reset();  // first: no picture is drawn for a cache that is going
  for (auto& [key, e] : c.textures) {
    if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
  }
  for (auto& [key, f] : c.fonts) {
    if (f.font) TTF_CloseFont(f.font);
  }
  c = TextureCaches{};
}

}  // namespace platform
