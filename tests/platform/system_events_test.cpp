// What the system tells the running game through SDL: focus and the phone's background switch
// pause and resume the sound, and a quit request (the window's close button) ends the loop.
#include <gtest/gtest.h>

#include "platform/audio_player.h"
#include "platform/harness.h"

namespace {

using Event = platform::Harness::SystemEvent;

TEST(SystemEvents, FocusAndBackgroundPauseAndResumeTheSound) {
  struct Case {
    Event event;
    bool paused;
  };
  const Case cases[] = {{Event::FocusLost, true},       {Event::FocusGained, false},
                        {Event::EnterBackground, true}, {Event::EnterForeground, false},
                        {Event::EnterBackground, true}, {Event::FocusGained, false}};
  platform::Harness h;
  ASSERT_FALSE(platform::audioPaused());
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.event));
    h.send(c.event);
    EXPECT_EQ(platform::audioPaused(), c.paused);
  }
  EXPECT_FALSE(h.quitRequested());
}

TEST(SystemEvents, AQuitRequestEndsTheFrameLoop) {
  platform::Harness h;
  h.send(Event::Quit);
  EXPECT_TRUE(h.quitRequested());
}

}  // namespace
