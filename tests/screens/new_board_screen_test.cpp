// The new board screen: the difficulties an order is not made in are dimmed and cannot be touched,
// an order that lacks the chosen difficulty takes the hardest one below it, the choice stays for
// the run; keys and the pad reach every choice and play; back returns to the start screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/harness.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scenes/new_board_scene.h"
#include "screens/menu_focus.h"
#include "screens/new_board_ui_controller.h"
#include "ui_geometry.h"
#include "reader_parts.h"

namespace {

using platform::Key;
using platform::PadButton;

void openNewBoard(platform::Harness& harness) {
  scenes::registerNewBoardScene();
  platform::registerScene("start", [] {});
  platform::registerScene("main", [] {});
  harness.loadScene("new_board");
  harness.step(2);
}

NewBoardUIController& ui() { return *platform::findAll<NewBoardUIController>().at(0); }

bool open(const std::string& grade) {
  return platform::findObject("Grade" + grade)->get<platform::UiButton>()->interactable;
}

std::string note() {
  const platform::SceneObject& object = *platform::findObject("Note");
  return object.activeInHierarchy() ? object.get<platform::UiText>()->text : "<hidden>";
}

TEST(NewBoardScreen, AnOrderDimsTheDifficultiesItLacksAndMovesTheChoiceDown) {
  struct Case {
    const char* click;
    int order, grade;
    std::vector<const char*> dimmed;
  };
  const Case cases[] = {
      {"Order4Choice", 4, 1, {}},
      {"Grade5", 4, 5, {}},
      {"Order3Choice", 3, 4, {"3", "5"}},  // 5 is not made on 3 x 3: the hardest below it
      {"Grade5", 3, 4, {"3", "5"}},        // a dimmed one cannot be chosen
      {"Grade3", 3, 4, {"3", "5"}},
      {"Grade2", 3, 2, {"3", "5"}},
      {"Order5Choice", 5, 2, {}},  // the choice kept when the order has it
  };
  platform::Harness harness;
  openNewBoard(harness);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.click);
    const platform::Vec2 at = harness.screenCenterOf(*platform::findObject(c.click));
    harness.touchScreen(at);  // a finger, as on a phone
    harness.liftFinger(at);
    EXPECT_EQ(ui().order(), c.order);
    EXPECT_EQ(ui().grade(), c.grade);
    for (const char* grade : {"1", "2", "3", "4", "5"}) {
      const bool dimmed = std::find_if(c.dimmed.begin(), c.dimmed.end(), [grade](const char* d) {
                            return std::string(d) == grade;
                          }) != c.dimmed.end();
      EXPECT_EQ(open(grade), !dimmed) << grade;
    }
    EXPECT_EQ(note(), c.dimmed.empty() ? "<hidden>" : "Not every difficulty can be made on a 3 × 3 board");
  }
  // The choice stays for the run: the screen opened again shows it.
  harness.loadScene("start");
  openNewBoard(harness);
  EXPECT_EQ(ui().order(), 5);
  EXPECT_EQ(ui().grade(), 2);
}

