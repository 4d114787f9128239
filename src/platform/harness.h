// A test harness: the engine on SDL's dummy video and audio drivers with the software renderer,
// a clock that the test steps, injected pointer input, a keyboard and a virtual gamepad that reach
// the engine through SDL as real ones do, and a fresh persistent data folder
// per harness. What the game keeps for a run ends when the harness stops the engine, so each
// harness starts from nothing, whether the tests run one per process or all in one.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/context.h"
#include "platform/core/geometry.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace platform {

struct HarnessOptions {
  int width = 1280;
  int height = 720;
  std::string dataPath;         // shipped data folder; empty: the build's data folder
  std::string persistentPath;   // empty: a new temporary folder, removed afterwards
  std::string systemLanguage = "English";
  bool systemReducedMotion = false;  // what the system is taken to ask for, never asked of it
  bool readerListening = true;       // the tests read what a page's mirror would be handed
  Color paper;                                   // the engine's background colour
  std::string tempFolderPrefix = "engine-test";  // the temporary folder: <prefix>-XXXXXX
  std::string secondStartFolder;                 // EngineOptions::secondStartFolder
  int minimumWidth = 0;                          // EngineOptions::minimumWidth and minimumHeight
  int minimumHeight = 0;
  bool browserPage = false;                      // EngineOptions::browserPage
  bool fullscreenOffered = true;                 // EngineOptions::fullscreenOffered
  // Empty: what the game reads aloud is only kept (Harness::spoken); else the system's voice
  // through this client library (platform/voice.h).
  std::string voiceLibrary;
};

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Requests the scene and steps one frame, so it is built when this returns.
  void loadScene(const std::string& name);
  // Each frame advances game time by 1/60 s.
  void step(int frames = 1);
  // Steps frames until `seconds` of game time have passed.
  void advance(float seconds);

  // Pointer input at window pixels; each call is delivered in one frame that it steps.
  void pressScreen(Vec2 p);
  void moveScreen(Vec2 p);
  void releaseScreen(Vec2 p);
  // The same at world positions (through the main camera).
  void pressWorld(Vec3 p);
  void moveWorld(Vec3 p);
  void releaseWorld(Vec3 p);
  // Press at `from`, `steps` moves to `to`, release there.
  void dragWorld(Vec3 from, Vec3 to, int steps = 5);
  // Press and release at the centre of a UI object's rect.
  void click(const SceneObject& uiObject);
  // One finger of a touch screen down, sliding and up at window pixels, through SDL's touch
  // events as a touch screen or a phone's browser sends them; each call is one stepped frame.
  // `finger` tells the fingers apart.
  void touchScreen(Vec2 p, int finger = 0);
  void slideFinger(Vec2 p, int finger = 0);
  void liftFinger(Vec2 p, int finger = 0);
  // Down in one frame, up in the next, with these modifiers held; as on a US keyboard (Back is
  // Escape, Enter is Return, digits on the top row).
  void tapKey(Key key, Modifiers modifiers = {});
  // Each digit down and up in turn, all within one stepped frame, from the top row or the keypad.
  enum class DigitKeys { TopRow, Keypad };
  void typeDigits(std::string_view digits, DigitKeys from = DigitKeys::TopRow);
  // The text a key press types, as SDL sends it after the key (Shift+/ types "?" on a US
  // keyboard), in one stepped frame.
  void typeText(std::string_view text);
  // A virtual gamepad (SDL's virtual joystick, laid out as a game controller) plugged in or
  // pulled out, then one stepped frame so the engine sees it. One pad per harness.
  bool connectGamepad();
  void disconnectGamepad();
  // The button down in one frame, up in the next.
  void pressPad(PadButton button);
  // Holds the left stick at x, y (each -1 to 1, y down) and steps one frame.
  void tiltStick(float x, float y);
  void wheel(Vec2 screen, float notches);
  // Resizes the window to `width` x `height` window pixels, as a player dragging its border
  // does, and steps one frame.
  void resize(int width, int height);
  // What the system tells the game, as SDL delivers it, in one stepped frame.
  enum class SystemEvent { FocusLost, FocusGained, EnterBackground, EnterForeground, Quit };
  void send(SystemEvent event);
  // A line of the desktop settings portal's monitor, as the game's watch of it reads it while
  // the player follows the system ("...Settings.SettingChanged ('org.freedesktop.appearance',
  // 'color-scheme', <uint32 1>)"), handed to the frame loop the way the watch hands it, in one
  // stepped frame. False when the line changes neither setting the game follows.
  bool hearDesktopLine(std::string_view line);
  // Whether something asked the frame loop to end (a quit request, quitApp()).
  bool quitRequested() const;

  Vec2 screenOf(Vec3 world) const;
  Vec2 screenCenterOf(const SceneObject& uiObject) const;

  bool screenshot(const std::string& path);
  // The colour of one pixel of the current frame (render output pixels, origin top left).
  Color pixelAt(int x, int y) const;
  // The colours of a w x h block of the current frame, row by row from (x, y), drawn once.
  std::vector<Color> pixels(int x, int y, int w, int h) const;
  const std::string& persistentPath() const { return persistentPath_; }
  // Every log line since the harness started.
  const std::vector<std::string>& logLines() const { return logLines_; }
  bool logged(const std::string& fragment) const;
  // Every sentence the game read aloud, in order, while the harness's own voice stood in.
  const std::vector<std::string>& spoken() const { return spoken_; }

 private:
  // A context of the harness's own when none is current (a tool or a benchmark; each test of the
  // test programs has one already). Made first, ended last.
  std::unique_ptr<Context> context_ = Context::unlessOneIsCurrent();
  std::string persistentPath_;
  bool ownsPersistentPath_ = false;
  std::vector<std::string> logLines_;
  std::vector<std::string> spoken_;
  int virtualPad_ = -1;  // the virtual gamepad's joystick instance, -1 when none
};

// What a player sees of an object as the renderer draws it, in window pixels: the part of its UI
// image (kept to its aspect, or nine-sliced as drawn) or of its world sprite whose pixels are at
// least half opaque, so a face without its soft shadow and its transparent rim. An object with no
// sprite gives its whole rect.
Rect drawnFace(const SceneObject& object);

}  // namespace platform
