// The start screen: switch pictures from the stored state, the toggles and their saves, the
// title by language, and the order buttons and keys.
#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "platform/core/files.h"
#include "platform/engine.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "scenes/start_scene.h"
#include "screens/start_ui_controller.h"

namespace {

using platform::SceneObject;

const platform::Sprite* imageOf(const std::string& button) {
  return platform::findObject(button)->findChild("Icon")->get<platform::UiImage>()->sprite;
}

void openStart(platform::Harness& harness) {
  scenes::registerStartScene();
  platform::registerScene("level", [] {});
  harness.loadScene("start");
  harness.step(2);
}

std::string userData(const platform::Harness& harness) {
  return platform::readTextFile(harness.persistentPath() + "/user_data.xml", Game::kMaxUserDataBytes).value_or("");
}

TEST(StartScreen, SwitchPicturesShowTheStoredState) {
  struct Case {
    bool music, sound;
    const char *musicSprite, *soundSprite;
  };
  const Case cases[] = {{true, false, "music_on", "sound_off"}, {false, true, "music_off", "sound_on"},
                        {true, true, "music_on", "sound_on"},   {false, false, "music_off", "sound_off"}};
  platform::Harness harness;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.musicSprite) + " " + c.soundSprite);
    Game::Instance();
    Game::Instance().mMusicStatus = c.music;
    Game::Instance().mSoundStatus = c.sound;
    openStart(harness);
    EXPECT_EQ(imageOf("MusicButton"), Game::Instance().GetSpriteByName(c.musicSprite, "start"));
    EXPECT_EQ(imageOf("SoundButton"), Game::Instance().GetSpriteByName(c.soundSprite, "start"));
  }
}

TEST(StartScreen, SoundButtonTogglesPictureAndStoredSwitch) {
  platform::Harness harness;
  openStart(harness);
  ASSERT_TRUE(Game::Instance().mSoundStatus);  // a new player
  StartUIController& ui = *platform::findAll<StartUIController>().at(0);
  ui.OnSoundButtonClicked();
  EXPECT_FALSE(Game::Instance().mSoundStatus);
  EXPECT_EQ(imageOf("SoundButton"), Game::Instance().GetGameSoundSprite(false));
  EXPECT_NE(userData(harness).find("<sound>0</sound>"), std::string::npos);
  ui.OnSoundButtonClicked();
  EXPECT_TRUE(Game::Instance().mSoundStatus);
  EXPECT_EQ(imageOf("SoundButton"), Game::Instance().GetGameSoundSprite(true));
  EXPECT_NE(userData(harness).find("<sound>1</sound>"), std::string::npos);
}

TEST(StartScreen, MusicButtonTogglesPictureAndStoredSwitch) {
  platform::Harness harness;
  openStart(harness);
  StartUIController& ui = *platform::findAll<StartUIController>().at(0);
  ui.OnMusicButtonClicked();
  EXPECT_FALSE(Game::Instance().mMusicStatus);
  EXPECT_EQ(imageOf("MusicButton"), Game::Instance().GetGameMusicSprite(false));
  EXPECT_NE(userData(harness).find("<music>0</music>"), std::string::npos);
  ui.OnMusicButtonClicked();
  EXPECT_TRUE(Game::Instance().mMusicStatus);
  EXPECT_EQ(imageOf("MusicButton"), Game::Instance().GetGameMusicSprite(true));
}

// Off for a new player; the switch's picture, the stored value and a notice follow each click.
TEST(StartScreen, DeadEndWarningButtonTogglesPictureStoredSwitchAndSaysWhich) {
  platform::Harness harness;
  openStart(harness);
  ASSERT_FALSE(Game::Instance().mDeadEndWarning);
  EXPECT_EQ(imageOf("DeadEndButton"), Game::Instance().GetSpriteByName("dead_end_off", "start"));
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    harness.click(*platform::findObject("DeadEndButton"));
    harness.step();
    EXPECT_EQ(Game::Instance().mDeadEndWarning, on);
    EXPECT_EQ(imageOf("DeadEndButton"), Game::Instance().GetSpriteByName(on ? "dead_end_on" : "dead_end_off", "start"));
    EXPECT_NE(userData(harness).find(on ? "<dead_end_warning>1</dead_end_warning>" : "<dead_end_warning>0</dead_end_warning>"),
              std::string::npos);
    const SceneObject* notice = platform::findObject("Notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getInChildren<platform::UiText>(true)->text, on ? "Dead-end warning on" : "Dead-end warning off");
  }
}

