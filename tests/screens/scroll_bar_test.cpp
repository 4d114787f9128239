// The level list's scroll bar: the thumb's size and place for a list and its view, and on the
// real screen, hidden for a list that fits, following the list to its end for one that does not.
#include "screens/scroll_bar.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "scenes/level_scene.h"

namespace {

// The height is track * view / content, 400 * 500 / 2000 = 100. The top is the scrolled share of
// the free track: 750 of 1500 is half, and half of 400 - 100 is 150. Offsets outside the list are
// held to its ends. For the long list the share would be only 2, so the least height of 40 applies
// and the end lies at 360; a track of 30 limits the thumb to 30.
TEST(ScrollBarThumb, ShowsTheShareInViewAndHowFarTheListIsScrolled) {
  struct Case {
    const char* what;
    float content, view, offset, track, minHeight;
    // Empty when no thumb is to be shown: the list fits or there is no view.
    std::optional<ScrollBar::Thumb> thumb;
  };
  const Case cases[] = {
      {"top", 2000, 500, 0, 400, 40, ScrollBar::Thumb{0, 100}},
      {"halfway", 2000, 500, 750, 400, 40, ScrollBar::Thumb{150, 100}},
      {"end", 2000, 500, 1500, 400, 40, ScrollBar::Thumb{300, 100}},
      {"past the end", 2000, 500, 1800, 400, 40, ScrollBar::Thumb{300, 100}},
      {"above the top", 2000, 500, -50, 400, 40, ScrollBar::Thumb{0, 100}},
      {"a long list keeps a thumb one can see", 100000, 500, 99500, 400, 40, ScrollBar::Thumb{360, 40}},
      {"a track shorter than the least thumb", 100000, 500, 0, 30, 40, ScrollBar::Thumb{0, 30}},
      {"fits exactly", 500, 500, 0, 400, 40, std::nullopt},
      {"fits with room", 300, 500, 0, 400, 40, std::nullopt},
      {"no view", 300, 0, 0, 400, 40, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto thumb = ScrollBar::thumbFor(c.content, c.view, c.offset, c.track, c.minHeight);
    // Stops the test on a mismatch, since the lines below read both values. When both are empty
    // there is nothing more to compare.
    ASSERT_EQ(thumb.has_value(), c.thumb.has_value());
    if (!thumb) continue;
    EXPECT_FLOAT_EQ(thumb->top, c.thumb->top);
    EXPECT_FLOAT_EQ(thumb->height, c.thumb->height);
  }
}

class LevelListBar : public ::testing::Test {
 protected:
  // No level files are written here, so the length of the list depends on the order alone.
  void open(int order) {
    scenes::registerLevelScene();
    platform::registerScene("start", [] {});
    platform::registerScene("main", [] {});
    Game::Instance().setOrder(order);
    harness.loadScene("level");
    harness.step(3);
  }
  static platform::Rect rectOf(const std::string& name) {
    return platform::findObject(name)->get<platform::UiRect>()->screenRect();
  }
  platform::Harness harness;
};

TEST_F(LevelListBar, IsHiddenWhileTheListFits) {
  open(3);  // eight levels: two rows
  EXPECT_FALSE(platform::findObject("ScrollBar")->activeSelf());
}

TEST_F(LevelListBar, ThumbRunsFromTheTopOfTheTrackToItsBottom) {
  open(4);
  ASSERT_TRUE(platform::findObject("ScrollBar")->activeSelf());
  const platform::Rect track = rectOf("ScrollBar");
  EXPECT_FLOAT_EQ(rectOf("Thumb").y, track.y);
  // About 5 rows of 40 in view is an eighth of the track, so a quarter leaves room for windows of
  // other heights.
  EXPECT_LT(rectOf("Thumb").h, track.h / 4) << "forty rows, five or so in view";
  auto* view = platform::findAll<platform::ScrollView>().at(0);
  // Far more than needed, so that the list is stopped by its own end; the check below confirms it
  // got there.
  harness.wheel(harness.screenCenterOf(*platform::findObject("LevelList")), -1000);
  EXPECT_FLOAT_EQ(view->offset(), view->maxOffset());
  // The thumb is read only after another frame, so the bar has had its turn to follow the new
  // offset.
  harness.step();
  EXPECT_NEAR(rectOf("Thumb").y + rectOf("Thumb").h, track.y + track.h, 0.01);
}

}  // namespace
