// The engine: window, renderer, audio device, the frame loop and the desktop services.
//
// One frame: gather events; route pointer events (the UI first, then the front-most world object
// under the pointer); start, update, resume routines; the contact pass; end of frame (deletions,
// then a pending scene switch); lay out the UI and draw when anything changed or animates. When
// nothing moves, no routine waits and no input arrives, the loop sleeps until the next event or
// routine deadline (with no deadline, until an event: it does not wake at all) and draws nothing,
// so an idle game costs no CPU. While something animates it runs at up to 60 frames per second, capped by the loop itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/geometry.h"
#include "platform/voice.h"

namespace platform {

// What the game tells the engine about itself comes in here; the engine names nothing of its own.
struct EngineOptions {
  std::string title;       // the window's title
  std::string dataFolder;  // the name of the game's data folders (setDataFolderName); empty: unchanged
  Color paper;             // the colour behind the world and the UI, painted first each frame
  int width = 0;   // 0: 80 % of the display, 16:9
  int height = 0;
  int minimumWidth = 0;  // the window shrinks no further than this (0: no minimum)
  int minimumHeight = 0;
  // The window is a browser page's canvas: it takes whatever box the page gives it, a phone's
  // upright included, so the minimum size does not apply. Always so in the browser build; a
  // harness may stand in for a page.
  bool browserPage = false;
  // False where the window cannot go fullscreen (a browser without the Fullscreen API, which the
  // browser build asks the page about itself).
  bool fullscreenOffered = true;
  bool headless = false;  // dummy video and audio drivers, software renderer (tests)
  // The folder this game holds (its lock): a later start on it that finds the folder held calls
  // this game to bring its window forward (platform/core/raise_call.h). Empty: nobody can call.
  std::string secondStartFolder;
  std::string firstScene = "boot";
  VoiceMaker voice;  // what reads aloud once the game turns it on; empty: systemVoice()
};

// Makes the engine's state (the one instance every engine call works on; with it a context when
// none is current, platform/core/context.h), opens the window, renderer and audio (audio failure
// is not an error). False with a log line when no window can be made.
bool startEngine(const EngineOptions& options);
// Runs frames until quitApp(); returns the process exit status.
int runEngine();
// Destroys every scene object, ends the run (endRun), destroys the engine's state (and the
// context it made) and closes SDL (harnesses start and stop it per test).
void stopEngine();
bool engineRunning();

// Runs exactly one frame, `dt` seconds of game time after the last (harnesses and benchmarks).
void stepFrame(float dt);

// Ends the frame loop after this frame.
void quitApp();

// Asks for another frame soon (a behaviour that animates something itself calls it in update).
void requestFrame();

// Desktop services.
// An error the player must see although the game cannot start: a message box where there is a
// display to show it on, returning once the player closed it; without one (no X or Wayland
// display, or the dummy or offscreen video driver) nothing, so the call never waits for a click
// nobody can give. The caller logs it too. True when the message was shown.
bool showErrorMessage(const std::string& title, const std::string& message);
// Starts the desktop's opener for the link; false when none is there or it cannot start (where
// the desktop can tell: under X and Wayland SDL starts xdg-open, and only its absence shows).
bool openUrl(const std::string& url);  // SDL_OpenURL, never through a shell
bool setClipboardText(const std::string& text);
std::string clipboardText();  // "" when the engine is not running or the clipboard holds no text
// The window's title (the language table's name of the game, in the player's language).
void setWindowTitle(const std::string& title);
std::string windowTitle();
// Hands a link to the system's share sheet where there is one (the browser's navigator.share),
// else puts it on the clipboard. True when it went to the clipboard: the caller then says so.
bool shareText(const std::string& text);
// The browser page's own address without its fragment, to share a link into the game; "" on the
// desktop and for an address too long to share.
std::string pageAddress();
// The current frame as a PNG file (written atomically); false with a log line on failure.
bool captureScreen(const std::string& path);
// "English", "Chinese", "ChineseSimplified", "ChineseTraditional", or another language's English
// name ("French", ...), from LC_ALL, LC_MESSAGES, LANGUAGE, LANG, then SDL's preferred locales.
std::string systemLanguage();
// The language name of one locale ("zh_TW.UTF-8" -> "ChineseTraditional", "fr_FR" -> "French",
// "C" -> "English"); "Unknown" for a language it does not know.
std::string languageNameOfLocale(const std::string& locale);
// For tests: fixes what systemLanguage() returns for the rest of the context ("" restores the
// lookup).
void setSystemLanguageOverride(const std::string& name);

// Whether the system asks for as little motion as can be: the browser's prefers-reduced-motion, or
// the desktop's animations switched off (asked once a run of the freedesktop settings portal,
// waiting at most 1.5 s; no answer counts as full motion).
bool systemPrefersReducedMotion();
// What the system is taken to ask for the rest of the engine's run (the harness fixes it).
void setSystemPrefersReducedMotion(bool reduced);
// While `on` (the player follows the system's look or motion), the desktop's later changes of
// its appearance and animation settings reach the game as they happen: the look's through
// platform/core/system_appearance.h, the motion's through the listener below. A `gdbus monitor`
// of the settings portal runs meanwhile, only where the portal answered at the start, and ends
// when `on` is false or the game ends; the browser's page reports changes of its own.
void followDesktopSettings(bool on);
// The one listener of a change of the system's wish for reduced motion (an empty function
// removes it).
void onSystemMotionChange(std::function<void()> listener);

// Whether the player is with the game: the window has the focus and the app is not in the
// background.
bool windowFocused();

// Window size in pixels (render output pixels on hi-DPI screens).
int windowWidth();
int windowHeight();
// In the browser the page's fullscreen (the canvas keeps following its box); elsewhere SDL's.
void setFullscreen(bool on);
bool fullscreen();
// Whether the window can go fullscreen at all: the fullscreen control shows only where it can.
bool fullscreenAvailable();
// Asks the system whether it prefers dark colours and reports the answer to
// platform/core/system_appearance.h. In the browser the page answers now and again on each change
// of prefers-color-scheme; on the desktop the freedesktop portal's org.freedesktop.appearance
// color-scheme is read once through /usr/bin/gdbus (a fixed argument list, no shell, at most
// about a second), and nothing is reported where nothing answers.
void readSystemAppearance();
// The colour behind the world and the UI from the next frame on (a change of the game's look).
void setPaper(Color paper);
// Goes up by one each time the window's size changes (a resize, fullscreen on or off), so a
// behaviour that measured the view keeps the version it measured at and re-measures when it moves.
std::uint64_t windowShapeVersion();

}  // namespace platform
