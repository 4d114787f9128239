// The sum ring, the win test and what follows a win on the order-3 fixture levels: the level
// files, the rate prompt, interstitial adverts, the win overlay and the back key.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ads/ad_plugin.h"
#include "ads/house_ad_card.h"
#include "audio/audio_manager.h"
#include "board/board_fixture.h"
#include "board/board_sprites.h"
#include "game/game.h"
#include "i18n/language_manager.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "screens/store_links.h"

namespace board_test {
namespace {

using platform::SceneObject;
using Placements = std::vector<std::pair<int, int>>;  // (number, cell)

// Pairs are (number, cell), with cells counted row by row from 0 at the top left. Level 1 starts
// as 2 . 6 / 9 . 1 / . 3 ., so 7 in cell 1, 5 in cell 4, 4 in cell 6 and 8 in cell 8 complete 2 7
// 6 / 9 5 1 / 4 3 8, where every line adds up to 15. Tests that must set something just before the
// win place the first three and keep the 8 for last.
const Placements kLevel1Solution{{7, 1}, {5, 4}, {4, 6}, {8, 8}};
// The mirror image of the stored solution 2 7 6 / 9 5 1 / 4 3 8 of level 3.
const Placements kLevel3Mirror{{6, 0}, {7, 1}, {2, 2}, {1, 3}, {9, 5}, {8, 6}, {3, 7}, {4, 8}};

// An advertising network whose readiness the test sets; it counts the adverts it shows.
class FakeAdverts : public AdPlugin {
 public:
  bool ready = false;
  int shown = 0;
  EventHandler handler;

  // Kept so that a test can play the network's part and report an event, such as the closing of an
  // advert.
  void subscribeInterstitialEvents(EventHandler h) override { handler = std::move(h); }
  void initialize(const std::string&) override {}
  void initializeUnits(const std::string&, const std::string&) override {}
  void setDesignedForFamilies(bool) override {}
  void loadInterstitial() override {}
  bool isInterstitialReady() const override { return ready; }
  void showInterstitial() override { ++shown; }
};

// The fake network goes in before the base fixture starts and comes out after it has finished, so
// the game finds a plugin for as long as the board runs. Ownership passes to AdPlugin; `adverts`
// is a bare pointer for reading and steering the fake, and must not be used once another plugin is
// installed.
class WinTest : public BoardTest {
 protected:
  void SetUp() override {
    auto plugin = std::make_unique<FakeAdverts>();
    adverts = plugin.get();
    AdPlugin::install(std::move(plugin));
    BoardTest::SetUp();
  }
  void TearDown() override {
    BoardTest::TearDown();
    AdPlugin::install(nullptr);
  }
  void placeAll(const Placements& placements) {
    for (auto [number, cell] : placements) place(number, cell);
  }
  // Sets the run's start and the last advert this many seconds before now.
  void setTimes(float played, float sinceAdvert) {
    Game& game = Game::Instance();
    // Both spans keep growing as the clock runs, so call this right before the placement that
    // wins.
    game.mStartSystemTime = platform::gameTime() - played;
    game.mPrevSystemTime = platform::gameTime() - sinceAdvert;
  }
  bool winShown() const { return cards().WinUI->activeSelf(); }
  bool rateShown() const { return cards().RatePanel->activeSelf(); }
  std::string rateText() const { return cards().RatePanelContent->get<platform::UiText>()->text; }

