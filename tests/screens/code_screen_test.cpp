// The code screen through the real scenes: a code typed in any spelling the reader takes, tapped
// on the key pad, pressed there by keys or a gamepad, or pasted (Ctrl+V, the Paste key, a shared
// link) opens its board; a text that is no code says why in the player's language and changes
// nothing; the screen lays out at every window shape; Back returns to the start screen with text
// typing off again. A code in the browser page's address opens its board too, or says why over
// the start screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "kit/display_settings.h"
#include "kit/look.h"
#include "platform/engine.h"
#include "platform/harness.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "play_scene.h"
#include "rules/board_code.h"
#include "scenes/code_scene.h"
#include "scenes/level_scene.h"
#include "scenes/main_scene.h"
#include "scenes/start_scene.h"
#include "screens/address_code.h"
#include "screens/code_ui_controller.h"

#include "contrast.h"
#include "ui_geometry.h"
#include "reader_parts.h"

namespace {

using platform::Harness;
using platform::Key;
using platform::SceneObject;

// 2 7 6 / . 5 . / . . 8: a board whose code holds a 1 and a 0, the digits that look like letters.
const Puzzle kBoard = *Puzzle::of(3, {2, 7, 6, 0, 5, 0, 0, 0, 8}, {2, 7, 6, 9, 5, 1, 4, 3, 8});
const std::string kCode = *encodeBoardCode(kBoard);

// A code body with its check character, so the reader gets past the check to the numbers.
std::string checked(const std::string& body) { return body + boardCodeCheckCharacter(body); }

class CodeScreen : public ::testing::Test {
 public:
  void SetUp() override { open(1280, 720); }

  void open(int width, int height) {
    harness.reset();
    platform::HarnessOptions options;
    options.width = width;
    options.height = height;
    harness = std::make_unique<Harness>(options);
    scenes::registerStartScene();
    scenes::registerLevelScene();
    scenes::registerMainScene();
    scenes::registerCodeScene();
    Game::Instance().mSeeding.finish();
    Game::Instance().mGuided = true;  // the help seen: the board comes up alone
    harness->loadScene("code");
  }

  CodeUIController& ui() { return *platform::findAll<CodeUIController>().at(0); }
  std::string field() { return ui().Field->text; }
  std::string message() { return ui().Message->text; }
  void press(const std::string& name) {
    harness->click(*platform::findObject(name));
    harness->step();
  }
  // The givens of the board in play, empty when none is.
  std::vector<int> boardInPlay() {
    harness->step(2);
    if (platform::currentSceneName() != "main" || !play_scene::board() || !play_scene::board()->session()) return {};
    return play_scene::board()->session()->puzzle().givens;
  }

  std::unique_ptr<Harness> harness;
};

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The code as a player might write it: small letters, l and I for 1, o for 0, dashes and spaces.
std::string looselyWritten(const std::string& code) {
  std::string out;
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (i == 3) out += '-';
    if (i == 8) out += ' ';
    const char c = code[i];
    out += c == '1' ? (i % 2 ? 'l' : 'I') : c == '0' ? 'o' : static_cast<char>(std::tolower(c));
  }
  return out;
}

