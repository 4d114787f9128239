// What the audio players share while the engine runs: the mixer, its opening, the decoded clips
// and the channels (a member of the engine's state).
#pragma once

#include <SDL.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;  // SDL_mixer's Mix_Music

namespace platform {

class AudioPlayer;

// The device being opened on a thread of its own (an SDL thread, so SDL frees what it keeps per
// thread when it ends). While it runs the main thread calls nothing of SDL_mixer's; the thread
// writes the error (empty when the device opened) and then says it is done.
struct AudioOpening {
  SDL_Thread* thread = nullptr;
  std::string error;
  std::atomic<bool> done = false;
};

// A player asked to play while the device was opening, and when (SDL_GetTicks64).
struct WaitingPlayer {
  AudioPlayer* player = nullptr;
  Uint64 askedAtMs = 0;
};

// The device opens with the first play: a run that never sounds never opens it.
struct AudioMixer {
  bool open = false;
  bool failed = false;  // no device could be opened: the run stays silent
  bool opensInline = false;  // the first play opens the device before it returns (headless runs)
  bool paused = false;
  std::unique_ptr<AudioOpening> opening;  // while the device is being opened
  // Players asked to play while the device was still opening, by channel: they start once it is
  // open, so neither the start screen's music nor the first move's sound is lost.
  std::map<int, WaitingPlayer> waiting;
  std::map<std::string, Mix_Chunk*> chunks;  // decoded clips by path; nullptr when unreadable
  std::map<std::string, _Mix_Music*> streams;  // looping clips by path, read as they play; nullptr when unreadable
  const AudioPlayer* streaming = nullptr;    // the player the mixer's one music stream plays for
  std::vector<bool> channelInUse;
};

}  // namespace platform
