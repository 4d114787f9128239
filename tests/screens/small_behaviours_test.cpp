// The small behaviours: long-press timings, the frame-rate text, screenshot numbering, the
// sprite getter's default sheet, the background fitter and the button animation chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "platform/core/files.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "screens/back_ground_controller.h"
#include "screens/button_click_controller.h"
#include "screens/button_long_press.h"
#include "screens/button_scale_controller.h"
#include "screens/fps.h"
#include "screens/notice.h"
#include "screens/screen_shot.h"
#include "screens/sprite_getter.h"

namespace {

using platform::SceneObject;

// Events land in one list in firing order, so comparing the list checks order and count as well as
// kind. The callbacks keep a pointer to the log, so it must stay at its address and live as long
// as the button can raise events.
struct PressLog {
  std::vector<std::string> events;
  void attach(ButtonLongPress& press) {
    press.onLongPress.add([this] { events.push_back("long"); });
    press.onLongPressCanceled.add([this] { events.push_back("canceled"); });
    press.onNormalClicked.add([this] { events.push_back("click"); });
  }
};

// Hands back two non-owning references: the button as the result and its ButtonLongPress through
// `press`. The canvas made here is reached as the button's parent, which is how a caller removes
// the whole set.
SceneObject& pressButton(ButtonLongPress** press) {
  SceneObject& canvas = platform::createUiObject("Canvas", nullptr);
  canvas.get<platform::UiRect>()->stretch();
  SceneObject& button = platform::createUiObject("Button", &canvas);
  button.get<platform::UiRect>()->place({0.5f, 0.5f}, {0, 0}, {200, 100});
  button.add<platform::UiImage>();
  button.add<platform::UiButton>();
  *press = &button.add<ButtonLongPress>();
  return button;
}

TEST(ButtonLongPress, HoldTimeSeparatesClicksFromLongPresses) {
  struct Case {
    float held;
    std::vector<std::string> events;
  };
  // The two holds lie on either side of holdTime. Releasing after 0.4 s gives a plain click; at
  // 0.6 s the long press has already fired during the hold, so the release reports "canceled" and
  // no click.
  const Case cases[] = {{0.4f, {"click"}}, {0.6f, {"long", "canceled"}}};
  platform::Harness harness;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    ButtonLongPress* press = nullptr;
    SceneObject& button = pressButton(&press);
    PressLog log;
    log.attach(*press);
    harness.step();
    const platform::Vec2 at = harness.screenCenterOf(button);
    harness.pressScreen(at);
    harness.advance(c.held);
    // Read while the pointer is still down, because the release below clears Hold again in both
    // cases.
    EXPECT_EQ(press->Hold, c.held > press->holdTime);
    harness.releaseScreen(at);
    EXPECT_EQ(log.events, c.events);
    EXPECT_FALSE(press->Hold);
    // The canvas goes before the next pass, or its button would lie under the new one at the same
    // spot. The log also dies at the end of this pass, and the old button's callbacks point to it.
    button.parent()->destroy();
    harness.step();
  }
}

TEST(ButtonLongPress, LeavingTheButtonCancelsBoth) {
  platform::Harness harness;
  ButtonLongPress* press = nullptr;
  SceneObject& button = pressButton(&press);
  PressLog log;
  log.attach(*press);
  harness.step();
  const platform::Vec2 at = harness.screenCenterOf(button);
  harness.pressScreen(at);
  harness.moveScreen({5, 5});
  // 0.7 s is longer than the 0.6 s that gives a long press in the test above, so the empty log
  // comes from leaving the button and not from too short a hold.
  harness.advance(0.7f);
  harness.releaseScreen({5, 5});
  EXPECT_TRUE(press->mouseExit);
  EXPECT_TRUE(log.events.empty());
}

// Member order matters: the harness is declared first, so it exists before the initializer of
// `button` creates an object, and it is destroyed last. Each test gets a fresh fixture, so
// `clicks` starts at 0.
class SpriteButton : public ::testing::Test {
 protected:
  platform::Harness harness;
  SceneObject& button = platform::createObject("SpriteButton");
  int clicks = 0;

