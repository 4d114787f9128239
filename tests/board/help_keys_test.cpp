// F1 and "?" open the help of the play scene, the only screen that has one, at its first page,
// over the board of every order in play (a tile lifted or the solution on show too); they leave
// an open help on its page and do nothing over the win card.
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

#include "board/tap_play_fixture.h"
#include "game/game.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace board_test {
namespace {

struct HelpKey {
  const char* name;
  std::function<void(platform::Harness&)> press;
};

// "?" comes as the text typed, whatever key makes it; a Chinese input method types "？".
const HelpKey kHelpKeys[] = {
    {"F1", [](platform::Harness& h) { h.tapKey(platform::Key::F1); }},
    {"QuestionMark", [](platform::Harness& h) { h.typeText("?"); }},
    {"FullWidthQuestionMark", [](platform::Harness& h) { h.typeText("\xEF\xBC\x9F"); }},
};

enum class Before { InPlay, TileLifted, SolutionShown, HelpOnPage2, WinCard };

struct Screen {
  const char* name;
  int order;
  Before before;
  bool helpOnPage1;  // else: as it was
};

const Screen kScreens[] = {
    {"Order3InPlay", 3, Before::InPlay, true},
    {"Order4InPlay", 4, Before::InPlay, true},
    {"Order5InPlay", 5, Before::InPlay, true},
    {"Order3TileLifted", 3, Before::TileLifted, true},
    {"Order3SolutionShown", 3, Before::SolutionShown, true},
    {"Order3HelpOnPage2", 3, Before::HelpOnPage2, false},
    {"Order3WinCard", 3, Before::WinCard, false},
};

void PrintTo(const HelpKey& k, std::ostream* os) { *os << k.name; }
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class HelpKeys : public TapPlayTest, public ::testing::WithParamInterface<std::tuple<Screen, HelpKey>> {
 protected:
  std::string pageNumber() const { return platform::findObject("PageNumber")->get<platform::UiText>()->text; }
};

TEST_P(HelpKeys, OpenTheHelpOnThePlayScene) {
  const auto& [screen, key] = GetParam();
  openLevel(screen.order, 1);
  switch (screen.before) {
    case Before::InPlay: break;
    case Before::TileLifted: tapTile(Pointer::Mouse, 7); break;
    case Before::SolutionShown: logic().hint(); break;
    case Before::HelpOnPage2:
      cards().openHelp();
      harness->tapKey(platform::Key::Right);
      break;
    case Before::WinCard:
      Game::Instance().mPrevSystemTime = platform::gameTime();  // no advert covers the card
      for (auto [number, k] : {std::pair{7, 1}, std::pair{5, 4}, std::pair{4, 6}, std::pair{8, 8}}) tapPlace(Pointer::Mouse, number, k);
      ASSERT_TRUE(cards().WinUI->activeInHierarchy());
      break;
  }
  const bool helpBefore = cards().helpShown();
  const std::string pageBefore = helpBefore ? pageNumber() : "";
  key.press(*harness);
  harness->step();
  if (screen.helpOnPage1) {
    ASSERT_TRUE(cards().helpShown());
    EXPECT_EQ(pageNumber().substr(0, 4), "1 / ");
    EXPECT_EQ(logic().liftedTile(), std::nullopt);
  } else {
    EXPECT_EQ(cards().helpShown(), helpBefore);
    if (helpBefore) {
      EXPECT_EQ(pageNumber(), pageBefore);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpKeys, ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(kHelpKeys)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace board_test
