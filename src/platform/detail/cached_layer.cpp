#include "cached_layer.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr int kSettleFrames = 3;

size_t commonStart(const DrawCommands& a, const DrawCommands& b) {
  return static_cast<size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
}

void clear(SDL_Renderer* renderer, SDL_Color paper) {
  SDL_SetRenderDrawColor(renderer, paper.r, paper.g, paper.b, paper.a);
  SDL_RenderClear(renderer);
}

bool samePaper(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

CachedLayer::~CachedLayer() { release(); }

CachedLayer& CachedLayer::operator=(CachedLayer&& other) noexcept {
  if (this == &other) return *this;
  release();
  target_ = std::exchange(other.target_, nullptr);
  width_ = other.width_;
  height_ = other.height_;
  paper_ = other.paper_;
  kept_ = std::move(other.kept_);
  previous_ = std::move(other.previous_);
  settled_ = other.settled_;
  redraws_ = other.redraws_;
  return *this;
}

void CachedLayer::release() {
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  kept_.clear();
  previous_.clear();
}

bool CachedLayer::holdsStartOf(const DrawCommands& commands, int w, int h, SDL_Color paper) const {
  return target_ && width_ == w && height_ == h && samePaper(paper_, paper) && kept_.size() <= commands.size() &&
         std::equal(kept_.begin(), kept_.end(), commands.begin());
}

void CachedLayer::redraw(SDL_Renderer* renderer, SDL_Color paper, const DrawCommands& commands, size_t count) {
  kept_.assign(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(count));
  if (count == 0) return;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  if (!target_ || width_ != w || height_ != h) {
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    width_ = w;
    height_ = h;
    if (target_) SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  }
  if (!target_ || SDL_SetRenderTarget(renderer, target_) != 0) {
    kept_.clear();  // no target textures: every frame is drawn whole
    return;
  }
  paper_ = paper;
  clear(renderer, paper);
  issue(renderer, kept_.data(), kept_.data() + kept_.size());
  SDL_SetRenderTarget(renderer, nullptr);
  ++redraws_;
}

void CachedLayer::draw(SDL_Renderer* renderer, SDL_Color paper, DrawCommands commands) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  const size_t still = commonStart(commands, previous_);  // unchanged since the last frame
  // What has just stopped (a dragged tile the pointer rests on) may move again at once: the layer
  // takes in more only once it stayed for a few frames.
  settled_ = still > kept_.size() ? settled_ + 1 : 0;
  if (!holdsStartOf(commands, w, h, paper) || settled_ >= kSettleFrames) {
    redraw(renderer, paper, commands, still);
    settled_ = 0;
  }
  if (kept_.empty()) clear(renderer, paper);
  else SDL_RenderCopy(renderer, target_, nullptr, nullptr);
  issue(renderer, commands.data() + kept_.size(), commands.data() + commands.size());
  previous_ = std::move(commands);
}

}  // namespace platform