  FakeAdverts* adverts = nullptr;
};

struct Indicator {
  int i, j;
  const char* text;
  const char* sprite;
};

struct SumCase {
  const char* name;
  Placements placements;
  // Switched on before the placements, so the labels must also come out right as tiles land, not
  // just at the moment of the switch.
  bool eye;
  std::vector<Indicator> indicators;
};

// The slot at the other end of the same line of an order-3 board.
std::pair<int, int> otherEnd(int i, int j) {
  // The ring is the border of a 5 by 5 grid around the 3 by 3 board. A corner slot stands for a
  // diagonal, so both coordinates flip: (0,4) goes to (4,0).
  const bool corner = (i == 0 || i == 4) && (j == 0 || j == 4);
  if (corner) return {4 - i, 4 - j};
  // Slots above and below the board stand for a column, so (0,1) goes to (4,1). What is left is a
  // row: (1,0) goes to (1,4).
  if (i == 0 || i == 4) return {4 - i, j};
  return {i, 4 - j};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SumCase; without it a failure would print the raw bytes of the case.
void PrintTo(const SumCase& c, std::ostream* os) { *os << c.name; }

// The parameter comes through WithParamInterface because WinTest already brings GoogleTest's base
// class; TestWithParam would bring it in a second time.
class Sums : public WinTest, public ::testing::WithParamInterface<SumCase> {};

// An empty cell adds nothing to its lines. With no tile placed, row 2 . 6 shows 8, column 2 9 .
// shows 11 and diagonal 2 . . shows 2. Eye mode shows the distance from 15 instead, so 8 becomes
// -7. With 8 in cell 1 and 7 in cell 4, the middle column is 8 + 7 + 3 = 18 and takes the larger
// sprite.
TEST_P(Sums, ShowEachLineAtBothEnds) {
  const SumCase& c = GetParam();
  openLevel(3, 1);
  if (c.eye) logic().changeEyeMode();
  placeAll(c.placements);
  for (const Indicator& expected : c.indicators) {
    for (auto [i, j] : {std::pair{expected.i, expected.j}, otherEnd(expected.i, expected.j)}) {
      // Slots are stored row by row, five to a row: (1,0) is index 5 and (4,4) is index 24.
      SceneObject* indicator = logic().sumIndicators()[static_cast<size_t>(i * 5 + j)];
      ASSERT_NE(indicator, nullptr);
      EXPECT_EQ(indicator->getInChildren<platform::TextLabel>(true)->text, expected.text) << i << "," << j;
      EXPECT_EQ(indicator->get<platform::SpriteRenderer>()->sprite, board_sprites::named(expected.sprite, "main"))
          << i << "," << j;
    }
  }
}

// Each line of the board 2 . 6 / 9 . 1 / . 3 . shows at both of its ends.
INSTANTIATE_TEST_SUITE_P(
    Lines, Sums,
    ::testing::Values(
        SumCase{"GivensOnly", {}, false,
                {{0, 0, "2", "smaller"}, {0, 4, "6", "smaller"}, {0, 1, "11", "smaller"}, {0, 2, "3", "smaller"},
                 {1, 0, "8", "smaller"}, {2, 0, "10", "smaller"}, {3, 0, "3", "smaller"}}},
        SumCase{"GivensOnlyEyeMode", {}, true,
                {{0, 0, "-13", "smaller"}, {0, 2, "-12", "smaller"}, {1, 0, "-7", "smaller"}}},
        SumCase{"EqualAndLarger", {{8, 1}, {7, 4}}, false,
                {{1, 0, "16", "larger"}, {0, 2, "18", "larger"}, {2, 0, "17", "larger"}, {0, 4, "13", "smaller"}}},
        SumCase{"EqualInEyeMode", {{7, 1}}, true, {{1, 0, "0", "equal"}, {0, 2, "-5", "smaller"}}},
        SumCase{"LineOfTheMagicSum", {{7, 1}, {8, 8}}, false,
                {{1, 0, "15", "equal"}, {0, 3, "15", "equal"}, {0, 0, "10", "smaller"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WinTest, EyeModeChangesOnlyTheLabels) {
  openLevel(3, 1);
  placeAll({{8, 1}});
  // Index 5 is slot (1,0), the left end of the top row. With 8 in cell 1 that row is 2 + 8 + 6 =
  // 16, which eye mode shows as 1.
  SceneObject* row0 = logic().sumIndicators()[5];
  const platform::Sprite* before = row0->get<platform::SpriteRenderer>()->sprite;
  logic().changeEyeMode();
  EXPECT_TRUE(Game::Instance().mEyeOpen);
  EXPECT_EQ(row0->getInChildren<platform::TextLabel>(true)->text, "1");
  // Compared by address: 16 is above 15 in either mode, so the switch must leave the very same
  // sprite in place.
  EXPECT_EQ(row0->get<platform::SpriteRenderer>()->sprite, before);
  EXPECT_EQ(logic().EyeButton->findChild("Icon")->get<platform::UiImage>()->sprite,
            board_sprites::named("eye_open", "main"));
  // The test asks for no save, so the switch itself has to write the setting.
  EXPECT_NE(readUserData().find("<eye>1</eye>"), std::string::npos) << readUserData();
  logic().changeEyeMode();
  EXPECT_EQ(row0->getInChildren<platform::TextLabel>(true)->text, "16");
}

struct SolveCase {
  const char* name;
  int level;
  Placements placements;
};

void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }

class Solves : public WinTest, public ::testing::WithParamInterface<SolveCase> {};

// The last placement sets off the win, and the level files are read straight after it, so they
// must be written by the time place() returns.
TEST_P(Solves, WinRecordsTheLevelAndOpensTheNext) {
  const SolveCase& c = GetParam();
  openLevel(3, c.level);
  placeAll(c.placements);
  EXPECT_EQ(Game::Instance().mGameStatus.load(), Game::GS_Over);
  EXPECT_TRUE(winShown());
  EXPECT_TRUE(AudioManager::Instance().source_win->isPlaying());
  // The tiles pulse in a wave from the top left corner to the bottom right one.
  auto* first = logic().blocks()[0]->get<platform::Animator>();
  auto* last = logic().blocks()[8]->get<platform::Animator>();
  ASSERT_TRUE(first && last);
  EXPECT_TRUE(last->playing());
  EXPECT_LT(first->delay, last->delay);
  const std::string solved = levelFile(3, c.level);
  // A solved level goes to UNLOCKED=2, while the level after it gets 1, which opens it for play.
  EXPECT_NE(solved.find("UNLOCKED=2;"), std::string::npos) << solved;
  EXPECT_NE(solved.find("SLTUNLOCKED=1;"), std::string::npos) << solved;
  EXPECT_NE(levelFile(3, c.level + 1).find("UNLOCKED=1;"), std::string::npos);
}

// The mirrored case completes 6 7 2 / 1 5 9 / 8 3 4; its 5 is not placed because the board already
// holds it. The lines add up to 15 though the square differs from the stored solution, so a win
// has to rest on the sums and not on a comparison with that solution.
INSTANTIATE_TEST_SUITE_P(Arrangements, Solves,
                         ::testing::Values(SolveCase{"StoredSolution", 1, kLevel1Solution},
                                           SolveCase{"MirroredSquare", 3, kLevel3Mirror}),
                         [](const auto& info) { return std::string(info.param.name); });

// The 7 sits in cell 1 and is dropped on the 5 in cell 4; after a win neither may move.
TEST_F(WinTest, WonBoardIgnoresFurtherDrags) {
  openLevel(3, 1);
  placeAll(kLevel1Solution);
  cards().WinUI->setActive(false);  // out of the way, so the press reaches the board
  SceneObject* tile = freeTile(7);
  dropAt(tile, cellCentre(4));
  EXPECT_EQ(boardNumbers(), (std::vector<int>{2, 7, 6, 9, 5, 1, 4, 3, 8}));
}

// With the current level at 0, the reloaded board can be completed but there is no level to record
// the win for. The run goes on and both files keep their marks: level 1 open, level 2 locked.
TEST_F(WinTest, NoWinWhileNoLevelIsCurrent) {
  openLevel(3, 1);
  Game::Instance().mCurrentLevel = 0;
  logic().LoadLevel(1);
  harness->step();
  placeAll(kLevel1Solution);
  EXPECT_EQ(Game::Instance().mGameStatus.load(), Game::GS_Running);
  EXPECT_FALSE(winShown());
  EXPECT_NE(levelFile(3, 1).find("UNLOCKED=1;"), std::string::npos);
  EXPECT_NE(levelFile(3, 2).find("UNLOCKED=0;"), std::string::npos);
}

// Right after a win just one of these shows. An advert leads to the overlay as well, but not
// before it is closed.
enum class After { Overlay, RatePrompt, Advert };

struct WinFlowCase {
  const char* name;
  float played;       // seconds since the run started
  float sinceAdvert;  // seconds since the last advert
  bool rated;
  bool promptShown;
  bool advertReady;
  After after;
};

void PrintTo(const WinFlowCase& c, std::ostream* os) { *os << c.name; }

class WinFlows : public WinTest, public ::testing::WithParamInterface<WinFlowCase> {};

// The first three tiles go down before the times are set, because placing takes time of its own
// and the spans must be right when the 8 completes the square.
TEST_P(WinFlows, ShowPromptAdvertOrOverlay) {
  const WinFlowCase& c = GetParam();
  openLevel(3, 1);
  Game::Instance().mRating = c.rated;
  Game::Instance().mRateDialogAlreadyShown = c.promptShown;
  adverts->ready = c.advertReady;
  placeAll({{7, 1}, {5, 4}, {4, 6}});
  setTimes(c.played, c.sinceAdvert);
  const float before = Game::Instance().mPrevSystemTime;
  place(8, 8);

  EXPECT_EQ(rateShown(), c.after == After::RatePrompt);
  EXPECT_EQ(adverts->shown, c.after == After::Advert ? 1 : 0);
  EXPECT_EQ(winShown(), c.after == After::Overlay);
  Game& game = Game::Instance();
  if (c.after == After::Advert) {
    EXPECT_EQ(game.mGameStatus.load(), Game::GS_Over_Showing_Ad);
    EXPECT_GT(game.mPrevSystemTime, before);
    // The test reports the closing in the network's place. Until then the status stays at
    // GS_Over_Showing_Ad and the overlay is held back.
    adverts->handler("onAdClosed", "");
    harness->step();
    EXPECT_EQ(game.mGameStatus.load(), Game::GS_Over);
    EXPECT_TRUE(winShown());
  } else {
    EXPECT_EQ(game.mGameStatus.load(), Game::GS_Over);
    // Without an advert the stamp must not move, or the wait for the next one would start over
    // though none was shown.
    EXPECT_FLOAT_EQ(game.mPrevSystemTime, before);
  }
}

// The cases close in on two limits: the prompt is due at 601 seconds played but not at 590, and an
// advert at 121 seconds since the last but not at 90. When both are due the prompt wins, unless
// the player has rated or has seen it in this run; then the advert takes its place.
INSTANTIATE_TEST_SUITE_P(
    Timing, WinFlows,
    ::testing::Values(WinFlowCase{"OverlayEarlyInTheRun", 30, 30, false, false, true, After::Overlay},
                      WinFlowCase{"RatePromptAfterTenMinutes", 601, 601, false, false, true, After::RatePrompt},
                      WinFlowCase{"NoPromptOnceRated", 601, 601, true, false, true, After::Advert},
                      WinFlowCase{"NoSecondPromptInARun", 601, 601, false, true, true, After::Advert},
                      WinFlowCase{"NoPromptBeforeTenMinutes", 590, 590, false, false, false, After::Overlay},
                      WinFlowCase{"AdvertTwoMinutesAfterTheLast", 300, 121, false, false, true, After::Advert},
                      WinFlowCase{"NoAdvertNinetySecondsAfterTheLast", 300, 90, false, false, true,
                                  After::Overlay},
                      WinFlowCase{"NoAdvertWhenNoneIsReady", 300, 300, false, false, false, After::Overlay}),
    [](const auto& info) { return std::string(info.param.name); });

// An advert is ready and 601 seconds have passed since the last, so it would be due; the prompt
// takes this win's turn, and closing it must not bring the advert after all.
TEST_F(WinTest, ClosingThePromptAfterAWinShowsTheOverlayWithoutAdvert) {
  openLevel(3, 1);
  adverts->ready = true;
  placeAll({{7, 1}, {5, 4}, {4, 6}});
  setTimes(601, 601);
  place(8, 8);
  ASSERT_TRUE(rateShown());
  // 601 seconds are 10 minutes and 1 second; the seconds get no leading zero.
  EXPECT_NE(rateText().find("10:1"), std::string::npos) << rateText();
  harness->click(*cards().RatePanel->findDescendant("CancelButton"));
  EXPECT_FALSE(rateShown());
  EXPECT_TRUE(winShown());
  // This is the flag that keeps a later win in the same run from prompting again.
  EXPECT_TRUE(Game::Instance().mRateDialogAlreadyShown);
  EXPECT_EQ(adverts->shown, 0);
}

struct RateTextCase {
  const char* name;
  const char* pattern;
  const char* shown;
};

void PrintTo(const RateTextCase& c, std::ostream* os) { *os << c.name; }

class RateTexts : public WinTest, public ::testing::WithParamInterface<RateTextCase> {};

TEST_P(RateTexts, PutTheTimePlayedForEachPlaceholder) {
  openLevel(3, 1);
  LanguageManager::Instance();
  LanguageManager::Instance().mEnglish["rate_content"] = GetParam().pattern;
  setTimes(605.7f, 0);
  cards().ShowRatePanel(true);
  EXPECT_TRUE(rateShown());
  EXPECT_EQ(rateText(), GetParam().shown);
}

// The 605.7 seconds are 10 minutes and 5.7 seconds; the fraction is dropped, not rounded up, which
// gives 10:5.
INSTANTIATE_TEST_SUITE_P(Placeholders, RateTexts,
                         ::testing::Values(RateTextCase{"Once", "Played $$ already?", "Played 10:5 already?"},
                                           RateTextCase{"Twice", "$$ / $$", "10:5 / 10:5"},
                                           RateTextCase{"None", "Enjoying it?", "Enjoying it?"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The user data is compared as a whole, so a second press may not change a single character of it.
TEST_F(WinTest, RateButtonRecordsTheRatingOnce) {
  openLevel(3, 1);
  cards().OnRateButtonClicked();
  EXPECT_TRUE(Game::Instance().mRating);
  const std::string saved = readUserData();
  cards().OnRateButtonClicked();
  EXPECT_EQ(readUserData(), saved);
}

// The desktop opens links through xdg-open; a stand-in on the PATH writes down what it was given.
TEST_F(WinTest, RateButtonOpensThisGamesStorePageAndRecordsTheRating) {
  namespace fs = std::filesystem;
  const fs::path bin = fs::path(dataPath).parent_path() / "bin";
  const fs::path opened = bin / "opened.txt";
  fs::create_directories(bin);
  // The script writes to a temporary file and then renames it, so the wait below never finds a
  // half-written opened.txt.
  platform::writeFileAtomic((bin / "xdg-open").string(),
                            "#!/bin/sh\nprintf %s \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" " + opened.string() + "\n");
  // A PATH search passes over a file that may not be executed.
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  const std::string path = bin.string() + ":" + std::getenv("PATH");
  setenv("PATH", path.c_str(), 1);
  openLevel(3, 1);
  placeAll({{7, 1}, {5, 4}, {4, 6}});
  // 601 seconds played make the prompt due.
  setTimes(601, 0);
  place(8, 8);
  ASSERT_TRUE(rateShown());

  harness->click(*cards().RateButton);

  EXPECT_TRUE(Game::Instance().mRating);
  EXPECT_NE(readUserData().find("<rating>1</rating>"), std::string::npos);
  EXPECT_FALSE(rateShown());
  EXPECT_TRUE(winShown());
  // Waits at most 200 times 10 ms, about two seconds, and stops as soon as the file is there.
  for (int wait = 0; wait < 200 && !fs::exists(opened); ++wait) usleep(10000);  // opened by a child process
  EXPECT_EQ(platform::readTextFile(opened.string(), platform::kKiB).value_or(""), store_links::kGamePage);
}

enum class Open { Nothing, Help, WinOverlay, RatePromptAfterWin };

struct BackKeyCase {
  const char* name;
  Open open;
  const char* scene;  // afterwards
};

void PrintTo(const BackKeyCase& c, std::ostream* os) { *os << c.name; }

class BackKeys : public WinTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeys, CloseTheTopDialogOrLeave) {
  const BackKeyCase& c = GetParam();
  // A run opened as not guided starts with the help panel on show.
  openLevel(3, 1, /*guided=*/c.open != Open::Help);
  if (c.open == Open::WinOverlay || c.open == Open::RatePromptAfterWin) {
    placeAll({{7, 1}, {5, 4}, {4, 6}});
    // Zero seconds since the last advert rule one out, so the time played alone decides between
    // the prompt at 601 and the overlay at 0.
    setTimes(c.open == Open::RatePromptAfterWin ? 601 : 0, 0);
    place(8, 8);
  }
  harness->tapKey(platform::Key::Back);
  harness->step();
  EXPECT_EQ(platform::currentSceneName(), c.scene);
  if (c.open == Open::Help) {
    EXPECT_FALSE(cards().HelpPanel->activeSelf());
    // Closing the help with the back key does not count as having been guided.
    EXPECT_FALSE(Game::Instance().mGuided);
  }
  if (c.open == Open::RatePromptAfterWin) {
    EXPECT_FALSE(rateShown());
    EXPECT_TRUE(winShown());
  }
}

// "main" is the board and "level" the level select screen: the help and the prompt take the key
// for themselves, while play and the win overlay let it leave.
INSTANTIATE_TEST_SUITE_P(Priorities, BackKeys,
                         ::testing::Values(BackKeyCase{"WhilePlaying", Open::Nothing, "level"},
                                           BackKeyCase{"ClosesHelpOnly", Open::Help, "main"},
                                           BackKeyCase{"LeavesFromTheWinOverlay", Open::WinOverlay, "level"},
                                           BackKeyCase{"ClosesThePromptOnly", Open::RatePromptAfterWin, "main"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The desktop's own house advert after a win: the back key that closes it leaves the player on
// the won board, with the win overlay, not on the level select screen.
class HouseAdvertWin : public BoardTest {
 protected:
  // No plugin is installed here, so a win brings up the house advert instead of the fake
  // network's.
  void SetUp() override {
    AdPlugin::install(nullptr);
    BoardTest::SetUp();
  }
};

TEST_F(HouseAdvertWin, BackKeyClosesOnlyTheAdvert) {
  openLevel(3, 1);
  harness->step(3);  // the house advert loads a frame after it is asked for
  Game& game = Game::Instance();
  // 300 seconds are enough for an advert and too few for the rate prompt, which would otherwise
  // come first.
  game.mStartSystemTime = platform::gameTime() - 300;
  game.mPrevSystemTime = platform::gameTime() - 300;
  for (auto [number, cell] : kLevel1Solution) place(number, cell);
  harness->step();
  ASSERT_EQ(game.mGameStatus.load(), Game::GS_Over_Showing_Ad);
  ASSERT_NE(platform::findObject(HouseAdCard::kObjectName), nullptr);

  harness->tapKey(platform::Key::Back);
  harness->step(2);

  EXPECT_EQ(platform::currentSceneName(), "main");
  EXPECT_EQ(platform::findObject(HouseAdCard::kObjectName), nullptr);
  EXPECT_EQ(game.mGameStatus.load(), Game::GS_Over);
  EXPECT_TRUE(cards().WinUI->activeSelf());

  harness->tapKey(platform::Key::Back);  // the next press leaves as usual
  harness->step();
  EXPECT_EQ(platform::currentSceneName(), "level");
}

}  // namespace
}  // namespace board_test
