// Sprites rasterised from their SVG files on worker threads, for a frame that should not wait for
// them: the first frame at a new window size draws the pictures it has at the old size, scaled,
// and the exact ones follow a frame or two later. The threads start with the first picture asked
// for and are joined when the rasteriser goes; pictures still queued then are not drawn.
#pragma once

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/assets.h"

#include "surface_looks.h"

namespace platform {

// The sprite's SVG file rasterised at w x h pixels; nullptr when it cannot be read or drawn.
// From any thread.
SDL_Surface* rasteriseSprite(const Sprite& sprite, int w, int h);

// One sprite asked for at one size, and once `done`, what came of it.
struct PictureJob {
  PictureJob(const Sprite& s, int width, int height) : sprite(s), w(width), h(height) {}
  PictureJob(const PictureJob&) = delete;
  PictureJob& operator=(const PictureJob&) = delete;
  ~PictureJob();
  // Takes the surface (nullptr: it could not be drawn); only once `done`.
  SDL_Surface* takeSurface();

  const Sprite sprite;
  const int w, h;
  std::atomic<bool> done{false};
  SDL_Surface* surface = nullptr;  // set before `done`
  SurfaceLooks looks;
};

class PictureRasteriser {
 public:
  // `onDone` is called on a worker thread after each picture (to wake the frame loop).
  explicit PictureRasteriser(std::function<void()> onDone);
  ~PictureRasteriser();
  PictureRasteriser(const PictureRasteriser&) = delete;
  PictureRasteriser& operator=(const PictureRasteriser&) = delete;

  // Queues `sprite` at w x h.
  std::shared_ptr<PictureJob> rasterise(const Sprite& sprite, int w, int h);
  // Whether a picture was finished since the last call.
  bool takeArrivals() { return arrived_.exchange(false); }
  // Waits until every picture queued so far is done.
  void awaitAll();

 private:
  void work();

  std::function<void()> onDone_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::shared_ptr<PictureJob>> queue_;
  int busy_ = 0;  // pictures being drawn
  bool stopping_ = false;
  std::atomic<bool> arrived_{false};
  std::vector<std::thread> workers_;
};

}  // namespace platform