TEST_F(CodeScreen, ACodeInAnySpellingTheReaderTakesOpensItsBoard) {
  ASSERT_TRUE(kCode.find_first_of("01") != std::string::npos) << kCode;
  struct Case {
    const char* how;
    std::function<void(CodeScreen&)> enter;
  };
  const Case cases[] = {
      {"typed in capitals, Enter", [](CodeScreen& t) {
         t.harness->typeText(kCode);
         t.harness->tapKey(Key::Enter);
       }},
      {"typed loosely, the Open key", [](CodeScreen& t) {
         t.harness->typeText(looselyWritten(kCode));
         EXPECT_EQ(t.field(), kCode.substr(0, 4) + " " + kCode.substr(4));
         t.press("OpenKey");
       }},
      {"typed a character at a time", [](CodeScreen& t) {
         for (char c : lower(kCode)) t.harness->typeText(std::string(1, c));
         t.harness->tapKey(Key::Enter);
       }},
      {"tapped on the key pad", [](CodeScreen& t) {
         for (char c : kCode) t.press(std::string("Key") + c);
         t.press("OpenKey");
       }},
      {"a shared link pasted with Ctrl+V", [](CodeScreen& t) {
         ASSERT_TRUE(platform::setClipboardText("  https://velmora.example/play/#b=" + kCode + "\r\n"));
         t.harness->tapKey(Key::V, {.ctrl = true});
         t.harness->tapKey(Key::Enter);
       }},
      {"pasted over a wrong start with the Paste key", [](CodeScreen& t) {
         t.harness->typeText("5ZZ");
         ASSERT_TRUE(platform::setClipboardText(lower(kCode)));
         t.press("PasteKey");
         t.harness->step();
         EXPECT_EQ(t.ui().entry().characters(), kCode);
         t.press("OpenKey");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    open(1280, 720);
    c.enter(*this);
    EXPECT_EQ(boardInPlay(), kBoard.givens);
    EXPECT_FALSE(platform::textTyping());
  }
}

// Each text that is no code keeps the screen, what was typed before it and the game as they
// were, and says why in one sentence.
TEST_F(CodeScreen, ATextThatIsNoCodeSaysWhyAndChangesNothing) {
  const std::string body = kCode.substr(0, kCode.size() - 1);
  std::string mistyped = kCode;
  mistyped[2] = mistyped[2] == 'A' ? 'B' : 'A';
  enum class Way { TypedThenOpened, Typed, Pasted };
  struct Case {
    Way way;
    std::string text;
    const char* sentence;
  };
  const Case cases[] = {
      {Way::TypedThenOpened, "", "A board code has 7, 13 or 23 characters."},
      {Way::TypedThenOpened, body, "A board code has 7, 13 or 23 characters."},
      {Way::TypedThenOpened, mistyped, "This code has a typing mistake: check it character by character."},
      {Way::TypedThenOpened, checked("4" + body.substr(1)), "A board code starts with the board's size: 3, 4 or 5."},
      // the four stored cells 9 9 9 9: the rows' sums then give a last column of -3
      {Way::TypedThenOpened, checked("3H2480"), "This code does not hold each number of the board once."},
      // 1 5 9 / 6 7 2 / 8 3 4: each number once, the rows and columns right, the diagonals not
      {Way::TypedThenOpened, checked("30HB80"), "This code's numbers do not make a magic square."},
      {Way::TypedThenOpened, checked(kCode.substr(0, 4) + "00"), "This code's board has no empty cell to fill."},
      {Way::Typed, "U", "A board code holds only letters and digits."},
      {Way::Typed, "%", "A board code holds only letters and digits."},
      {Way::Typed, std::string(kLongestBoardCode, '7'), "A board code has 7, 13 or 23 characters."},
      {Way::Pasted, std::string(100000, '3'), "This text is far too long to be a board code."},
      {Way::Pasted, "<script>", "A board code holds only letters and digits."},
      {Way::Pasted, kCode + "\n" + kCode, "A board code holds only letters and digits."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 30));
    open(1280, 720);
    harness->typeText("3K");
    const std::string before = field();
    switch (c.way) {
      case Way::TypedThenOpened:
        press("DeleteKey");
        press("DeleteKey");
        if (!c.text.empty()) harness->typeText(c.text);
        harness->tapKey(Key::Enter);
        break;
      case Way::Typed: harness->typeText(c.text); break;
      case Way::Pasted:
        ASSERT_TRUE(platform::setClipboardText(c.text));
        harness->tapKey(Key::V, {.ctrl = true});
        break;
    }
    EXPECT_EQ(message(), c.sentence);
    if (c.way != Way::TypedThenOpened) {
      EXPECT_EQ(field(), before);
    }
    EXPECT_TRUE(boardInPlay().empty());
    EXPECT_EQ(platform::currentSceneName(), "code");
    EXPECT_FALSE(Game::Instance().mBoardToPlay.has_value());
    harness->typeText("4");  // the next character typed puts the sentence away
    EXPECT_EQ(message(), "");
  }
}

TEST_F(CodeScreen, TheSentenceAndTheTextsAreInThePlayersLanguage) {
  Game::Instance().mDisplay.language = LanguageChoice::TraditionalChinese;
  kit::applyDisplayChoices();
  harness->loadScene("code");
  EXPECT_EQ(ui().Title->text, "打開棋盤代碼");
  EXPECT_EQ(field(), "輸入或貼上棋盤代碼");
  harness->typeText("U");
  EXPECT_EQ(message(), "棋盤代碼只含字母和數字。");
}

// The reader meets the prompt, then the code typed and why it is no code, and every key of the
// pad by its name.
TEST_F(CodeScreen, TheReaderReadsTheCodeTheSentenceAndTheKeys) {
  const auto expectRead = [](const std::vector<std::string>& lines) {
    const std::vector<std::string> read = readerParts();
    for (const std::string& line : lines) {
      EXPECT_NE(std::find(read.begin(), read.end(), line), read.end()) << line << '\n' << testing::PrintToString(read);
    }
  };
  harness->step();
  expectRead({"note Type or paste a board code", "button 0", "button 9", "button Paste",
              "button Delete the last character", "button Open", "button Back"});
  harness->typeText("3");
  harness->typeText("U");
  harness->step();
  expectRead({"note 3", "note A board code holds only letters and digits."});
}

// The sentence, the code and the prompt read at 4.5:1 or more on what is behind them, in either
// look.
TEST_F(CodeScreen, ItsTextsReadInBothLooks) {
  for (const ThemeChoice look : {ThemeChoice::Light, ThemeChoice::Dark}) {
    SCOPED_TRACE(look == ThemeChoice::Dark ? "dark" : "light");
    Game::Instance().setThemeChoice(look);
    kit::applyLook();
    harness->loadScene("code");
    const kit::Palette& colours = kit::paletteOf(kit::shownTheme());
    EXPECT_GE(contrast::ratio(ui().Field->color, colours.paper), 4.5) << "the prompt";
    harness->typeText("U");
    EXPECT_GE(contrast::ratio(ui().Message->color, colours.card), 4.5) << contrast::hex(ui().Message->color);
    harness->typeText("3K");
    EXPECT_GE(contrast::ratio(ui().Field->color, colours.paper), 4.5) << "the code";
  }
}

// The arrows show the focus ring first, then move it over the key pad; Enter and Space press the
// focused key; the gamepad does the same with its d-pad, A, X (erase) and Start (open).
TEST_F(CodeScreen, TheKeyPadWorksByKeysAndGamepad) {
  EXPECT_EQ(ui().focusedKey(), nullptr);
  harness->tapKey(Key::Right);
  ASSERT_NE(ui().focusedKey(), nullptr);
  EXPECT_EQ(ui().focusedKey()->name(), "Key0");
  EXPECT_TRUE(ui().FocusRing->activeInHierarchy());
  harness->tapKey(Key::Right);
  harness->tapKey(Key::Right);
  harness->tapKey(Key::Enter);  // 2
  harness->tapKey(Key::Down);
  harness->tapKey(Key::Space);  // the key under 2
  EXPECT_EQ(field(), std::string("2") + kBoardCodeAlphabet[10]);
  harness->typeText("x");  // typing leaves the key pad
  EXPECT_EQ(ui().focusedKey(), nullptr);
  harness->tapKey(Key::Backspace);
  harness->tapKey(Key::Backspace);
  harness->tapKey(Key::Delete);
  EXPECT_EQ(field(), "Type or paste a board code");

  ASSERT_TRUE(harness->connectGamepad());
  harness->typeText(kCode + "9");
  harness->pressPad(platform::PadButton::DpadRight);
  harness->pressPad(platform::PadButton::X);
  harness->pressPad(platform::PadButton::Start);
  EXPECT_EQ(boardInPlay(), kBoard.givens);
}

TEST_F(CodeScreen, BackReturnsToTheStartScreenWithTextTypingOff) {
  const std::vector<std::function<void(CodeScreen&)>> ways = {
      [](CodeScreen& t) { t.harness->tapKey(Key::Back); },
      [](CodeScreen& t) { t.press("BackButton"); },
      [](CodeScreen& t) {
        ASSERT_TRUE(t.harness->connectGamepad());
        t.harness->pressPad(platform::PadButton::B);
      },
  };
  for (std::size_t i = 0; i < ways.size(); ++i) {
    SCOPED_TRACE(i);
    open(1280, 720);
    EXPECT_TRUE(platform::textTyping());
    harness->typeText(kCode.substr(0, 3));
    ways[i](*this);
    harness->step(2);
    EXPECT_EQ(platform::currentSceneName(), "start");
    EXPECT_FALSE(platform::textTyping());
  }
}

// Every control inside the window, apart and large enough to touch, in the desktop's shapes and
// the phones' (a window made so, and one turned into it).
TEST_F(CodeScreen, ItLaysOutAtEveryWindowShape) {
  std::vector<std::string> targets = {"BackButton", "PasteKey", "DeleteKey", "OpenKey"};
  for (char c : kBoardCodeAlphabet) targets.push_back(std::string("Key") + c);
  std::vector<std::string> parts = targets;
  parts.push_back("CodeWell");
  parts.push_back("Message");
  const std::pair<int, int> shapes[] = {{1280, 720}, {720, 1280}, {640, 360}, {360, 640}, {844, 390}, {390, 844},
                                        {1920, 1080}, {800, 1280}};
  for (const auto& [width, height] : shapes) {
    for (bool turned : {false, true}) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + (turned ? " turned" : ""));
      open(turned ? height : width, turned ? width : height);
      if (turned) harness->resize(width, height);
      harness->typeText(kCode);
      harness->step();
      ui_geometry::expectApart(ui_geometry::labelled(parts), ui_geometry::windowRect(), "the window");
      ui_geometry::expectTargets(targets, 48);
    }
  }
}

class AddressCode : public CodeScreen {};

// A code from the page's address opens its board from any screen; a text that is no code says
// why over the start screen, from the start screen or from a board in play.
TEST_F(AddressCode, OpensItsBoardOrSaysWhyOverTheStartScreen) {
  harness->loadScene("start");
  openAddressCode(lower(kCode));
  EXPECT_EQ(boardInPlay(), kBoard.givens);

  for (const char* from : {"start", "main"}) {
    SCOPED_TRACE(from);
    if (std::string(from) == "main") play_scene::openPlayLevel(*harness, 3, 1);
    else harness->loadScene("start");
    harness->step(2);
    openAddressCode("?");
    harness->step(2);
    EXPECT_EQ(platform::currentSceneName(), "start");
    const SceneObject* notice = platform::findObject("Notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getInChildren<platform::UiText>()->text, "A board code holds only letters and digits.");
  }
}

}  // namespace
