#include "renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/ui.h"

#include "draw_list.h"
#include "engine_state.h"
#include "text_size.h"
#include "texture_cache.h"
#include "ui_layout.h"
#include "window_size.h"

namespace platform {
namespace {

// The frame's commands as they are drawn, with the clip of those to come.
struct Recorder {
  DrawCommands commands;
  bool clipped = false;
  SDL_Rect clip{};
};

// What the frame is drawn into: render output pixels.
struct View {
  SDL_Renderer* renderer = nullptr;
  Recorder* out = nullptr;
  float outW = 0, outH = 0;
  float ratio = 1;        // output pixels per window pixel
  float pixelsPerUnit = 0;  // output pixels per world unit
  float worldWidth = 0;
  float uiScale = 1;      // window pixels per reference unit
};

struct Borders {
  float left = 0, top = 0, right = 0, bottom = 0;
};

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

int rounded(float v) { return std::max(1, static_cast<int>(std::lround(std::fabs(v)))); }

// The pixels SDL covers for a copy `v` long: it truncates. A world sprite (a cell, a tile) made
// that size is copied pixel for pixel, not scaled (a copy scaled by less than a pixel costs
// several times more, and a partial redraw must take it whole). Interface pictures keep their
// rounded size: their art is laid out for it (a cover's rules on its edges).
int drawnPixels(float v) { return std::max(1, static_cast<int>(std::fabs(v))); }

SDL_Color sdlColor(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

constexpr Color kUntinted{1, 1, 1, 1};  // a texture drawn as its pixels are

// A copy of `t` (all of it when `src` is empty) tinted with `c`.
DrawCommand& copy(const View& v, const CachedTexture& t, Color c, const SDL_Rect& src, const SDL_FRect& dst) {
  DrawCommand d;
  d.texture = t.texture;
  d.textureId = t.id;
  d.src = src;
  d.dst = dst;
  d.color = sdlColor(c);
  d.blend = !t.opaque || d.color.a < 255;
  d.clipped = v.out->clipped;
  d.clip = v.out->clip;
  return v.out->commands.emplace_back(d);
}

void fill(const View& v, Color c, const SDL_FRect& dst) {
  DrawCommand d;
  d.dst = dst;
  d.color = sdlColor(c);
  d.blend = d.color.a < 255;  // an opaque colour fills without blending, to the same pixels
  d.clipped = v.out->clipped;
  d.clip = v.out->clip;
  v.out->commands.push_back(d);
}

Uint8 modulated(Uint8 v, Uint8 by) { return static_cast<Uint8>(v * by / 255); }  // as SDL tints

// One piece of a nine-slice: a filled rectangle where the piece is one opaque colour (a centre
// stretched over the window costs a fill, not a scaled copy), else a copy, blended only where
// the piece has transparent pixels.
void drawPiece(const View& v, const CachedTexture& t, const PieceLook& look, Color c, const SDL_Rect& s,
               const SDL_FRect& r) {
  const SDL_Color tint = sdlColor(c);
  if (look.uniform && look.opaque && tint.a == 255) {
    const SDL_Color k = look.color;
    fill(v, {modulated(k.r, tint.r) / 255.0f, modulated(k.g, tint.g) / 255.0f, modulated(k.b, tint.b) / 255.0f, 1}, r);
    return;
  }
  DrawCommand& d = copy(v, t, c, s, r);
  d.blend = !look.opaque || tint.a < 255;
  // Stretched only where it is alike, wherever SDL samples it the piece looks the same.
  d.clipExact = (static_cast<int>(r.w) == s.w || look.columnsAlike) && (static_cast<int>(r.h) == s.h || look.rowsAlike);
}

// Nine-slice: corners keep their size, edges stretch one way, the centre both ways.
void drawNine(const View& v, const CachedTexture& t, Color c, const SliceEdges& src, SDL_FRect dst, Borders d) {
  float fitX = d.left + d.right > dst.w && d.left + d.right > 0 ? dst.w / (d.left + d.right) : 1;
  float fitY = d.top + d.bottom > dst.h && d.top + d.bottom > 0 ? dst.h / (d.top + d.bottom) : 1;
  d = {d.left * fitX, d.top * fitY, d.right * fitX, d.bottom * fitY};
  // Whole pixels, so neighbouring pieces share their edges: fractional ones leave seams.
  float dx[4] = {std::round(dst.x), std::round(dst.x + d.left), std::round(dst.x + dst.w - d.right),
                 std::round(dst.x + dst.w)};
  float dy[4] = {std::round(dst.y), std::round(dst.y + d.top), std::round(dst.y + dst.h - d.bottom),
                 std::round(dst.y + dst.h)};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      SDL_Rect s{src.x[col], src.y[row], src.x[col + 1] - src.x[col], src.y[row + 1] - src.y[row]};
      SDL_FRect r{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      if (s.w > 0 && s.h > 0 && r.w > 0 && r.h > 0) drawPiece(v, t, t.pieces[row][col], c, s, r);
    }
  }
}

// A sliced sprite whose SVG pixels are `density` output pixels each before animation.
void drawSliced(const View& v, const Sprite& sp, float densityX, float densityY, SDL_FRect dst, float anim, Color c) {
  CachedTexture t = spriteTexture(sp, rounded(sp.pixelWidth * densityX), rounded(sp.pixelHeight * densityY));
  if (!t.texture) return;
  NineSlice n = *sp.slice;
  Borders d{n.left * densityX * anim, n.top * densityY * anim, n.right * densityX * anim, n.bottom * densityY * anim};
  drawNine(v, t, c, sliceEdges(sp, t.width, t.height), dst, d);
}

void drawWorldSprite(const View& v, const WorldItem& item) {
  const SpriteRenderer& r = *item.sprite;
  const Sprite& sp = *r.sprite;
  float cx = (item.position.x + v.worldWidth / 2) * v.pixelsPerUnit;
  float cy = (5.0f - item.position.y) * v.pixelsPerUnit;
  bool slicedMode = r.drawMode == SpriteRenderer::DrawMode::Sliced;
  Vec2 size = slicedMode ? r.size : Vec2{sp.width(), sp.height()};
  float w = std::fabs(size.x * item.scale.x) * v.pixelsPerUnit, h = std::fabs(size.y * item.scale.y) * v.pixelsPerUnit;
  SDL_FRect dst{cx - w * item.animation / 2, cy - h * item.animation / 2, w * item.animation, h * item.animation};
  if (sp.slice) {
    float density = v.pixelsPerUnit / kPixelsPerUnit;
    float sx = std::fabs(item.scale.x), sy = std::fabs(item.scale.y);
    // A scaled picture with borders stretches only between them: its corners never grow (a
    // board base stretched to 5 x 5 cells keeps round corners of its own radius) but shrink with it.
    if (!slicedMode) sx = sy = std::min({1.0f, sx, sy});
    drawSliced(v, sp, density * sx, density * sy, dst, item.animation, r.color);
    return;
  }
  CachedTexture t = spriteTexture(sp, drawnPixels(w), drawnPixels(h));
  if (!t.texture) return;
  int flip = (item.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (item.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  DrawCommand& d = copy(v, t, r.color, {}, dst);
  d.flip = static_cast<SDL_RendererFlip>(flip);
  // Unflipped at its own size, the rotating copy only copies the texture first: a plain copy
  // gives the same pixels without the temporary surface.
  d.copyEx = flip != 0 || static_cast<int>(dst.w) != t.width || static_cast<int>(dst.h) != t.height;
}

// Column and row of a nine-way anchor or alignment: 0 left/upper, 1 centre, 2 right/lower.
int columnOf(int nineWay) { return nineWay % 3; }
int rowOf(int nineWay) { return nineWay / 3; }
TextAlign alignOfColumn(int col) { return col == 0 ? TextAlign::Left : col == 1 ? TextAlign::Center : TextAlign::Right; }

void drawWorldLabel(const View& v, const WorldItem& item) {
  const TextLabel& l = *item.label;
  if (!l.font) return;
  float lineWorld = l.fontSize * l.characterSize / 10.0f * std::fabs(item.scale.y);
  int anchor = static_cast<int>(l.anchor);
  CachedTexture t = textTexture(l.text, *l.font, rounded(lineWorld * v.pixelsPerUnit), false, 0,
                                alignOfColumn(columnOf(anchor)), sdlColor(l.color));
  if (!t.texture) return;
  float w = t.width * item.animation, h = t.height * item.animation;
  float cx = (item.position.x + v.worldWidth / 2) * v.pixelsPerUnit;
  float cy = (5.0f - item.position.y) * v.pixelsPerUnit;
  SDL_FRect dst{cx - w * columnOf(anchor) / 2.0f, cy - h * rowOf(anchor) / 2.0f, w, h};
  copy(v, t, kUntinted, {}, dst);
}

SDL_FRect toOutput(const View& v, Rect r) { return {r.x * v.ratio, r.y * v.ratio, r.w * v.ratio, r.h * v.ratio}; }

Color buttonTint(const SceneObject& o, Color c) {
  const auto* b = o.get<UiButton>();
  if (!b || !b->enabled()) return c;
  if (!b->interactable) return {c.r, c.g, c.b, c.a * 0.5f};
  if (b->pressed) return {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, c.a};
  return c;
}

// Fits a w:h box inside `dst`, centred.
SDL_FRect fitted(SDL_FRect dst, float w, float h) {
  if (w <= 0 || h <= 0 || dst.w <= 0 || dst.h <= 0) return dst;
  float k = std::min(dst.w / w, dst.h / h);
  return {dst.x + (dst.w - w * k) / 2, dst.y + (dst.h - h * k) / 2, w * k, h * k};
}

void drawUiImage(const View& v, const SceneObject& o, const UiImage& img, const UiRect& r, SDL_FRect dst, float anim) {
  Color c = buttonTint(o, img.color);
  float density = v.uiScale * v.ratio;
  if (img.sprite) {
    const Sprite& sp = *img.sprite;
    if (img.type == UiImage::Type::Sliced && sp.slice) {
      drawSliced(v, sp, density * std::fabs(r.drawScale.x), density * std::fabs(r.drawScale.y), dst, anim, c);
      return;
    }
    if (img.preserveAspect) dst = fitted(dst, sp.pixelWidth, sp.pixelHeight);
    CachedTexture t = spriteTexture(sp, rounded(dst.w / anim), rounded(dst.h / anim));
    if (!t.texture) return;
    copy(v, t, c, {}, dst);
    return;
  }
  if (!img.fill) return;
  if (img.cornerRadius > 0) {
    int radius = rounded(img.cornerRadius * density * std::fabs(r.drawScale.x));
    CachedTexture t = roundedRectTexture(drawnPixels(dst.w / anim), drawnPixels(dst.h / anim), radius);
    if (!t.texture) return;
    copy(v, t, c, {}, dst);
    return;
  }
  fill(v, c, dst);
}

void drawUiText(const View& v, const UiText& txt, const UiRect& r, SDL_FRect dst, float anim) {
  if (!txt.font || txt.text.empty()) return;
  int align = static_cast<int>(txt.align);
  int wrap = txt.wrap ? rounded(dst.w / anim) : 0;
  int px = fittedTextPixels(txt, rounded(txt.fontSize * v.uiScale * v.ratio * std::fabs(r.drawScale.y)), dst.w / anim,
                            dst.h / anim);
  // The interface fades its texts: their alpha is a tint, so a fade makes no picture a frame.
  const Color opaque{txt.color.r, txt.color.g, txt.color.b, 1};
  CachedTexture t = textTexture(txt.text, *txt.font, px, txt.bold, wrap, alignOfColumn(columnOf(align)), sdlColor(opaque));
  if (!t.texture) return;
  float w = t.width * anim, h = t.height * anim;
  SDL_FRect box{dst.x + (dst.w - w) * columnOf(align) / 2.0f, dst.y + (dst.h - h) * rowOf(align) / 2.0f, w, h};
  copy(v, t, {1, 1, 1, txt.color.a}, {}, box);
}

void setClip(const View& v, const UiRect& r) {
  v.out->clipped = r.clipped;
  if (!r.clipped) return;
  SDL_FRect c = toOutput(v, r.clip);
  SDL_Rect clip{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                static_cast<int>(std::ceil(c.w)), static_cast<int>(std::ceil(c.h))};
  if (clip.w <= 0 || clip.h <= 0) clip = {-1, -1, 1, 1};  // nothing of it is visible
  v.out->clip = clip;
}

void drawUi(const View& v) {
  for (SceneObject* o : layoutUi()) {
    const auto* r = o->get<UiRect>();
    const auto* img = o->get<UiImage>();
    const auto* txt = o->get<UiText>();
    if ((!img || !img->enabled()) && (!txt || !txt->enabled())) continue;
    SDL_FRect dst = toOutput(v, r->screenRect());
    float staticW = std::fabs(r->canvasRect().w * v.uiScale * v.ratio * r->drawScale.x);
    float anim = staticW > 0 && dst.w > 0 ? dst.w / staticW : 1;
    setClip(v, *r);
    if (img && img->enabled()) drawUiImage(v, *o, *img, *r, dst, anim);
    if (txt && txt->enabled()) drawUiText(v, *txt, *r, dst, anim);
  }
}

View currentView(Recorder& out) {
  View v;
  v.renderer = engineState().renderer;
  v.out = &out;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(v.renderer, &w, &h);
  v.outW = static_cast<float>(w);
  v.outH = static_cast<float>(h);
  WindowSize ws = windowSizeInPoints();
  v.ratio = ws.width > 0 ? v.outW / ws.width : 1;
  v.pixelsPerUnit = v.outH / 10.0f;
  v.worldWidth = v.outH > 0 ? 10.0f * v.outW / v.outH : 0;
  v.uiScale = uiScale();
  return v;
}

}  // namespace

void drawFrame(FrameScope scope) {
  EngineState& s = engineState();
  if (!s.renderer) return;
  refreshWindowSize();
  Recorder out;
  View v = currentView(out);
  for (const WorldItem& item : collectWorldItems()) {
    if (item.sprite) drawWorldSprite(v, item);
    else drawWorldLabel(v, item);
  }
  drawUi(v);
  const SDL_Color paper = sdlColor(s.paper);
  if (scope == FrameScope::Changes) {
    s.damage.draw(v.renderer, paper, std::move(out.commands));
  } else {
    SDL_SetRenderDrawColor(v.renderer, paper.r, paper.g, paper.b, paper.a);
    SDL_RenderClear(v.renderer);
    issue(v.renderer, out.commands.data(), out.commands.data() + out.commands.size());
    // Drawn into the window, not into a target of the caller's.
    if (!SDL_GetRenderTarget(v.renderer)) {
      s.damage.drawnWhole(std::move(out.commands), paper, static_cast<int>(v.outW), static_cast<int>(v.outH));
    }
  }
  trimTextureCaches(static_cast<int>(v.outW), static_cast<int>(v.outH));
}

void presentFrame() {
  EngineState& s = engineState();
  if (s.renderer) s.damage.present(s.renderer, s.window);
}

void releaseRenderCaches() {
  engineState().damage.forget();
  releaseTextureCaches();
}

}  // namespace platform
