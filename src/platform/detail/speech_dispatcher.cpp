#include "speech_dispatcher.h"

#include <SDL.h>
#include <dlfcn.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/core/log.h"

#include "frame_pass.h"

namespace platform {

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

struct Calls {
  OpenCall open = nullptr;
  SayCall say = nullptr;
  CloseCall close = nullptr;
};

// The line the frame loop logs on kVoiceFault. Never destroyed: a voice's thread may still be
// waiting on a hung service when the program's statics go.
struct FaultBox {
  std::mutex guard;
  std::string line;
};

FaultBox& faultBox() {
  static auto* box = new FaultBox;
  return *box;
}

// What a voice and its thread share. The voice lets go of it without waiting: a service that
// hangs holds up only the thread, which ends by itself once the library answers.
struct Line {
  std::mutex guard;
  std::condition_variable wake;
  std::optional<std::string> next;  // only the newest sentence waits
  bool stopping = false;            // the voice is gone: nothing more is said or reported
};

void reportFault(Line& line, std::string fault) {
  std::lock_guard lock(line.guard);  // held, so a voice going away waits for the push to end
  if (line.stopping) return;
  {
    std::lock_guard box(faultBox().guard);
    faultBox().line = std::move(fault);
  }
  SDL_Event event{};
  event.type = kVoiceFault;
  SDL_PushEvent(&event);
  wakeFrameLoop();
}

// The library stays mapped once mapped: it brings GLib, which is not made to be unmapped.
std::optional<Calls> map(Line& line, const std::string& library) {
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    reportFault(line, "read aloud: " + library + " cannot be opened (" + dlerror() + "); the game stays silent");
    return std::nullopt;
  }
  const Calls calls{reinterpret_cast<OpenCall>(dlsym(handle, "spd_open")),
                    reinterpret_cast<SayCall>(dlsym(handle, "spd_say")),
                    reinterpret_cast<CloseCall>(dlsym(handle, "spd_close"))};
  if (calls.open && calls.say && calls.close) return calls;
  reportFault(line, "read aloud: " + library + " lacks spd_open, spd_say or spd_close; the game stays silent");
  return std::nullopt;
}

std::optional<std::string> nextSentence(Line& line) {
  std::unique_lock lock(line.guard);
  line.wake.wait(lock, [&line] { return line.stopping || line.next; });
  if (line.stopping) return std::nullopt;
  return std::exchange(line.next, std::nullopt);
}

bool stopping(Line& line) {
  std::lock_guard lock(line.guard);
  return line.stopping;
}

// The voice's thread: maps the library, connects, says each sentence handed over until the voice
// is gone, then closes.
void speak(const std::shared_ptr<Line>& line, const std::string& library) {
  const std::optional<Calls> calls = map(*line, library);
  if (!calls) return;
  Connection* connection = calls->open("velmora", "main", nullptr, kModeSingle);
  if (!connection) {
    reportFault(*line, "read aloud: no speech service answered; the game stays silent");
    return;
  }
  while (const std::optional<std::string> sentence = nextSentence(*line)) {
    if (calls->say(connection, kPriorityText, sentence->c_str()) < 0 && !stopping(*line)) {
      reportFault(*line, "read aloud: the speech service stopped answering; the game stays silent");
      break;
    }
  }
  calls->close(connection);
}

class SpeechDispatcherVoice final : public Voice {
 public:
  explicit SpeechDispatcherVoice(const std::string& library) : line_(std::make_shared<Line>()) {
    std::thread([line = line_, library] { speak(line, library); }).detach();
  }

  ~SpeechDispatcherVoice() override {
    {
      std::lock_guard lock(line_->guard);
      line_->stopping = true;
    }
    line_->wake.notify_one();
  }

  // One that came while an older was being handed over replaces it.
  void say(const std::string& sentence) override {
    {
      std::lock_guard lock(line_->guard);
      line_->next = sentence;
    }
    line_->wake.notify_one();
  }

 private:
  std::shared_ptr<Line> line_;
};

}  // namespace

std::unique_ptr<Voice> speechDispatcherVoice(const std::string& library) {
  return std::make_unique<SpeechDispatcherVoice>(library);
}

void logVoiceFault() {
  std::string line;
  {
    std::lock_guard lock(faultBox().guard);
    line = std::exchange(faultBox().line, {});
  }
  if (!line.empty()) log(line);
}

}  // namespace platform
