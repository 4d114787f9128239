// Without a sound device (a server, CI without the dummy driver) the game plays silently.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

#include "audio/audio_manager.h"
#include "platform/audio_player.h"
#include "platform/harness.h"
#include "platform/scene.h"

namespace {

TEST(NoSoundDevice, EverythingRunsSilently) {
  // Must be set before the harness is made, which is when the audio starts. The last argument, 1,
  // replaces a value already in the environment, such as a dummy driver chosen for CI.
  setenv("SDL_AUDIODRIVER", "velmora-no-such-driver", 1);
  auto harness = std::make_unique<platform::Harness>();
  platform::registerScene("first", [] {});
  platform::registerScene("second", [] { AudioManager::Instance().Play(GameSoundType::click); });
  harness->loadScene("first");
  // The premise of the test: with a working device the rest would show nothing about silent
  // running.
  ASSERT_FALSE(platform::audioAvailable());

  AudioManager& audio = AudioManager::Instance();
  audio.PlayMusic(true);
  audio.SetSoundStatus(true);
  for (GameSoundType t : {GameSoundType::click, GameSoundType::correct, GameSoundType::win, GameSoundType::error}) {
    audio.Play(t);
  }
  // This scene's builder calls Play() itself, so a sound is also asked for in the middle of a
  // load.
  harness->loadScene("second");
  harness->step(3);

  EXPECT_FALSE(audio.source_music->isPlaying());
  EXPECT_FALSE(audio.source_win->isPlaying());
}

}  // namespace
