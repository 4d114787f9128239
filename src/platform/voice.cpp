/*
 * Speaks sentences while reading aloud is switched on; the engine's state holds the voice, which
 * is made on switching on and dropped on switching off.
 */
#include "platform/voice.h"

#include "engine_state.h"
#ifndef __EMSCRIPTEN__
#include "speech_dispatcher.h"
#endif

namespace platform {

#ifdef __EMSCRIPTEN__
std::unique_ptr<Voice> systemVoice(const std::string&) { return nullptr; }
#else
std::unique_ptr<Voice> systemVoice(const std::string& library) { return speechDispatcherVoice(library); }
#endif

void setReadingAloud(bool on) {
  EngineState& s = engineState();
  if (on == s.readingAloud) return;
  s.readingAloud = on;
  // A maker set in the engine's state comes before the system's voice; a null voice leaves
  // readAloud() silent.
  s.voice = on ? (s.makeVoice ? s.makeVoice() : systemVoice()) : nullptr;
}

bool readingAloud() {
  const EngineState* s = currentEngine();
  return s && s->readingAloud;
}

void readAloud(const std::string& sentence) {
  EngineState* s = currentEngine();
  if (s && s->voice) s->voice->say(sentence);
}

}  // namespace platform
