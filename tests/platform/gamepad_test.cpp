// Gamepads as the game reads them: a pad plugged in while the game runs, each button reported on
// the frame it goes down, the left stick as the d-pad with one press per push, and a pad pulled
// out. The pad is SDL's virtual joystick laid out as a game controller.
#include <gtest/gtest.h>

#include <vector>

#include "platform/harness.h"
#include "platform/input.h"
#include "platform/world.h"

namespace {

using platform::PadButton;
using Presses = std::vector<PadButton>;

// Every pad button the game saw go down, and in how many frames something went down.
struct PadLog : platform::Behaviour {
  Presses presses;
  int framesWithPresses = 0;
  void update() override {
    bool any = false;
    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) {
      if (!platform::padPressed(static_cast<PadButton>(b))) continue;
      presses.push_back(static_cast<PadButton>(b));
      any = true;
    }
    framesWithPresses += any ? 1 : 0;
  }
  void clear() {
    presses.clear();
    framesWithPresses = 0;
  }
};

class Gamepad : public ::testing::Test {
 protected:
  platform::Harness h;
  PadLog& log = platform::createObject("pad").add<PadLog>();
  void SetUp() override {
    h.step(3);
    ASSERT_FALSE(platform::gamepadConnected());
    ASSERT_TRUE(h.connectGamepad());
    ASSERT_TRUE(platform::gamepadConnected());
  }
};

TEST_F(Gamepad, EachButtonIsPressedOnTheFrameItGoesDown) {
  for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) {
    SCOPED_TRACE(b);
    log.clear();
    h.pressPad(static_cast<PadButton>(b));
    EXPECT_EQ(log.presses, (Presses{static_cast<PadButton>(b)}));
    EXPECT_EQ(log.framesWithPresses, 1);
  }
}

TEST_F(Gamepad, TheLeftStickPushedPastItsDeadZoneIsTheDpad) {
  struct Case {
    float x, y;
    Presses presses;
  };
  const Case cases[] = {
      {1, 0, {PadButton::DpadRight}},  {-1, 0, {PadButton::DpadLeft}},  {0, -1, {PadButton::DpadUp}},
      {0, 1, {PadButton::DpadDown}},   {0.7f, 0, {PadButton::DpadRight}}, {0.2f, -0.2f, {}},
      {-0.3f, 0.35f, {}},              {1, 1, {PadButton::DpadDown, PadButton::DpadRight}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    log.clear();
    h.tiltStick(c.x, c.y);
    h.step();
    std::sort(log.presses.begin(), log.presses.end());
    EXPECT_EQ(log.presses, c.presses);
    h.tiltStick(0, 0);
  }
}

TEST_F(Gamepad, AStickHeldOverIsOnePressUntilItComesBack) {
  h.tiltStick(1, 0);
  h.step(30);
  h.tiltStick(0.4f, 0);  // eased off, but not back to the centre
  h.tiltStick(0.9f, 0.1f);
  h.step(30);
  EXPECT_EQ(log.presses, (Presses{PadButton::DpadRight}));

  h.tiltStick(0, 0);
  h.tiltStick(1, 0);
  h.tiltStick(-1, 0);  // flicked straight across
  EXPECT_EQ(log.presses, (Presses{PadButton::DpadRight, PadButton::DpadRight, PadButton::DpadLeft}));
}

TEST_F(Gamepad, APadPulledOutIsGoneAndAnotherCanConnect) {
  h.disconnectGamepad();
  EXPECT_FALSE(platform::gamepadConnected());
  h.pressPad(PadButton::A);
  h.step();
  EXPECT_TRUE(log.presses.empty());

  ASSERT_TRUE(h.connectGamepad());
  EXPECT_TRUE(platform::gamepadConnected());
  h.pressPad(PadButton::Start);
  EXPECT_EQ(log.presses, (Presses{PadButton::Start}));
}

}  // namespace