TEST(StartScreen, TitlePictureFollowsTheSystemLanguage) {
  platform::HarnessOptions options;
  options.systemLanguage = "ChineseTraditional";
  platform::Harness harness(options);
  openStart(harness);
  EXPECT_FALSE(platform::findObject("TitleImage")->activeSelf());
  EXPECT_TRUE(platform::findObject("TitleImage2")->activeSelf());
  EXPECT_EQ(platform::findObject("TitleImage2")->get<platform::UiImage>()->sprite,
            Game::Instance().GetSpriteByName("title_chinese", "title"));
}

TEST(StartScreen, OrderButtonSetsTheOrderBeforeTheLevelList) {
  platform::Harness harness;
  openStart(harness);
  harness.click(*platform::findObject("Order4"));
  harness.step();
  EXPECT_EQ(Game::Instance().mOrder, 4);
  EXPECT_EQ(platform::currentSceneName(), "level");
}

// A digit key does what its order button does; another digit leaves the start screen open.
TEST(StartScreen, DigitKeysChooseTheOrderAsTheButtonsDo) {
  using Keys = platform::Harness::DigitKeys;
  struct Case {
    const char* digit;
    Keys from;
    int order;  // 0: the start screen stays
  };
  const Case cases[] = {{"3", Keys::TopRow, 3}, {"4", Keys::TopRow, 4}, {"5", Keys::TopRow, 5},
                        {"5", Keys::Keypad, 5}, {"6", Keys::TopRow, 0}, {"2", Keys::Keypad, 0}};
  platform::Harness harness;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.digit) + (c.from == Keys::Keypad ? " on the keypad" : ""));
    openStart(harness);
    Game::Instance().setOrder(c.order == 3 ? 4 : 3);  // not the order the key chooses
    const int before = Game::Instance().mOrder;
    harness.typeDigits(c.digit, c.from);
    harness.step();
    EXPECT_EQ(platform::currentSceneName(), c.order ? "level" : "start");
    EXPECT_EQ(Game::Instance().mOrder, c.order ? c.order : before);
  }
}

// The desktop share puts the game's link on the clipboard (the notice shows only when that
// worked) and says so in the player's language.
TEST(StartScreen, ShareButtonCopiesTheLinkWithANotice) {
  platform::HarnessOptions options;
  options.systemLanguage = "ChineseTraditional";
  platform::Harness harness(options);
  openStart(harness);
  ASSERT_EQ(platform::findObject("Notice"), nullptr);
  harness.click(*platform::findObject("ShareButton"));
  harness.step();
  SceneObject* notice = platform::findObject("Notice");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->getInChildren<platform::UiText>()->text, "連結已複製");
}

// The fullscreen button sits in the corner row where the window can go fullscreen and turns it on
// and off; where it cannot (a phone's browser without fullscreen) the row has no such button.
TEST(StartScreen, FullscreenButtonOnlyWhereTheWindowCanGoFullscreen) {
  for (const bool offered : {true, false}) {
    SCOPED_TRACE(offered ? "offered" : "not offered");
    platform::HarnessOptions options;
    options.fullscreenOffered = offered;
    platform::Harness harness(options);
    openStart(harness);
    SceneObject& button = *platform::findObject("FullscreenButton");
    EXPECT_EQ(button.activeInHierarchy(), offered);
    if (!offered) continue;
    for (const bool on : {true, false}) {
      harness.click(button);
      harness.step();
      EXPECT_EQ(platform::fullscreen(), on);
    }
  }
}

// Holding the title a while shows the frame-rate counter; a short press does not.
TEST(StartScreen, HoldingTheTitleShowsTheFrameRate) {
  platform::Harness harness;
  openStart(harness);
  SceneObject& rate = *platform::findObject("FPS")->findChild("Text");
  const platform::Vec2 title = harness.screenCenterOf(*platform::findObject("TitleHold"));
  for (float held : {0.5f, 1.6f}) {
    harness.pressScreen(title);
    harness.advance(held);
    harness.releaseScreen(title);
    harness.step();
    EXPECT_EQ(rate.activeSelf(), held > 1.5f) << held;
  }
}

}  // namespace
