// The start screen: switch pictures from the stored state, the toggles and their saves, the
// title by language, the order buttons and keys, the entries to the other boards' screens, and
// the keys' and the pad's focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "platform/core/files.h"
#include "platform/engine.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "scenes/scenes.h"
#include "scenes/start_scene.h"
#include "screens/menu_focus.h"
#include "screens/start_ui_controller.h"
#include "ui_geometry.h"

namespace {

using platform::SceneObject;

// The sprite now shown on a button's "Icon" child. The button, the child and its image must all
// exist, since each lookup is used unchecked.
const platform::Sprite* imageOf(const std::string& button) {
  return platform::findObject(button)->findChild("Icon")->get<platform::UiImage>()->sprite;
}

// Opens the start scene and gives it two frames. "level" is registered as an empty scene, so
// choosing an order has somewhere to go without building the real level list. Tests call this
// again to reopen the screen for their next case.
void openStart(platform::Harness& harness) {
  scenes::registerStartScene();
  platform::registerScene("level", [] {});
  harness.loadScene("start");
  harness.step(2);
}

// The saved user data as text. A file that can't be read gives an empty string, so a search for a
// tag in it fails the check instead of the read throwing.
std::string userData(const platform::Harness& harness) {
  return platform::readTextFile(harness.persistentPath() + "/user_data.xml", Game::kMaxUserDataBytes).value_or("");
}

TEST(StartScreen, SwitchPicturesShowTheStoredState) {
  struct Case {
    bool music, sound;
    const char *musicSprite, *soundSprite;
  };
  // All four combinations, so a picture wired to the other switch can't pass by chance.
  const Case cases[] = {{true, false, "music_on", "sound_off"}, {false, true, "music_off", "sound_on"},
                        {true, true, "music_on", "sound_on"},   {false, false, "music_off", "sound_off"}};
  platform::Harness harness;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.musicSprite) + " " + c.soundSprite);
    Game::Instance();
    // The switches are set before the scene opens, because this test is about the pictures it
    // opens with, not about a later change.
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
  // The checks below count on the sound being on at first: the first click must then turn it off
  // and the second on again.
  ASSERT_TRUE(Game::Instance().mSoundStatus);  // a new player
  StartUIController& ui = *platform::findAll<StartUIController>().at(0);
  ui.OnSoundButtonClicked();
  EXPECT_FALSE(Game::Instance().mSoundStatus);
  EXPECT_EQ(imageOf("SoundButton"), Game::Instance().GetGameSoundSprite(false));
  // The file is read straight after the click, with no frame between, so the toggle has to save at
  // once.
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
  // This also relies on a new player's music being on, as the first toggle must end at off.
  EXPECT_FALSE(Game::Instance().mMusicStatus);
  EXPECT_EQ(imageOf("MusicButton"), Game::Instance().GetGameMusicSprite(false));
  EXPECT_NE(userData(harness).find("<music>0</music>"), std::string::npos);
  ui.OnMusicButtonClicked();
  EXPECT_TRUE(Game::Instance().mMusicStatus);
  EXPECT_EQ(imageOf("MusicButton"), Game::Instance().GetGameMusicSprite(true));
}

// Each entry opens its screen; a screen the game does not hold (yet) logs one line and leaves the
// start screen as it was.
TEST(StartScreen, EntriesOpenTheirScreensAndAMissingOneChangesNothing) {
  struct Case {
    const char *button, *scene;
  };
  const Case cases[] = {{"DailyButton", "calendar"},
                        {"NewBoardButton", "new_board"},
                        {"CodeButton", "code"},
                        {"StatsButton", "statistics"}};
  platform::Harness harness;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    openStart(harness);
    const std::string missing = std::string("no scene is registered under the name \"") + c.scene + "\"";
    harness.click(*platform::findObject(c.button));
    harness.step(2);
    EXPECT_EQ(platform::currentSceneName(), "start");
    EXPECT_EQ(std::count_if(harness.logLines().begin(), harness.logLines().end(),
                            [&missing](const std::string& line) { return line.find(missing) != std::string::npos; }),
              1);
    ASSERT_NE(platform::findObject(c.button), nullptr);
    harness.click(*platform::findObject("Order3"));  // the screen still answers
    harness.step();
    EXPECT_EQ(platform::currentSceneName(), "level");
    platform::registerScene(c.scene, [] {});
    openStart(harness);
    harness.click(*platform::findObject(c.button));
    harness.step();
    EXPECT_EQ(platform::currentSceneName(), c.scene);
  }
}

// With every screen of the game there, each entry reaches its own screen, whose back button
// returns to the start screen.
TEST(StartScreen, EachEntryReachesItsScreenAndItsBackButtonReturns) {
  const std::pair<const char*, const char*> entries[] = {
      {"DailyButton", "calendar"}, {"NewBoardButton", "new_board"}, {"CodeButton", "code"}, {"StatsButton", "statistics"}};
  platform::Harness harness;
  scenes::registerAllScenes();
  for (const auto& [button, scene] : entries) {
    SCOPED_TRACE(button);
    harness.loadScene("start");
    harness.step(2);
    harness.click(*platform::findObject(button));
    harness.step(2);
    EXPECT_EQ(platform::currentSceneName(), scene);
    const SceneObject* back = platform::findObject("BackButton");
    ASSERT_NE(back, nullptr);
    harness.click(*back);
    harness.step(2);
    EXPECT_EQ(platform::currentSceneName(), "start");
  }
}

