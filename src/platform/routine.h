// Timed routines: C++20 coroutines that wait in game seconds or for the next frame.
//
//   platform::Routine GameLogic::hideSolutionLater() {
//     co_await platform::wait(5.0f);
//     if (mIsSolutionShown) ShowSolution(false);
//   }
//   startRoutine("hideSolutionLater", hideSolutionLater());
//
// A started routine runs at once up to its first wait; the frame loop resumes it in the first
// frame after the wait whose game time has reached the wake time. Every wait lasts at least
// until the next frame. Routines belong to a behaviour (see Behaviour::startRoutine).
#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "platform/core/clock.h"
#include "platform/coroutine.h"

namespace platform {

class Routine {
 public:
  struct promise_type {
    float wakeAt = 0;
    std::uint64_t wakeFrame = 0;

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  // True when its wait is over at this game time and frame.
  bool ready(float now, std::uint64_t frame) const {
    return !done() && frame >= handle_.promise().wakeFrame && now >= handle_.promise().wakeAt;
  }
  // The game time it waits for (for an idle loop that sleeps until then).
  float wakeAt() const { return done() ? 0.0f : handle_.promise().wakeAt; }
  void resume() {
    if (!done()) handle_.resume();
  }

 private:
  explicit Routine(coro::coroutine_handle<promise_type> h) : handle_(h) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  coro::coroutine_handle<promise_type> handle_;
};

// co_await wait(seconds): resumes once `seconds` of game time have passed (and a frame at least).
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<Routine::promise_type> h) const noexcept {
    h.promise().wakeAt = gameTime() + seconds;
    h.promise().wakeFrame = frameCount() + 1;
  }
  void await_resume() const noexcept {}
};

inline WaitSeconds wait(float seconds) { return {seconds}; }

// co_await nextFrame(): resumes in the next frame.
inline WaitSeconds nextFrame() { return {0.0f}; }

}  // namespace platform
