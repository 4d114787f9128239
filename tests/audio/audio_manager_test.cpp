// The sound manager: its players, the two switches, and the music across scene loads.
#include "audio/audio_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "audio/audio_fixture.h"
#include "platform/audio_player.h"

namespace {

// One row per sound type handed to Play. The player is a pointer to member, so the table needs no
// manager and each test resolves it with audio.*c.player; where there is a player, the name is
// also the name its clip must have.
struct EffectCase {
  GameSoundType type;
  platform::AudioPlayer* AudioManager::*player;  // nullptr: no player sounds
  const char* name;
};

// The rows without a player matter as much as the others: Play has to accept them, even a value
// cast from 7, and start nothing.
const EffectCase kEffects[] = {
    {GameSoundType::click, &AudioManager::source_click, "click"},
    {GameSoundType::correct, &AudioManager::source_correct, "correct"},
    {GameSoundType::win, &AudioManager::source_win, "win"},
    {GameSoundType::error, &AudioManager::source_error, "error"},
    {GameSoundType::pop, nullptr, "pop"},
    {GameSoundType::none, nullptr, "none"},
    {static_cast<GameSoundType>(7), nullptr, "out of range"},
};

TEST_F(AudioTest, PlayersHoldTheirClipsAndOnlyTheMusicLoops) {
  AudioManager& audio = AudioManager::Instance();

  // Five is the four effect players of the table plus the music.
  ASSERT_EQ(players(audio).size(), 5u);
  EXPECT_TRUE(audio.source_music->loop);
  ASSERT_TRUE(audio.source_music->clip);
  EXPECT_EQ(audio.source_music->clip->name, "music");
  for (const EffectCase& c : kEffects) {
    if (!c.player) continue;
    platform::AudioPlayer* p = audio.*c.player;
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(p->loop);
    ASSERT_TRUE(p->clip);
    EXPECT_EQ(p->clip->name, c.name);
  }
}

// Every clip peaks at the same level; in the mix the music stays at least 6 dB under each effect.
TEST_F(AudioTest, MusicPlaysWellUnderTheEffects) {
  AudioManager& audio = AudioManager::Instance();
  for (const EffectCase& c : kEffects) {
    if (!c.player) continue;
    SCOPED_TRACE(c.name);
    // Doubling an amplitude adds 20 * log10(2), about 6.02 dB, so a music volume of 0.4 would need
    // every effect at 0.8 or more.
    EXPECT_LE(audio.source_music->volume * 2, (audio.*c.player)->volume);
  }
}

TEST_F(AudioTest, EachEffectSoundsOnItsOwnPlayerOnly) {
  AudioManager& audio = AudioManager::Instance();
  // The music is off before the loop, so the last check of each row shows that no effect starts
  // it.
  audio.PlayMusic(false);
  audio.SetSoundStatus(true);

  for (const EffectCase& c : kEffects) {
    SCOPED_TRACE(c.name);
    // No time passes between rows, so without this stop the click of the first row could still be
    // counted when "correct" is played, giving 2 instead of 1.
    for (platform::AudioPlayer* p : effectPlayers(audio)) p->stop();

    audio.Play(c.type);

    EXPECT_EQ(effectsPlaying(audio), c.player ? 1 : 0);
    if (c.player) {
      EXPECT_TRUE((audio.*c.player)->isPlaying());
    }
    EXPECT_FALSE(audio.source_music->isPlaying());
  }
}

TEST_F(AudioTest, SoundOffSilencesEffectsButNotTheMusic) {
  AudioManager& audio = AudioManager::Instance();
  audio.PlayMusic(true);

  audio.SetSoundStatus(false);
  // All seven types are tried with the switch off, so a single effect that ignores it shows up in
  // the count.
  for (const EffectCase& c : kEffects) audio.Play(c.type);

  EXPECT_EQ(effectsPlaying(audio), 0);
  EXPECT_TRUE(audio.source_music->isPlaying());
  // Both stored switches are read, because storing the sound as off must not disturb the stored
  // music setting.
  EXPECT_FALSE(storedSound());
  EXPECT_TRUE(storedMusic());
}

TEST_F(AudioTest, SoundOffLetsAnEffectAlreadySoundingFinish) {
  AudioManager& audio = AudioManager::Instance();
  audio.SetSoundStatus(true);
  audio.Play(GameSoundType::win);

  // The switch decides whether a later Play may start; it does not reach into a player that is
  // already running.
  audio.SetSoundStatus(false);

  EXPECT_TRUE(audio.source_win->isPlaying());
}

TEST_F(AudioTest, TheSameEffectTwiceRestartsItsOnePlayer) {
  AudioManager& audio = AudioManager::Instance();
  audio.SetSoundStatus(true);

  audio.Play(GameSoundType::win);
  audio.Play(GameSoundType::win);

  // If the second call made a player of its own, there would be six players here, or two effects
  // sounding.
  EXPECT_EQ(players(audio).size(), 5u);
  EXPECT_EQ(effectsPlaying(audio), 1);
  EXPECT_TRUE(audio.source_win->isPlaying());
}

TEST_F(AudioTest, DifferentEffectsOverlapEachOther) {
  AudioManager& audio = AudioManager::Instance();
  audio.SetSoundStatus(true);

  audio.Play(GameSoundType::win);
  audio.Play(GameSoundType::correct);

  // Unlike a repeat of one effect, the second call here goes to another player and must leave the
  // first one running.
  EXPECT_TRUE(audio.source_win->isPlaying());
  EXPECT_TRUE(audio.source_correct->isPlaying());
}

TEST_F(AudioTest, MusicSwitchStopsAndStartsTheMusicAndIsStoredEachTime) {
  AudioManager& audio = AudioManager::Instance();

  // Off comes first, so the music found playing further down can only come from the second call.
  audio.PlayMusic(false);
  EXPECT_FALSE(audio.source_music->isPlaying());
  EXPECT_FALSE(storedMusic());

  audio.PlayMusic(true);
  EXPECT_TRUE(audio.source_music->isPlaying());
  EXPECT_TRUE(storedMusic());
}

TEST_F(AudioTest, MusicStoredOffStaysSilentAtStartAndStaysOff) {
  Game::Instance();
  // Set before this test first asks for the manager, since what the music does at that moment is
  // under test.
  Game::Instance().mMusicStatus = false;
  // Saved as well, so the stored value read at the end is false unless the manager writes
  // something else over it.
  Game::Instance().saveUserData();

  AudioManager& audio = AudioManager::Instance();

  EXPECT_FALSE(audio.source_music->isPlaying());
  EXPECT_FALSE(storedMusic());
}

// With the music off nothing sounds at start, so the device waits for the first effect, which
// must still be heard (the first move's chime), and the music switched on later plays.
TEST_F(AudioTest, WithTheMusicOffTheFirstEffectOpensTheDeviceAndSounds) {
  Game::Instance();
  Game::Instance().mMusicStatus = false;
  Game::Instance().mSoundStatus = true;
  AudioManager& audio = AudioManager::Instance();
  // A few frames pass first, giving anything that would sound at start the chance to open the
  // device.
  harness_.step(3);
  // Fatal on failure: with a device already open, the check after Play would not show that the
  // effect opened it.
  ASSERT_FALSE(platform::audioAvailable()) << "nothing has sounded: no device is open";

  audio.Play(GameSoundType::correct);
  EXPECT_TRUE(platform::audioAvailable());
  EXPECT_TRUE(audio.source_correct->isPlaying());
  audio.PlayMusic(true);
  EXPECT_TRUE(audio.source_music->isPlaying());
}

TEST_F(AudioTest, MusicStoredOnStartsWithTheManager) {
  Game::Instance();
  // Only the value in memory is set, with no save, and that must be enough for the manager to
  // start the music.
  Game::Instance().mMusicStatus = true;

  EXPECT_TRUE(AudioManager::Instance().source_music->isPlaying());
}

// The browser's first download leaves clips for later: players made without them are silent, and
// take them when they arrive; the music then starts if it is on, and only then.
TEST_F(AudioTest, ClipsThatArriveLaterFillThePlayersThatLackedThem) {
  // The third flag is the expected result: music plays after the clips arrive only if it is
  // switched on, whether its own clip was the late one or not.
  struct Case {
    const char* name;
    bool musicOn;
    bool musicMissing;
    bool musicPlays;
  };
  // The rows share one manager, so each sets the music switch again; the second row would
  // otherwise inherit the playing music of the first.
  for (const Case& c : {Case{"music on, music late", true, true, true}, Case{"music off, music late", false, true, false},
                        Case{"music on, effects late", true, false, true}}) {
    SCOPED_TRACE(c.name);
    AudioManager& audio = AudioManager::Instance();
    audio.PlayMusic(c.musicOn);
    if (c.musicMissing) {
      // Stopped before its clip is taken away, so music heard afterwards was started by
      // clipsArrived and is not left over from PlayMusic.
      audio.source_music->stop();
      audio.source_music->clip = nullptr;
    }
    audio.source_win->clip = nullptr;
    // The clip itself is remembered, not its name, because a freshly loaded replacement would
    // carry the same name and pass a comparison of names.
    auto kept = audio.source_click->clip;

    audio.clipsArrived();

    ASSERT_TRUE(audio.source_music->clip);
    EXPECT_EQ(audio.source_music->clip->name, "music");
    EXPECT_EQ(audio.source_music->isPlaying(), c.musicPlays);
    ASSERT_TRUE(audio.source_win->clip);
    EXPECT_EQ(audio.source_win->clip->name, "win");
    EXPECT_EQ(audio.source_click->clip, kept);  // a player that had its clip keeps it
  }
}

TEST_F(AudioTest, MusicPlaysOnThroughSceneLoadsWithTheSamePlayers) {
  AudioManager& audio = AudioManager::Instance();
  audio.PlayMusic(true);
  // Taken before the loads, so players rebuilt along the way would show as a different pointer.
  platform::AudioPlayer* music = audio.source_music;

  harness_.loadScene("second");  // its builder asks for the manager again
  harness_.loadScene("first");

  EXPECT_EQ(&AudioManager::Instance(), &audio);
  EXPECT_EQ(AudioManager::Instance().source_music, music);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(platform::findAll<AudioManager>().size(), 1u);
  EXPECT_EQ(players(audio).size(), 5u);
}

TEST_F(AudioTest, InstanceIsCreatedOnceOnAKeptObject) {
  AudioManager& audio = AudioManager::Instance();

  EXPECT_EQ(&AudioManager::Instance(), &audio);
  EXPECT_EQ(audio.object().name(), "AudioManager");
  EXPECT_TRUE(audio.object().keptAcrossScenes());
  EXPECT_EQ(platform::findObject("AudioManager"), &audio.object());
}

TEST_F(AudioTest, AManagerPlacedInASceneIsRemoved) {
  // The manager is added directly to an ordinary object here, without going through Instance(), as
  // a scene with its own copy would do.
  platform::registerScene("placed", [] { platform::createObject("Placed").add<AudioManager>(); });
  harness_.loadScene("placed");
  ASSERT_EQ(platform::findAll<AudioManager>().size(), 1u);

  AudioManager& audio = AudioManager::Instance();
  // The frame leaves room for the removal to happen at the end of a step instead of inside
  // Instance().
  harness_.step();

  EXPECT_EQ(platform::findObject("Placed"), nullptr);
  ASSERT_EQ(platform::findAll<AudioManager>().size(), 1u);
  // One manager is left both before and after, so the count alone cannot tell which survived; it
  // has to be the one Instance() returned.
  EXPECT_EQ(platform::findAll<AudioManager>().front(), &audio);
  EXPECT_EQ(&AudioManager::Instance(), &audio);
}

}  // namespace
