// The game's sentences read aloud by the system's speech service, for a player who turned reading
// aloud on: on the desktop speech-dispatcher, whose client library is mapped only once reading
// aloud is on, so a run that never turns it on holds nothing of it. Each sentence cuts off the one
// before it, and nothing here waits on the service.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// What says the sentences: the system's speech service, or a stand-in of a test's.
class Voice {
 public:
  virtual ~Voice() = default;
  // Starts saying `sentence`, cutting off what an earlier one is still saying; returns at once.
  virtual void say(const std::string& sentence) = 0;
};

// Makes the voice when reading aloud turns on (EngineOptions::voice).
using VoiceMaker = std::function<std::unique_ptr<Voice>()>;

// The system's speech service through the client library `library`; where the library cannot be
// mapped or no service answers, one log line and silence. Nothing in the browser build, whose
// page leaves reading aloud to the player's screen reader.
std::unique_ptr<Voice> systemVoice(const std::string& library = "libspeechd.so.2");

// On makes the voice (the first time since it was off), off lets it go.
void setReadingAloud(bool on);
bool readingAloud();
// Says `sentence` while reading aloud is on; nothing otherwise.
void readAloud(const std::string& sentence);

}  // namespace platform
