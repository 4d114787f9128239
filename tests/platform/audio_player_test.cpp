// Audio players on SDL's dummy sound driver: the device and SDL_mixer come with the first play,
// one channel each, play restarts, missing clips are silent and logged once.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "audio_device.h"
#include "mixer_library.h"
#include "platform/audio_player.h"
#include "platform/core/files.h"
#include "platform/harness.h"

namespace {

// A mono 16-bit WAV of `seconds` of a quiet square wave.
std::string wav(float seconds) {
  const std::uint32_t rate = 22050, samples = static_cast<std::uint32_t>(rate * seconds), bytes = samples * 2;
  std::string out;
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF); };
  auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF); };
  out += "RIFF";
  u32(36 + bytes);
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(bytes);
  for (std::uint32_t i = 0; i < samples; ++i) u16((i / 50) % 2 ? 2000 : static_cast<std::uint16_t>(-2000));
  return out;
}

class AudioPlayers : public ::testing::Test {
 protected:
  platform::Harness h;
  std::shared_ptr<platform::AudioClip> clip(const std::string& name, float seconds) {
    std::string path = h.persistentPath() + "/" + name + ".wav";
    platform::writeFileAtomic(path, wav(seconds));
    return std::make_shared<platform::AudioClip>(platform::AudioClip{name, path});
  }
  platform::AudioPlayer& player() { return platform::createObject("player").add<platform::AudioPlayer>(); }
};

TEST_F(AudioPlayers, TheFirstPlayOpensTheDeviceAndPlayersKeepTheirChannels) {
  auto& music = player();
  auto& click = player();
  music.clip = clip("music", 2.0f);
  music.loop = true;
  click.clip = clip("click", 2.0f);
  h.step(3);
  EXPECT_FALSE(platform::audioAvailable()) << "nothing has sounded yet";
  EXPECT_FALSE(platform::mixerLoaded());
  music.play();
  ASSERT_TRUE(platform::audioAvailable());
  EXPECT_TRUE(platform::mixerLoaded());
  click.play();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(click.isPlaying());
  click.stop();
  EXPECT_FALSE(click.isPlaying());
  EXPECT_TRUE(music.isPlaying()) << "players do not share a channel";
  music.play();
  EXPECT_TRUE(music.isPlaying()) << "play restarts a sounding clip";
}

TEST_F(AudioPlayers, PausingAllAudioKeepsPlayersAndResumes) {
  auto& p = player();
  p.clip = clip("tone", 2.0f);
  p.play();
  platform::pauseAllAudio(true);
  EXPECT_TRUE(p.isPlaying()) << "paused, not stopped";
  platform::pauseAllAudio(false);
  EXPECT_TRUE(p.isPlaying());
}

TEST_F(AudioPlayers, LoopingPlayersStreamThroughTheOneMusicStream) {
  auto& first = player();
  auto& second = player();
  auto& effect = player();
  for (auto* p : {&first, &second}) {
    p->clip = clip("loop", 2.0f);
    p->loop = true;
  }
  effect.clip = clip("effect", 2.0f);
  first.play();
  effect.play();
  EXPECT_TRUE(first.isPlaying());
  second.play();
  EXPECT_TRUE(second.isPlaying());
  EXPECT_FALSE(first.isPlaying()) << "the stream went to the last looping player";
  first.stop();
  EXPECT_TRUE(second.isPlaying()) << "a player that lost the stream does not stop it";
  platform::pauseAllAudio(true);
  EXPECT_TRUE(second.isPlaying()) << "paused, not stopped";
  platform::pauseAllAudio(false);
  EXPECT_TRUE(effect.isPlaying()) << "effects play beside the stream";
  second.stop();
  EXPECT_FALSE(second.isPlaying());
  EXPECT_TRUE(effect.isPlaying());
}

TEST_F(AudioPlayers, AMissingOrBrokenClipIsSilentAndLoggedOnce) {
  auto& p = player();
  p.play();  // no clip at all
  EXPECT_FALSE(p.isPlaying());
  p.clip = std::make_shared<platform::AudioClip>(platform::AudioClip{"gone", h.persistentPath() + "/gone.wav"});
  p.play();
  p.play();
  EXPECT_FALSE(p.isPlaying());
  int lines = 0;
  for (const auto& line : h.logLines()) lines += line.find("gone") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// The device opening on its own thread, as in a windowed start: the frames go on meanwhile, the
// music and a short clip asked for in between sound once the device is there, a short clip that
// waited too long is dropped, and a loop stopped or a player gone before then stays silent.
class AudioOpeningLater : public AudioPlayers {
 protected:
  void SetUp() override { platform::closeAudioDevice(); }
  // Frames run until the opening is done: the device is open, or its failure is logged.
  void stepUntilOpened() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!platform::audioAvailable() && !logged("no sound device") && std::chrono::steady_clock::now() < deadline) {
      h.step();
    }
  }
  bool logged(const std::string& text) const {
    for (const auto& line : h.logLines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(AudioOpeningLater, WhatIsAskedForMeanwhileSoundsOnceTheDeviceIsThere) {
  ASSERT_FALSE(platform::audioAvailable());
  // The player that goes comes first: should the device open before it is deleted, its loop starts
  // before the music's, and the music, started last, keeps the one music stream.
  auto& gone = player();
  auto& music = player();
  auto& click = player();
  auto& stopped = player();
  music.clip = clip("music", 2.0f);
  music.loop = true;
  stopped.clip = music.clip;
  stopped.loop = true;
  gone.clip = music.clip;
  gone.loop = true;
  click.clip = clip("click", 2.0f);
  platform::beginOpeningAudioDevice();
  gone.play();
  music.play();
  click.play();
  stopped.play();
  stopped.stop();
  gone.object().destroy();
  h.step();  // the destroyed player is deleted at the end of this frame
  stepUntilOpened();
  ASSERT_TRUE(platform::audioAvailable());
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(click.isPlaying()) << "the first move's sound is not lost to the opening";
  EXPECT_FALSE(stopped.isPlaying());
  EXPECT_FALSE(player().isPlaying()) << "the destroyed player's loop sounds on the channel it left";
}

TEST_F(AudioOpeningLater, AShortClipThatWaitedTooLongIsDropped) {
  auto& click = player();
  click.clip = clip("click", 2.0f);
  platform::beginOpeningAudioDevice();
  click.play();
  // Longer than a short clip may wait (the opening is taken in the next frame, not before).
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  stepUntilOpened();
  ASSERT_TRUE(platform::audioAvailable());
  EXPECT_FALSE(click.isPlaying()) << "it would sound long after what it answers";
}

TEST_F(AudioOpeningLater, NoDeviceLeavesEveryPlayerSilent) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  const std::string was = driver ? driver : "";
  setenv("SDL_AUDIODRIVER", "velmora-no-such-driver", 1);
  auto& music = player();
  music.clip = clip("music", 2.0f);
  music.loop = true;
  platform::beginOpeningAudioDevice();
  music.play();
  stepUntilOpened();
  if (was.empty()) unsetenv("SDL_AUDIODRIVER");
  else setenv("SDL_AUDIODRIVER", was.c_str(), 1);
  EXPECT_TRUE(logged("no sound device, playing silently"));
  EXPECT_FALSE(platform::audioAvailable());
  EXPECT_FALSE(platform::mixerLoaded()) << "a silent run lets SDL_mixer go";
  music.play();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_FALSE(platform::mixerLoaded()) << "a later play does not try the device again";
}

}  // namespace
