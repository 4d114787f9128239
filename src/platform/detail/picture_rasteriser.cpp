#include "picture_rasteriser.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// A board's pictures at 4K take tens of milliseconds one after another: a few threads draw them
// within a frame or two, leaving a core to the game and the display.
unsigned workerCount() { return std::clamp(std::thread::hardware_concurrency(), 2u, 4u) - 1; }

}  // namespace

SDL_Surface* rasteriseSprite(const Sprite& sprite, int w, int h) {
  SDL_RWops* rw = SDL_RWFromFile(sprite.svgPath.c_str(), "rb");
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return surface;
}

PictureJob::~PictureJob() {
  if (surface) SDL_FreeSurface(surface);
}

SDL_Surface* PictureJob::takeSurface() { return std::exchange(surface, nullptr); }

PictureRasteriser::PictureRasteriser(std::function<void()> onDone) : onDone_(std::move(onDone)) {}

PictureRasteriser::~PictureRasteriser() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

std::shared_ptr<PictureJob> PictureRasteriser::rasterise(const Sprite& sprite, int w, int h) {
  auto job = std::make_shared<PictureJob>(sprite, w, h);
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(job);
    if (workers_.empty()) {
      for (unsigned i = 0; i < workerCount(); ++i) {
        workers_.emplace_back([this] {
          work();
          SDL_TLSCleanup();  // SDL keeps an error message per thread, and this thread is not SDL's
        });
      }
    }
  }
  wake_.notify_one();
  return job;
}

void PictureRasteriser::awaitAll() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

void PictureRasteriser::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::shared_ptr<PictureJob> job = std::move(queue_.front());
    queue_.pop_front();
    ++busy_;
    lock.unlock();
    job->surface = rasteriseSprite(job->sprite, job->w, job->h);
    if (job->surface) job->looks = looksOf(job->surface, job->sprite.slice ? &job->sprite : nullptr);
    job->done.store(true, std::memory_order_release);
    arrived_.store(true);
    if (onDone_) onDone_();
    lock.lock();
    --busy_;
    idle_.notify_all();
  }
}

}  // namespace platform
