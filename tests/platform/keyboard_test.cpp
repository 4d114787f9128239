// The keyboard as the game reads it, pressed through SDL: which key and which modifiers, every
// press of a frame in order, digits from either the top row or the keypad, and the fullscreen
// shortcuts the engine keeps for itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/harness.h"
#include "platform/input.h"
#include "platform/world.h"

namespace {

using platform::Key;
using platform::KeyPress;
using platform::Modifiers;

// Every key press the game saw, and the digits typed, frame by frame.
struct KeyLog : platform::Behaviour {
  std::vector<KeyPress> presses;
  std::vector<std::string> digitsPerFrame;  // one entry per frame that had digit presses
  void update() override {
    std::string digits;
    for (const KeyPress& p : platform::keyPressesThisFrame()) {
      presses.push_back(p);
      // digitOf gives -1 for a key that is no digit, so the test is for 0 and up, which keeps the
      // digit zero. A 7 becomes '0' + 7, the character "7"; modifiers are not looked at here.
      if (int d = platform::digitOf(p.key); d >= 0) digits += static_cast<char>('0' + d);
    }
    // A frame without digits adds no entry, so the length of this list tells over how many frames
    // the digits were spread.
    if (!digits.empty()) digitsPerFrame.push_back(digits);
  }
};

class Keyboard : public ::testing::Test {
 protected:
  platform::Harness h;
  // Members are built in the order they are declared, so the harness exists before the object is
  // created. Keep h above log.
  KeyLog& log = platform::createObject("keys").add<KeyLog>();
  // One frame passes before each test body, so the log has been updated once before the first key
  // is pressed.
  void SetUp() override { h.step(); }
};

TEST_F(Keyboard, EachKeyArrivesWithTheModifiersHeld) {
  const Modifiers none, ctrl{.ctrl = true}, shift{.shift = true}, alt{.alt = true};
  const Modifiers ctrlShift{.ctrl = true, .shift = true};
  const KeyPress cases[] = {
      {Key::Z, ctrl},       {Key::Y, ctrl},        {Key::Z, ctrlShift},     {Key::Z, none},
      {Key::R, none},       {Key::H, shift},       {Key::E, alt},           {Key::U, none},
      {Key::C, none},       {Key::Backspace, none}, {Key::Delete, ctrl},    {Key::Space, shift},
      {Key::Enter, none},   {Key::Back, none},     {Key::Up, none},         {Key::Down, shift},
      {Key::Left, none},    {Key::Right, none},    {Key::Digit7, ctrl},     {Key::A, none},
      {Key::F1, none},
  };
  for (const KeyPress& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    log.presses.clear();
    h.tapKey(c.key, c.modifiers);
    EXPECT_EQ(log.presses, (std::vector<KeyPress>{c}));
  }
}

// A "?" is Shift+/ on a US keyboard, Shift+, on a French one, a full-width "？" from a Chinese
// input method: read from the text typed, it is the same press on each.
TEST_F(Keyboard, AQuestionMarkIsReadFromTheTextTypedOnAnyLayout) {
  struct Case {
    const char* text;
    std::vector<KeyPress> presses;
  };
  const Case cases[] = {
      {"?", {{Key::Question, {}}}},
      {"\xEF\xBC\x9F", {{Key::Question, {}}}},
      {"/", {}},
      {"a", {}},
      {"??", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    log.presses.clear();
    h.typeText(c.text);
    h.step();
    EXPECT_EQ(log.presses, c.presses);
  }
}

TEST_F(Keyboard, UndoRedoCombinationsAreToldApart) {
  struct Shortcuts : platform::Behaviour {
    std::vector<std::string> seen;
    void update() override {
      // Modifiers passed to keyPressed must match exactly: Ctrl+Shift+Z does not count as Ctrl+Z,
      // so it cannot trigger "undo" too.
      if (platform::keyPressed(Key::Z, {.ctrl = true})) seen.push_back("undo");
      if (platform::keyPressed(Key::Y, {.ctrl = true})) seen.push_back("redo");
      if (platform::keyPressed(Key::Z, {.ctrl = true, .shift = true})) seen.push_back("redo by shift");
      if (platform::keyPressed(Key::Z, {})) seen.push_back("plain z");
      // With the second argument left out, the modifiers held do not matter, while the {} above
      // asks for none held.
      if (platform::keyPressed(Key::Z)) seen.push_back("z, any modifiers");
    }
  };
  auto& shortcuts = platform::createObject("shortcuts").add<Shortcuts>();
  // This object was added after the step in SetUp, so it gets a first frame of its own before the
  // keys come.
  h.step();
  h.tapKey(Key::Z, {.ctrl = true});
  h.tapKey(Key::Y, {.ctrl = true});
  h.tapKey(Key::Z, {.ctrl = true, .shift = true});
  h.tapKey(Key::Z, {.alt = true});
  h.tapKey(Key::Z);
  // Ctrl+Z and Ctrl+Shift+Z each give their own entry plus the "any" one, and Ctrl+Y gives only
  // "redo". Alt+Z matches nothing but "any", which is why two such entries stand side by side.
  EXPECT_EQ(shortcuts.seen, (std::vector<std::string>{"undo", "z, any modifiers", "redo", "redo by shift",
                                                      "z, any modifiers", "z, any modifiers", "plain z",
                                                      "z, any modifiers"}));
}

TEST_F(Keyboard, DigitsFromTheTopRowAndTheKeypadArriveInOrderInOneFrame) {
  using Row = platform::Harness::DigitKeys;
  for (Row row : {Row::TopRow, Row::Keypad}) {
    SCOPED_TRACE(row == Row::TopRow ? "top row" : "keypad");
    log.digitsPerFrame.clear();
    // Each digit occurs once and they are not in rising order, so a lost, doubled or sorted digit
    // changes the string.
    h.typeDigits("4071958362", row);
    h.step();
    EXPECT_EQ(log.digitsPerFrame, (std::vector<std::string>{"4071958362"}));
    // A typed digit must not stay held once its frame is over.
    EXPECT_FALSE(platform::keyHeld(Key::Digit4));
  }
}

TEST(DigitKeys, DigitsAndTheirKeysConvertBothWays) {
  for (int d = 0; d <= 9; ++d) EXPECT_EQ(platform::digitOf(platform::digitKey(d)), d);
  // Numbers outside 0 to 9 give Key::Count, which stands for no key, as -1 stands for no digit in
  // the other direction.
  EXPECT_EQ(platform::digitKey(10), Key::Count);
  EXPECT_EQ(platform::digitKey(-1), Key::Count);
  EXPECT_EQ(platform::digitOf(Key::A), -1);
  EXPECT_EQ(platform::digitOf(Key::Down), -1);
}

TEST_F(Keyboard, AltEnterAndF11ToggleFullscreenAndPlainEnterDoesNot) {
  struct Case {
    Key key;
    Modifiers modifiers;
    bool fullscreenAfter;
  };
  // The cases share one harness and build on each other: the state goes off, on, off, on, off.
  // Changing or reordering one row changes what the later rows must expect.
  const Case cases[] = {{Key::Enter, {}, false},
                        {Key::Enter, {.alt = true}, true},
                        {Key::F11, {}, false},
                        {Key::F11, {}, true},
                        {Key::Enter, {.alt = true}, false}};
  for (const Case& c : cases) {
    h.tapKey(c.key, c.modifiers);
    EXPECT_EQ(platform::fullscreen(), c.fullscreenAfter);
  }
}

}  // namespace

// Typed text and pastes reach a screen only while it asks for text: with text typing off a
// typed letter is no text and Ctrl+V pastes nothing; with it on the text arrives as typed,
// Ctrl+V and Shift+Insert bring the clipboard's text (cut to kMaxPastedBytes), a plain V pastes
// nothing, and the "?" still opens the help.
TEST_F(Keyboard, TextAndPastesArriveOnlyWhileTextTypingIsOn) {
  struct TextLog : platform::Behaviour {
    std::string typed;
    std::vector<std::string> pasted;
    void update() override {
      typed += platform::textTypedThisFrame();
      if (!platform::textPastedThisFrame().empty()) pasted.push_back(platform::textPastedThisFrame());
    }
  };
  TextLog& text = platform::createObject("text").add<TextLog>();
  ASSERT_TRUE(platform::setClipboardText("4K7Q"));
  h.typeText("a");
  h.tapKey(Key::V, {.ctrl = true});
  EXPECT_EQ(text.typed, "");
  EXPECT_TRUE(text.pasted.empty());

  platform::setTextTyping(true);
  h.typeText("a");
  h.typeText("\xE5\xAD\x97");  // a Chinese character from an input method
  h.tapKey(Key::V, {.ctrl = true});
  h.tapKey(Key::V);
  h.tapKey(Key::Insert, {.shift = true});
  ASSERT_TRUE(platform::setClipboardText(std::string(1000, '7')));
  platform::askToPaste();
  h.step();
  EXPECT_EQ(text.typed, "a\xE5\xAD\x97");
  EXPECT_EQ(text.pasted, (std::vector<std::string>{"4K7Q", "4K7Q", std::string(platform::kMaxPastedBytes, '7')}));
  log.presses.clear();
  h.typeText("?");
  h.step();
  EXPECT_EQ(log.presses, (std::vector<KeyPress>{{Key::Question, {}}}));

  platform::setTextTyping(false);
  text.typed.clear();
  h.typeText("b");
  h.tapKey(Key::V, {.ctrl = true});
  EXPECT_EQ(text.typed, "");
  EXPECT_EQ(text.pasted.size(), 3u);
}