// The focus ring reaches the orders, the difficulties and play in screen order; Enter or A
// chooses or plays, Escape or B goes back.
TEST(NewBoardScreen, KeysAndPadChooseThePlayAndGoBack) {
  platform::Harness harness;
  openNewBoard(harness);
  for (const Key key : {Key::Down, Key::Right, Key::Enter}) harness.tapKey(key);  // shown, then 4 x 4 chosen
  EXPECT_EQ(ui().order(), 4);
  for (const Key key : {Key::Down, Key::Right, Key::Space}) harness.tapKey(key);  // the one below 4 x 4, then right
  EXPECT_EQ(ui().grade(), 4);
  const MenuFocus& focus = *platform::findAll<MenuFocus>().at(0);
  harness.tapKey(Key::Down);
  EXPECT_EQ(focus.focused()->name(), "PlayButton");
  harness.tapKey(Key::Up);
  EXPECT_EQ(focus.focused()->name(), "Grade2") << "the difficulty right above play";
  harness.tapKey(Key::Back);
  harness.step();
  EXPECT_EQ(platform::currentSceneName(), "start");

  openNewBoard(harness);
  ASSERT_TRUE(harness.connectGamepad());
  for (const PadButton button : {PadButton::DpadDown, PadButton::DpadRight, PadButton::DpadRight, PadButton::A}) {
    harness.pressPad(button);
  }
  EXPECT_EQ(ui().order(), 5);
  for (const PadButton button : {PadButton::DpadDown, PadButton::DpadDown, PadButton::A}) harness.pressPad(button);
  harness.step();
  EXPECT_EQ(platform::currentSceneName(), "main") << "play";
  openNewBoard(harness);
  harness.pressPad(PadButton::B);
  harness.step();
  EXPECT_EQ(platform::currentSceneName(), "start");
}



// The lines under the choices take the height their text wraps to, so a note of two lines on a
// narrow card runs into neither the status below it nor the buttons above.
TEST(NewBoardScreen, TheLinesKeepApartWhereTheNoteWraps) {
  for (const auto& [width, height] : {std::pair{720, 1280}, {360, 640}, {1280, 720}, {640, 360}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    platform::HarnessOptions options;
    options.width = width;
    options.height = height;
    platform::Harness harness(options);
    openNewBoard(harness);
    const platform::Vec2 at = harness.screenCenterOf(*platform::findObject("Order3Choice"));
    harness.touchScreen(at);
    harness.liftFinger(at);
    harness.step();
    const platform::SceneObject& noteObject = *platform::findObject("Note");
    const platform::Rect box = ui_geometry::rectOf(noteObject);
    const float pointsPerUnit = box.w / noteObject.get<platform::UiRect>()->size.x;
    EXPECT_LE(platform::textBlockSize(*noteObject.get<platform::UiText>(), box.w, pointsPerUnit).y,
              box.h + ui_geometry::kSlack);
    for (const char* other : {"Status", "Grade1", "Grade2"}) {
      EXPECT_FALSE(ui_geometry::overlap(box, ui_geometry::rectOf(other))) << other;
    }
  }
}
// The reader names the chosen order and difficulty as chosen, the ones that cannot be chosen as
// dimmed, and reads the lines on the card; anew as the choice changes.
TEST(NewBoardScreen, TheReaderNamesTheChoiceAndReadsTheLines) {
  struct Case {
    const char* click;  // nothing for the screen as it opens
    std::vector<const char*> read, unread;
  };
  const Case cases[] = {
      {nullptr,
       {"button 3 × 3, chosen", "button 4 × 4", "button Difficulty 1, chosen", "button Difficulty 2",
        "dimmed Difficulty 3", "note Not every difficulty can be made on a 3 × 3 board",
        "note No board of this kind in play", "button Play", "button Back"},
       {}},
      {"Order4Choice",
       {"button 3 × 3", "button 4 × 4, chosen", "button Difficulty 3", "button Difficulty 1, chosen"},
       {"note Not every difficulty can be made on a 3 × 3 board", "button 3 × 3, chosen"}},
      {"Grade5", {"button Difficulty 5, chosen", "button Difficulty 1"}, {"button Difficulty 1, chosen"}},
  };
  platform::Harness harness;
  openNewBoard(harness);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.click ? c.click : "as opened");
    if (c.click) {
      harness.click(*platform::findObject(c.click));
      harness.step();
    }
    const std::vector<std::string> read = readerParts();
    for (const std::string line : c.read) {
      EXPECT_NE(std::find(read.begin(), read.end(), line), read.end()) << line << '\n' << testing::PrintToString(read);
    }
    for (const std::string line : c.unread) {
      EXPECT_EQ(std::find(read.begin(), read.end(), line), read.end()) << line;
    }
  }
}

}  // namespace
