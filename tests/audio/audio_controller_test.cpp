// Button sounds: an AudioController plays its effect on each click of its button.
#include "audio/audio_controller.h"

#include <gtest/gtest.h>

#include "audio/audio_fixture.h"
#include "platform/ui.h"

namespace {

// The tests build a small canvas with a button, add an AudioController, let a few frames start it,
// and click through the harness. The result is read from the AudioManager's players, which all
// cases share, so effects left playing would count in the next one. Setup turns the music off and
// the sound on.
class AudioControllerTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    AudioManager::Instance().PlayMusic(false);
    AudioManager::Instance().SetSoundStatus(true);
  }

  platform::UiButton& makeButton() {
    platform::SceneObject& canvas = platform::createUiObject("Canvas", nullptr);
    platform::SceneObject& object = platform::createUiObject("Button", &canvas);
    // A button of real size in the middle of the canvas gives the harness's click something to
    // land on once the layout has run.
    object.get<platform::UiRect>()->place({0.5f, 0.5f}, {}, {200, 120});
    object.add<platform::UiImage>().fill = true;
    return object.add<platform::UiButton>();
  }

  void clickAfterStart(platform::UiButton& button) {
    harness_.step(2);  // the controller starts and the layout places the button
    harness_.click(button.object());
  }
};

struct ButtonCase {
  GameSoundType type;
  // A pointer to a member, so the table can name a player without an AudioManager at hand; it is
  // applied to the instance inside the test.
  platform::AudioPlayer* AudioManager::*player;  // nullptr: silent
  const char* name;
};

const ButtonCase kButtons[] = {
    {GameSoundType::click, &AudioManager::source_click, "click"},
    {GameSoundType::win, &AudioManager::source_win, "win"},
    {GameSoundType::pop, nullptr, "pop"},
    {GameSoundType::none, nullptr, "none"},
};

TEST_F(AudioControllerTest, AClickPlaysTheButtonsEffect) {
  for (const ButtonCase& c : kButtons) {
    SCOPED_TRACE(c.name);
    AudioManager& audio = AudioManager::Instance();
    // Silences what the previous case started, or the count below could find two effects playing.
    for (platform::AudioPlayer* p : effectPlayers(audio)) p->stop();
    platform::UiButton& button = makeButton();
    AudioController::attachTo(button, c.type);

    clickAfterStart(button);

    // The count shows that no other effect plays along, and the check after it that the one
    // playing is the right one.
    EXPECT_EQ(effectsPlaying(audio), c.player ? 1 : 0);
    if (c.player) {
      EXPECT_TRUE((audio.*c.player)->isPlaying());
    }
    // Destroying the canvas takes the button with it, and the step lets that happen before the
    // next case puts its button in the same place.
    button.object().parent()->destroy();
    harness_.step();
  }
}

TEST_F(AudioControllerTest, AControllerBelowTheButtonUsesTheNearestAncestorsButton) {
  platform::UiButton& button = makeButton();
  platform::SceneObject& caption = platform::createUiObject("Caption", &button.object());
  // The type is set before the first step, so it is in place when the controller starts.
  caption.add<AudioController>().mMusicType = GameSoundType::win;

  clickAfterStart(button);

  EXPECT_TRUE(AudioManager::Instance().source_win->isPlaying());
}

TEST_F(AudioControllerTest, ClicksAreSilentWithSoundOff) {
  platform::UiButton& button = makeButton();
  AudioController::attachTo(button, GameSoundType::win);
  // Switched off after the controller is attached, so the setting must still be respected when the
  // click comes.
  AudioManager::Instance().SetSoundStatus(false);

  clickAfterStart(button);

  EXPECT_EQ(effectsPlaying(AudioManager::Instance()), 0);
}

TEST_F(AudioControllerTest, AControllerWithoutAButtonDoesNothing) {
  platform::SceneObject& lone = platform::createUiObject("Lone", nullptr);
  // Neither this object nor an ancestor has a button, so the search for one ends empty and
  // starting must cope with that.
  lone.add<AudioController>();

  harness_.step(2);

  EXPECT_EQ(effectsPlaying(AudioManager::Instance()), 0);
}

}  // namespace