// The keys' and the pad's focus: the first press shows the ring on the first order button, the
// arrows and the d-pad move it over the order buttons, down to the entries and along them, and
// Enter or A presses the ringed button.
TEST(StartScreen, KeysAndPadMoveTheFocusOverTheOrdersAndTheEntries) {
  using platform::Key;
  using platform::PadButton;
  struct Case {
    std::vector<Key> keys;
    const char* ringed;
  };
  const Case cases[] = {{{Key::Right}, "Order3"},
                        {{Key::Right, Key::Right, Key::Right}, "Order5"},
                        {{Key::Right, Key::Left}, "Order3"},
                        {{Key::Down, Key::Down}, "NewBoardButton"},
                        {{Key::Down, Key::Down, Key::Left}, "DailyButton"},
                        {{Key::Down, Key::Right, Key::Right, Key::Down, Key::Right}, "StatsButton"},
                        {{Key::Down, Key::Down, Key::Down}, "NewBoardButton"},  // nothing below the entries
                        {{Key::Down, Key::Down, Key::Up}, "Order3"}};
  platform::Harness harness;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ringed) + " after " + std::to_string(c.keys.size()) + " keys");
    openStart(harness);
    const MenuFocus& focus = *platform::findAll<MenuFocus>().at(0);
    EXPECT_EQ(focus.focused(), nullptr);
    EXPECT_FALSE(platform::findObject("FocusRing")->activeInHierarchy());
    for (const Key key : c.keys) harness.tapKey(key);
    ASSERT_NE(focus.focused(), nullptr);
    EXPECT_EQ(focus.focused()->name(), c.ringed);
    const platform::Rect ring = ui_geometry::rectOf("FocusRing"), button = ui_geometry::rectOf(c.ringed);
    EXPECT_TRUE(ui_geometry::inside(button, ring)) << "the ring round the button";
  }
  platform::registerScene("new_board", [] {});
  openStart(harness);
  ASSERT_TRUE(harness.connectGamepad());
  for (const PadButton button : {PadButton::DpadDown, PadButton::DpadDown, PadButton::A}) harness.pressPad(button);
  harness.step();
  EXPECT_EQ(platform::currentSceneName(), "new_board");
  openStart(harness);
  for (const Key key : {Key::Down, Key::Down, Key::Right, Key::Enter}) harness.tapKey(key);
  harness.step();
  EXPECT_EQ(platform::currentSceneName(), "start") << "no screen for the codes: the start screen stays";
}

TEST(StartScreen, TitlePictureFollowsTheSystemLanguage) {
  platform::HarnessOptions options;
  // The language goes into the options, as the harness is built from them before the scene opens.
  options.systemLanguage = "ChineseTraditional";
  platform::Harness harness(options);
  openStart(harness);
  // The title is two objects of which one is active; for this language it must be the second, with
  // the Chinese picture.
  EXPECT_FALSE(platform::findObject("TitleImage")->activeSelf());
  EXPECT_TRUE(platform::findObject("TitleImage2")->activeSelf());
  EXPECT_EQ(platform::findObject("TitleImage2")->get<platform::UiImage>()->sprite,
            Game::Instance().GetSpriteByName("title_chinese", "title"));
}

TEST(StartScreen, OrderButtonSetsTheOrderBeforeTheLevelList) {
  platform::Harness harness;
  openStart(harness);
  // A real pointer click on the button, not a call to its handler, so the button's wiring is
  // tested too.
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
  // Both key groups are tried with a valid 5, and 2 and 6 lie just outside the orders 3 to 5.
  const Case cases[] = {{"3", Keys::TopRow, 3}, {"4", Keys::TopRow, 4}, {"5", Keys::TopRow, 5},
                        {"5", Keys::Keypad, 5}, {"6", Keys::TopRow, 0}, {"2", Keys::Keypad, 0}};
  platform::Harness harness;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.digit) + (c.from == Keys::Keypad ? " on the keypad" : ""));
    openStart(harness);
    // Starting from another order makes the change visible: key 3 starts from 4, key 5 from 3. For
    // the keys that choose nothing the order starts at 3 and must still be 3 afterwards.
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
  // No notice may be there beforehand, or the one found later would not prove that the click made
  // it.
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
  // The short hold must come first: once the long one has shown the counter it stays on, and the
  // check after a short press would fail.
  for (float held : {0.5f, 1.6f}) {
    harness.pressScreen(title);
    harness.advance(held);
    harness.releaseScreen(title);
    harness.step();
    // Expected hidden after 0.5 s and shown after 1.6 s; the 1.5 here only tells the two cases
    // apart.
    EXPECT_EQ(rate.activeSelf(), held > 1.5f) << held;
  }
}

}  // namespace
