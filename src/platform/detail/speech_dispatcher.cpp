#include "speech_dispatcher.h"

#include <SDL.h>
#include <dlfcn.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/core/log.h"

#include "frame_pass.h"

namespace platform {

static_assert(kVoiceFault == SDL_USEREVENT + 2);

namespace {

// libspeechd's calls, as its header declares them (the header is not needed to build the game).
struct Connection;
using OpenCall = Connection* (*)(const char* client, const char* connection, const char* user, int mode);
using SayCall = int (*)(Connection* connection, int priority, const char* text);
using CloseCall = void (*)(Connection* connection);
constexpr int kModeSingle = 0;  // SPD_MODE_SINGLE: no thread of the library's own
// SSIP's priority "text": a newer text cuts off the one being said and empties the queue of the
// older, where "message" would queue behind it.
constexpr int kPriorityText = 3;

// What the thread reported since the frame loop last logged (one voice's lines at a time).
std::mutex faultGuard;
std::string reportedFault;

void reportFault(std::string line) {
  {
    std::lock_guard lock(faultGuard);
    reportedFault = std::move(line);
  }
  SDL_Event fault{};
  fault.type = kVoiceFault;
  SDL_PushEvent(&fault);
  wakeFrameLoop();
}

class SpeechDispatcherVoice final : public Voice {
 public:
  explicit SpeechDispatcherVoice(std::string library)
      : library_(std::move(library)), thread_([this] { run(); }) {}

  // Waits for a call to the service under way, which libspeechd bounds itself.
  ~SpeechDispatcherVoice() override {
    {
      std::lock_guard lock(guard_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  // Only the newest sentence waits: one that came while an older was being handed over replaces it.
  void say(const std::string& sentence) override {
    {
      std::lock_guard lock(guard_);
      next_ = sentence;
    }
    wake_.notify_one();
  }

 private:
  struct Calls {
    OpenCall open = nullptr;
    SayCall say = nullptr;
    CloseCall close = nullptr;
  };

  // The library stays mapped once mapped: it brings GLib, which is not made to be unmapped.
  std::optional<Calls> map() {
    void* handle = dlopen(library_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      reportFault("read aloud: " + library_ + " cannot be opened (" + dlerror() + "); the game stays silent");
      return std::nullopt;
    }
    Calls calls{reinterpret_cast<OpenCall>(dlsym(handle, "spd_open")), reinterpret_cast<SayCall>(dlsym(handle, "spd_say")),
                reinterpret_cast<CloseCall>(dlsym(handle, "spd_close"))};
    if (calls.open && calls.say && calls.close) return calls;
    reportFault("read aloud: " + library_ + " lacks spd_open, spd_say or spd_close; the game stays silent");
    return std::nullopt;
  }

  std::optional<std::string> nextSentence() {
    std::unique_lock lock(guard_);
    wake_.wait(lock, [this] { return stopping_ || next_; });
    if (stopping_) return std::nullopt;
    return std::exchange(next_, std::nullopt);
  }

  void run() {
    const std::optional<Calls> calls = map();
    if (!calls) return;
    Connection* connection = calls->open("velmora", "main", nullptr, kModeSingle);
    if (!connection) {
      reportFault("read aloud: no speech service answered; the game stays silent");
      return;
    }
    while (const std::optional<std::string> sentence = nextSentence()) {
      if (calls->say(connection, kPriorityText, sentence->c_str()) < 0) {
        reportFault("read aloud: the speech service stopped answering; the game stays silent");
        break;
      }
    }
    calls->close(connection);
  }

  const std::string library_;
  std::mutex guard_;
  std::condition_variable wake_;
  std::optional<std::string> next_;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once the rest is there
};

}  // namespace

std::unique_ptr<Voice> speechDispatcherVoice(const std::string& library) {
  return std::make_unique<SpeechDispatcherVoice>(library);
}

void logVoiceFault() {
  std::string line;
  {
    std::lock_guard lock(faultGuard);
    line = std::exchange(reportedFault, {});
  }
  if (!line.empty()) log(line);
}

}  // namespace platform
