// The engine on the dummy sound device with the build's data folder, two empty scenes to move
// between, and the players of the AudioManager.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "audio/audio_manager.h"
#include "game/game.h"
#include "platform/audio_player.h"
#include "platform/harness.h"
#include "platform/scene.h"

class AudioTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::registerScene("first", [] {});
    platform::registerScene("second", [] { AudioManager::Instance(); });
    harness_.loadScene("first");
    // Holds the mixer still, so even the 15 ms click still counts as sounding when a test looks.
    platform::pauseAllAudio(true);
  }

  static std::vector<platform::AudioPlayer*> players(const AudioManager& audio) {
    std::vector<platform::AudioPlayer*> found;
    for (auto& c : audio.object().components()) {
      if (auto* p = dynamic_cast<platform::AudioPlayer*>(c.get())) found.push_back(p);
    }
    return found;
  }

  static std::vector<platform::AudioPlayer*> effectPlayers(const AudioManager& audio) {
    return {audio.source_click, audio.source_correct, audio.source_win, audio.source_error};
  }

  static int effectsPlaying(const AudioManager& audio) {
    int n = 0;
    for (platform::AudioPlayer* p : effectPlayers(audio)) n += p->isPlaying() ? 1 : 0;
    return n;
  }

  // The switches as the user data file holds them now.
  static bool storedMusic() {
    Game::Instance().loadUserData();
    return Game::Instance().mMusicStatus;
  }
  static bool storedSound() {
    Game::Instance().loadUserData();
    return Game::Instance().mSoundStatus;
  }

  platform::Harness harness_;
};
