/*
 * Runs a headless engine for a test, steps it in frames of fixed length and reads back what it
 * drew, logged and said. Pointer and wheel calls put events straight into the engine's input
 * queue, while window and system events go through SDL; each call then steps, so its effect can be
 * read when it returns. The data paths and the language are set before the engine starts. The
 * engine's voice and the log sink write into the harness's own members, which fixes the order of
 * the teardown.
 */
#include "platform/harness.h"

#include <SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/core/desktop_setting.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "platform/voice.h"
#include "platform/world.h"

#include "desktop_follow.h"
#include "engine_state.h"
#include "input_queue.h"
#include "renderer.h"
#include "ui_layout.h"

namespace platform {
namespace {

constexpr float kStep = 1.0f / 60.0f;

std::string makeTempFolder(const std::string& prefix) {
  // mkdtemp writes the final name over the six X's, so it needs a string it may change. An empty
  // result means that no folder was made.
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// The harness's voice: it keeps each sentence for the test to read.
class KeptVoice final : public Voice {
 public:
  explicit KeptVoice(std::vector<std::string>& kept) : kept_(kept) {}
  void say(const std::string& sentence) override { kept_.push_back(sentence); }

 private:
  std::vector<std::string>& kept_;
};

}  // namespace

Harness::Harness(HarnessOptions options) {
  setShippedDataPath(options.dataPath.empty() ? std::string(VELMORA_TEST_DATA_DIR) : options.dataPath);
  persistentPath_ = options.persistentPath;
  if (persistentPath_.empty()) {
    persistentPath_ = makeTempFolder(options.tempFolderPrefix);
    // Set only for a folder made here, so the destructor leaves a folder given by the caller in
    // place.
    ownsPersistentPath_ = true;
  }
  createFolder(persistentPath_);
  setPersistentDataPath(persistentPath_);
  setSystemLanguageOverride(options.systemLanguage);

  EngineOptions engine;
  engine.headless = true;
  engine.paper = options.paper;
  engine.width = options.width;
  engine.height = options.height;
  engine.secondStartFolder = options.secondStartFolder;
  engine.minimumWidth = options.minimumWidth;
  engine.minimumHeight = options.minimumHeight;
  engine.browserPage = options.browserPage;
  engine.fullscreenOffered = options.fullscreenOffered;
  engine.firstScene.clear();
  // KeptVoice holds a reference to spoken_, so the engine must stop before this harness goes; the
  // destructor sees to that.
  engine.voice = [this, library = options.voiceLibrary] {
    return library.empty() ? std::make_unique<KeptVoice>(spoken_) : systemVoice(library);
  };
  // The dummy video driver never gives the window keyboard focus, and SDL drops pad input
  // while no window has it.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (!startEngine(engine)) std::fprintf(stderr, "harness: the engine did not start\n");
  setSystemPrefersReducedMotion(options.systemReducedMotion);
  // There is no engine state after a failed start, which is reported on stderr but still leaves a
  // constructed harness.
  if (EngineState* state = currentEngine()) state->readerListening = options.readerListening;
  setLogSink([this](std::string_view line) {
    logLines_.emplace_back(line);
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  });
}

Harness::~Harness() {
  // The engine goes first, while the sink and spoken_ that it may still write to are alive. The
  // sink captures this harness, so it is taken out next, before the members are destroyed.
  stopEngine();
  setLogSink({});
  setSystemLanguageOverride("");
  if (ownsPersistentPath_) {
    std::error_code ec;
    // The error_code form reports a failed removal without throwing out of the destructor.
    std::filesystem::remove_all(persistentPath_, ec);
  }
}

void Harness::loadScene(const std::string& name) {
  platform::loadScene(name);
  step();
}

void Harness::step(int frames) {
  for (int i = 0; i < frames; ++i) stepFrame(kStep);
}

// A part of a frame counts as a whole one: 0.51 s is 30.6 frames, so 31 are stepped. Zero or a
// negative time steps none.
void Harness::advance(float seconds) {
  // A hair less than whole frames, so 0.5 s is 30 frames and not 31 by rounding.
  step(static_cast<int>(std::ceil(seconds / kStep - 1e-3f)));
}

void Harness::pressScreen(Vec2 p) {
  queueInput({InputEvent::Kind::PointerDown, p});
  step();
}

void Harness::moveScreen(Vec2 p) {
  queueInput({InputEvent::Kind::PointerMove, p});
  step();
}

void Harness::releaseScreen(Vec2 p) {
  queueInput({InputEvent::Kind::PointerUp, p});
  step();
}

void Harness::pressWorld(Vec3 p) { pressScreen(screenOf(p)); }
void Harness::moveWorld(Vec3 p) { moveScreen(screenOf(p)); }
void Harness::releaseWorld(Vec3 p) { releaseScreen(screenOf(p)); }

void Harness::dragWorld(Vec3 from, Vec3 to, int steps) {
  pressWorld(from);
  // Counting from 1 skips a move at the start point and puts the last one at t = 1. With 5 steps,
  // t is 0.2, 0.4, 0.6, 0.8 and 1, and the whole drag takes 7 frames with its press and release.
  for (int i = 1; i <= steps; ++i) moveWorld(lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
  releaseWorld(to);
}

void Harness::click(const SceneObject& uiObject) {
  // Taken once, so the release lands where the press did even if the press moves the object.
  Vec2 p = screenCenterOf(uiObject);
  pressScreen(p);
  releaseScreen(p);
}

void Harness::wheel(Vec2 screen, float notches) {
  queueInput({InputEvent::Kind::Wheel, screen, Key::Count, notches});
  step();
}

void Harness::resize(int width, int height) {
  SDL_SetWindowSize(engineState().window, width, height);
  step();
}

void Harness::send(SystemEvent event) {
  SDL_Event e{};
  switch (event) {
    case SystemEvent::FocusLost:
    case SystemEvent::FocusGained:
      e.type = SDL_WINDOWEVENT;
      e.window.windowID = SDL_GetWindowID(engineState().window);
      e.window.event = event == SystemEvent::FocusLost ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
      break;
    case SystemEvent::EnterBackground: e.type = SDL_APP_WILLENTERBACKGROUND; break;
    case SystemEvent::EnterForeground: e.type = SDL_APP_DIDENTERFOREGROUND; break;
    case SystemEvent::Quit: e.type = SDL_QUIT; break;
  }
  SDL_PushEvent(&e);
  step();
}

bool Harness::hearDesktopLine(std::string_view line) {
  const std::optional<DesktopSetting> setting = desktopSettingChangedIn(line);
  if (setting) hearDesktopSetting(engineState().desktopFollow, *setting);
  step();
  return setting.has_value();
}

bool Harness::quitRequested() const { return engineState().quit; }

Vec2 Harness::screenOf(Vec3 world) const { return mainCamera().worldToScreen(world); }

Vec2 Harness::screenCenterOf(const SceneObject& uiObject) const {
  // Layout runs first, so the rect reflects changes made since the last frame.
  layoutUi();
  const auto* rect = uiObject.get<UiRect>();
  if (!rect) return {};
  Rect r = rect->screenRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

bool Harness::screenshot(const std::string& path) { return captureScreen(path); }

// pixels() returns one entry for a 1 x 1 block even when reading fails, so at(0) exists; it is
// then transparent black.
Color Harness::pixelAt(int x, int y) const { return pixels(x, y, 1, 1).at(0); }

std::vector<Color> Harness::pixels(int x, int y, int w, int h) const {
  // Negative sizes count as 0 and give an empty result. The transparent black fill is what the
  // caller gets without a renderer or when the read fails.
  std::vector<Color> out(static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)), Color{0, 0, 0, 0});
  SDL_Renderer* renderer = engineState().renderer;
  if (!renderer || out.empty()) return out;
  // Drawn anew because SDL does not keep the back buffer's contents after a present.
  drawFrame();
  std::vector<Uint32> argb(out.size());
  SDL_Rect block{x, y, w, h};
  if (SDL_RenderReadPixels(renderer, &block, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4) != 0) return out;
  for (size_t i = 0; i < out.size(); ++i) {
    // Each pixel is one 32-bit value with alpha in the top byte, then red, green and blue.
    // 0xFF804000 gives red 128/255 = 0.50, green 64/255 = 0.25, blue 0 and alpha 1.
    auto channel = [&](int shift) { return static_cast<float>((argb[i] >> shift) & 0xFF) / 255.0f; };
    out[i] = {channel(16), channel(8), channel(0), channel(24)};
  }
  return out;
}

bool Harness::logged(const std::string& fragment) const {
  for (const std::string& line : logLines_) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace platform