  void SetUp() override {
    button.add<platform::SpriteRenderer>().sprite = Game::Instance().getGridSprite(false, 1);
    button.add<ButtonClickController>().onClicked = [this] { ++clicks; };
    harness.step();
  }
  float alpha() const { return button.get<platform::SpriteRenderer>()->color.a; }
};

TEST_F(SpriteButton, DimsWhilePressedAndClicksOnlyWhenReleasedOnIt) {
  harness.pressWorld({0, 0, 0});
  EXPECT_FLOAT_EQ(alpha(), 100.0f / 255.0f);
  // The release far from the sprite restores the full alpha but counts no click. The second press
  // is released slightly off the centre, still on the sprite, so the total is 1 and not 2.
  harness.releaseWorld({4, 4, 0});
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_EQ(clicks, 0);
  harness.pressWorld({0, 0, 0});
  harness.releaseWorld({0.2f, 0.1f, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(SpriteButton, APressOnAUiPanelIsNotItsPress) {
  SceneObject& panel = platform::createUiObject("Panel", nullptr);
  panel.get<platform::UiRect>()->stretch();
  // The filled image stretches over the whole canvas, so it lies over the sprite at the press
  // point. The alpha staying at 1 shows that the press never reached the sprite's controller, not
  // merely that the click was dropped.
  panel.add<platform::UiImage>().fill = true;
  harness.step();
  harness.pressWorld({0, 0, 0});
  EXPECT_FLOAT_EQ(alpha(), 1);
  harness.releaseWorld({0, 0, 0});
  EXPECT_EQ(clicks, 0);
}

TEST(FPS, ShowsTheRateWithTwoDecimals) {
  EXPECT_EQ(FPS::formatRate(59.8712f), "FPS:59.87");
  EXPECT_EQ(FPS::formatRate(0), "FPS:0.00");
  // The nearest float to 120.005 is about 120.004997, just under the halfway point, so two
  // decimals give 120.00 and not 120.01.
  EXPECT_EQ(FPS::formatRate(120.005f), "FPS:120.00");
}

TEST(FPS, StartsHiddenAndShowToggles) {
  platform::Harness harness;
  SceneObject& canvas = platform::createUiObject("Canvas", nullptr);
  SceneObject& holder = platform::createUiObject("FPS", &canvas);
  holder.add<platform::UiImage>();
  SceneObject& label = platform::createUiObject("Text", &holder);
  label.add<platform::UiText>();
  FPS& fps = holder.add<FPS>();
  EXPECT_FALSE(fps.need_update);
  EXPECT_FALSE(label.activeSelf());
  EXPECT_EQ(holder.get<platform::UiImage>()->color.a, 0);
  fps.Show();
  harness.step(3);
  EXPECT_TRUE(label.activeSelf());
  // rfind with start position 0 can match only at the very beginning, so this is a prefix test;
  // the number after it depends on the run.
  EXPECT_EQ(label.get<platform::UiText>()->text.rfind("FPS:", 0), 0u);
  fps.Show();
  EXPECT_FALSE(label.activeSelf());
  // Hiding also resets the measured rate, so the next showing does not begin with an old value.
  EXPECT_EQ(fps.f_Fps, 0);
}

TEST(ScreenShot, KeyCWritesNumberedPictures) {
  platform::Harness harness;
  platform::createObject("ScreenShot").add<ScreenShot>();
  for (int i = 0; i < 3; ++i) harness.tapKey(platform::Key::C);
  for (const char* name : {"1.png", "2.png", "3.png"}) {
    EXPECT_TRUE(platform::fileExists(ScreenShot::folder() + "/" + name)) << name;
  }
  EXPECT_FALSE(platform::fileExists(ScreenShot::folder() + "/4.png"));
  // The counter holds the last number used, not the next one to use.
  EXPECT_EQ(Game::Instance().mScreenShotNumber, 3);
}

TEST(ScreenShot, ANewRunDoesNotOverwriteEarlierPictures) {
  platform::Harness harness;
  platform::createFolder(ScreenShot::folder());
  for (const char* name : {"1.png", "2.png", "4.png"}) platform::writeFileAtomic(ScreenShot::folder() + "/" + name, "x");
  // With 1, 2 and 4 taken, the gap at 3 is filled first, then 4 is skipped for 5, and 6 follows.
  // Each path is written before the next is asked for, so the numbering meets the new file as it
  // would in play.
  const std::vector<std::string> expected = {"3.png", "5.png", "6.png"};
  for (const std::string& name : expected) {
    const std::string path = ScreenShot::nextPath();
    EXPECT_EQ(path, ScreenShot::folder() + "/" + name);
    platform::writeFileAtomic(path, "x");
  }
}

// What a notice says now; "(none)" when none shows.
std::string noticeText() {
  const SceneObject* notice = platform::findObject("Notice");
  return notice ? notice->getInChildren<platform::UiText>()->text : std::string("(none)");
}

// Each press says in a notice what became of the picture, and the notice of one picture is not
// in the next, taken while it still shows.
TEST(ScreenShot, ANoticeNamesEachPictureAndStaysOutOfTheNext) {
  const struct {
    const char* language;
    std::vector<std::string> notices;
  } cases[] = {{"English", {"Screenshot saved: screenshots/1.png", "Screenshot saved: screenshots/2.png"}},
               {"ChineseTraditional", {"截圖已儲存：screenshots/1.png", "截圖已儲存：screenshots/2.png"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    platform::HarnessOptions options;
    options.systemLanguage = c.language;
    platform::Harness harness(options);
    platform::createObject("ScreenShot").add<ScreenShot>();
    for (const std::string& notice : c.notices) {
      harness.tapKey(platform::Key::C);
      EXPECT_EQ(noticeText(), notice);
    }
    const platform::FileBytes first = platform::readFileBytes(ScreenShot::folder() + "/1.png", platform::kMiB);
    const platform::FileBytes second = platform::readFileBytes(ScreenShot::folder() + "/2.png", platform::kMiB);
    // Both reads must have succeeded before they are dereferenced below, so a missing picture ends
    // the test here.
    ASSERT_TRUE(first && second);
    // Nothing else in the scene changes between the two presses, so equal bytes mean that the
    // notice still showing at the second press was left out of its picture.
    EXPECT_TRUE(*first == *second) << "the second picture holds the first one's notice";
  }
}

TEST(ScreenShot, APictureThatCannotBeSavedIsSaidSo) {
  platform::Harness harness;
  // A plain file under the folder's name keeps the folder from being created, which makes the save
  // fail.
  ASSERT_TRUE(platform::writeFileAtomic(ScreenShot::folder(), "a file where the folder goes"));
  platform::createObject("ScreenShot").add<ScreenShot>();
  harness.tapKey(platform::Key::C);
  EXPECT_EQ(noticeText(), "The screenshot could not be saved");
  harness.advance(Notice::kShowSeconds + 0.1f);
  EXPECT_EQ(noticeText(), "(none)");
}

TEST(SpriteGetter, DefaultSheetIsTheActiveScenes) {
  platform::Harness harness;
  platform::registerScene("start", [] {
    SceneObject& o = platform::createObject("Picture");
    o.add<platform::SpriteRenderer>();
    // Only the sprite's name is set. The getter fills atlas_name with the name of the active
    // scene, so the scene has to be registered as "start" for the lookup to use that sheet.
    o.add<SpriteGetter>().sprite_name = "music_on";
  });
  harness.loadScene("start");
  harness.step();
  SceneObject* picture = platform::findObject("Picture");
  EXPECT_EQ(picture->get<platform::SpriteRenderer>()->sprite, Game::Instance().GetSpriteByName("music_on", "start"));
  EXPECT_EQ(picture->get<SpriteGetter>()->atlas_name, "start");
}

TEST(BackGroundController, FillsTheCameraViewAndKeepsAnOwnSprite) {
  platform::HarnessOptions options;
  options.width = 1600;
  options.height = 900;
  platform::Harness harness(options);
  SceneObject& plain = platform::createObject("Plain");
  plain.add<platform::SpriteRenderer>();
  plain.add<BackGroundController>();
  SceneObject& own = platform::createObject("Own");
  const platform::Sprite* card = Game::Instance().GetSpriteByName("card", "common");
  own.add<platform::SpriteRenderer>().sprite = card;
  own.add<BackGroundController>();
  harness.step(2);
  const auto* a = plain.get<platform::SpriteRenderer>();
  EXPECT_EQ(a->sprite, Game::Instance().GetSpriteByName("bg", "common"));
  EXPECT_EQ(a->drawMode, platform::SpriteRenderer::DrawMode::Sliced);
  // The view is 10 units high, and the width follows the window: 1600x900 gives 10 * 16 / 9, about
  // 17.78.
  EXPECT_NEAR(a->size.x, 10 * 16.0f / 9.0f, 1e-4);
  EXPECT_NEAR(a->size.y, 10, 1e-4);
  EXPECT_EQ(own.get<platform::SpriteRenderer>()->sprite, card);
}

TEST(BackGroundController, FollowsTheWindowWhenItChangesShape) {
  struct Shape {
    int width, height;
  };
  platform::Harness harness;
  SceneObject& paper = platform::createObject("Paper");
  paper.add<platform::SpriteRenderer>();
  paper.add<BackGroundController>();
  harness.step(2);
  for (const Shape s : {Shape{1024, 768}, Shape{2520, 1080}, Shape{1280, 720}}) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    harness.resize(s.width, s.height);
    const auto* drawer = paper.get<platform::SpriteRenderer>();
    // The size is read straight after the resize, with no extra step. The height stays 10 and the
    // width follows the shape: 13.33 for 1024x768, 23.33 for 2520x1080 and 17.78 for 1280x720.
    EXPECT_NEAR(drawer->size.x, 10.0f * s.width / s.height, 1e-4);
    EXPECT_NEAR(drawer->size.y, 10, 1e-4);
  }
}

TEST(ButtonScaleController, EachAnimationStartsTheNext) {
  platform::Harness harness;
  SceneObject& canvas = platform::createUiObject("Canvas", nullptr);
  std::vector<platform::Animator*> pops;
  ButtonScaleController* previous = nullptr;
  for (int i = 0; i < 3; ++i) {
    SceneObject& b = platform::createUiObject("B" + std::to_string(i), &canvas);
    auto& pop = b.add<platform::Animator>();
    // Only the first pop starts enabled; the others wait for the button before them to switch them
    // on.
    pop.setEnabled(i == 0);
    pops.push_back(&pop);
    // The link is set one pass late, when the next button exists, so the last controller keeps no
    // next.
    if (previous) previous->next = &b;
    previous = &b.add<ButtonScaleController>();
  }
  harness.step();
  EXPECT_TRUE(pops[0]->enabled());
  EXPECT_FALSE(pops[1]->enabled());
  // Pops of 0.25 s end at about 0.25, 0.5 and 0.75 s. Checking at 0.3, 0.6 and 0.9 s leaves room
  // for the frames lost at each hand-over.
  harness.advance(0.3f);
  EXPECT_FALSE(pops[0]->enabled());
  EXPECT_TRUE(pops[1]->enabled());
  harness.advance(0.3f);  // the second pop (0.25 s) has ended, the third plays
  EXPECT_FALSE(pops[1]->enabled());
  EXPECT_TRUE(pops[2]->enabled());
  harness.advance(0.3f);  // the last button has no next: its pop ends the chain
  EXPECT_FALSE(pops[2]->enabled());
}

}  // namespace
