// The board's commands on the order-3 fixture levels: the solution view and its timer in stepped
// game time, the colour sets, replay, next level, help guidance and the click of every button.
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "audio/audio_manager.h"
#include "board/board_fixture.h"
#include "board/board_sprites.h"
#include "game/game.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace board_test {
namespace {

using platform::SceneObject;

std::string labelOf(const SceneObject* o) { return o->getInChildren<platform::TextLabel>(true)->text; }

bool interactable(const SceneObject* button) { return button->get<platform::UiButton>()->interactable; }

class SolutionView : public BoardTest {
 protected:
  // Goes through the button rather than calling hint(), so the test also depends on the button
  // staying usable while the view is on.
  void pressHint() { harness->click(*logic().HintButton); }
  bool viewOn() const { return logic().solutionShown(); }
  // The routine is looked up by its name, so this string must match the name the timer runs under.
  bool timerPending() { return logic().isRoutineRunning("hideSolutionLater"); }
};

// 7 is placed first so that the view has a placement to hide and give back. Both the tiles in the
// panel and the placed one must disappear, while the given 2 on cell 0 stays in sight.
TEST_F(SolutionView, ShowsTheWholeSolutionThenGivesThePlacementsBack) {
  openLevel(3, 1);
  place(7, 1);
  pressHint();
  ASSERT_TRUE(viewOn());
  for (SceneObject* tile : logic().solutionTiles()) {
    if (tile) {
      EXPECT_TRUE(tile->activeSelf());
    }
  }
  for (SceneObject* tile : logic().freeTiles()) EXPECT_FALSE(tile->activeSelf());
  EXPECT_FALSE(logic().blocks()[1]->activeSelf());
  EXPECT_TRUE(logic().blocks()[0]->activeSelf());
  for (SceneObject* indicator : logic().sumIndicators()) {
    // The list also has null entries, which carry no label to check.
    if (!indicator) continue;
    // The labels show the sums of the solution, not of the hidden placements, so each line reads
    // the magic sum 15 and carries the equal mark.
    EXPECT_EQ(labelOf(indicator), "15");
    EXPECT_EQ(indicator->get<platform::SpriteRenderer>()->sprite, board_sprites::named("equal", "main"));
  }
  EXPECT_FALSE(interactable(logic().ClearButton));
  EXPECT_FALSE(interactable(logic().ColorButton));
  EXPECT_FALSE(interactable(logic().EyeButton));
  // Hint stays usable because a second press is how the player ends the view early.
  EXPECT_TRUE(interactable(logic().HintButton));

  // Just past the five-second timer, in stepped game time, so the test does not really wait.
  harness->advance(5.1f);
  EXPECT_FALSE(viewOn());
  EXPECT_TRUE(logic().blocks()[1]->activeSelf());
  EXPECT_EQ(shownNumber(logic().blocks()[1]), 7);
  // The indicators are listed row by row over the 5x5 ring square, so index 5 is slot (1, 0), the
  // left end of row 0, and index 10 is the left end of row 1.
  EXPECT_EQ(labelOf(logic().sumIndicators()[5]), "15");  // row 0: 2 7 6
  EXPECT_EQ(labelOf(logic().sumIndicators()[10]), "10");  // row 1: 9 . 1
  EXPECT_TRUE(interactable(logic().ClearButton));
}

// The waits of 4.8 and 5.1 seconds lie on either side of the five-second limit; the shorter ones
// add up across several presses.
enum class Step { Hint, Replay, Wait2, Wait3, Wait4_8, Wait5_1 };

struct HintCase {
  const char* name;
  std::vector<Step> steps;
  bool on;  // afterwards
};

// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class HintTimings : public SolutionView, public ::testing::WithParamInterface<HintCase> {};

// Plays the steps in order, then checks three things that must agree: the view's state, its
// pending timer and the solution tiles. A view that is off with its timer still pending would fail
// here.
TEST_P(HintTimings, EndAfterFiveSecondsOrAtOnce) {
  openLevel(3, 1);
  for (Step s : GetParam().steps) {
    switch (s) {
      case Step::Hint: pressHint(); break;
      // Replay is called directly because its button belongs to the win card, which is not up in
      // these cases.
      case Step::Replay: logic().Replay(); harness->step(); break;
      case Step::Wait2: harness->advance(2); break;
      case Step::Wait3: harness->advance(3); break;
      case Step::Wait4_8: harness->advance(4.8f); break;
      case Step::Wait5_1: harness->advance(5.1f); break;
    }
  }
  EXPECT_EQ(viewOn(), GetParam().on);
  EXPECT_EQ(timerPending(), GetParam().on);
  for (SceneObject* tile : logic().solutionTiles()) {
    if (tile) {
      EXPECT_EQ(tile->activeSelf(), GetParam().on);
    }
  }
}

// Ending a view must also cancel its timer. In ThirdPressStartsAFreshView the third press comes 3
// s after the first and the check 3 s later: a timer left from the first press would have fired at
// 5 s and closed the new view, which is only 3 s old.
INSTANTIATE_TEST_SUITE_P(
    Presses, HintTimings,
    ::testing::Values(HintCase{"StillOnBeforeFiveSeconds", {Step::Hint, Step::Wait4_8}, true},
                      HintCase{"EndsByItself", {Step::Hint, Step::Wait5_1}, false},
                      HintCase{"SecondPressEndsAtOnce", {Step::Hint, Step::Wait2, Step::Hint}, false},
                      HintCase{"ThirdPressStartsAFreshView",
                               {Step::Hint, Step::Wait3, Step::Hint, Step::Hint, Step::Wait3}, true},
                      HintCase{"FreshViewEndsFiveSecondsAfterItsPress",
                               {Step::Hint, Step::Wait3, Step::Hint, Step::Hint, Step::Wait5_1}, false},
                      HintCase{"ReplayEndsTheView", {Step::Hint, Step::Replay}, false},
                      HintCase{"ReplayLeavesNoTimerBehind", {Step::Hint, Step::Replay, Step::Hint, Step::Wait4_8},
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

// Eye mode labels a line with its sum minus the magic sum: row 0 holds 2 + 6 = 8, and 8 - 15 = -7.
// The solution view overrides this with the full sum, and the difference must return when it ends.
TEST_F(SolutionView, ShowsTheMagicSumInEyeModeAndDifferencesAfterwards) {
  openLevel(3, 1);
  logic().changeEyeMode();
  pressHint();
  EXPECT_EQ(labelOf(logic().sumIndicators()[5]), "15");
  harness->advance(5.1f);
  EXPECT_EQ(labelOf(logic().sumIndicators()[5]), "-7");  // row 0: 2 . 6
}

TEST_F(SolutionView, ClearColourAndEyeButtonsDoNothingWhileOn) {
  openLevel(3, 1);
  place(7, 1);
  // Both settings are read before the view opens, so the test holds whichever values the fixture
  // starts with.
  const int colour = Game::Instance().mGridType;
  const bool eye = Game::Instance().mEyeOpen;
  pressHint();
  for (SceneObject* button : {logic().ClearButton, logic().ColorButton, logic().EyeButton}) harness->click(*button);
  EXPECT_EQ(Game::Instance().mGridType, colour);
  EXPECT_EQ(Game::Instance().mEyeOpen, eye);
  harness->advance(5.1f);
  // The 7 still on cell 1 shows that the press on Clear had no effect, not even a delayed one once
  // the view closed.
  EXPECT_EQ(shownNumber(logic().blocks()[1]), 7);
}

// Given tiles take one sprite of the set, placed and free tiles the other. The solution tiles are
// checked although they are hidden, since the next hint would otherwise show them in the old
// colour.
TEST_F(BoardTest, ColourSetsCycleThroughAllFiveAndRecolourTheWholeBoard) {
  openLevel(3, 1);
  place(7, 1);
  const int start = Game::Instance().mGridType;
  std::vector<int> seen;
  for (int press = 0; press < 5; ++press) {
    harness->click(*logic().ColorButton);
    const int g = Game::Instance().mGridType;
    seen.push_back(g);
    EXPECT_EQ(logic().Base->get<platform::SpriteRenderer>()->sprite, board_sprites::gridNamed("base", g));
    EXPECT_EQ(logic().blocks()[0]->get<platform::SpriteRenderer>()->sprite, board_sprites::tile(false, g));
    EXPECT_EQ(logic().blocks()[1]->get<platform::SpriteRenderer>()->sprite, board_sprites::tile(true, g));
    for (SceneObject* tile : logic().freeTiles()) {
      EXPECT_EQ(tile->get<platform::SpriteRenderer>()->sprite, board_sprites::tile(true, g));
    }
    EXPECT_EQ(logic().solutionTiles()[4]->get<platform::SpriteRenderer>()->sprite, board_sprites::tile(true, g));
  }
  EXPECT_EQ(Game::Instance().mGridType, start);
  // Sorting makes the check independent of the set the cycle began with; five different values in
  // five presses mean that none was skipped or repeated.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_NE(readUserData().find("<grid>" + std::to_string(start) + "</grid>"), std::string::npos);
}

TEST_F(BoardTest, ReplayRebuildsTheLevelFromItsPuzzle) {
  openLevel(3, 1);
  place(7, 1);
  place(5, 4);
  // The win card is forced up on an unfinished board, only to make its Replay button reachable.
  cards().showWinUI(true);
  harness->click(*cards().ReplayButton);
  harness->step();
  EXPECT_FALSE(cards().WinUI->activeSelf());
  EXPECT_EQ(boardNumbers(), (std::vector<int>{2, 0, 6, 9, 0, 1, 0, 3, 0}));
  // The numbers missing from the givens, back in the panel in ascending order, including the 7 and
  // 5 that had been placed.
  EXPECT_EQ(freePanelNumbers(), (std::vector<int>{4, 5, 7, 8}));
  EXPECT_EQ(Game::Instance().mGameStatus.load(), Game::GS_Running);
}

struct NextCase {
  const char* name;
  int order;
  int from;
  const char* scene;
  // The level number is checked even when the play scene is left: at the bound it stays at 8, but
  // at the end of the order-4 catalogue it still moves on from 2 to 3.
  int current;  // afterwards
};

void PrintTo(const NextCase& c, std::ostream* os) { *os << c.name; }

class NextLevels : public BoardTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextLevels, MoveOnWithinTheBoundAndTheCatalogue) {
  const NextCase& c = GetParam();
  openLevel(c.order, c.from);
  cards().showWinUI(true);
  harness->click(*cards().NextButton);
  // Next may load another scene, so it gets two frames here, where a change within the scene gets
  // one.
  harness->step(2);
  EXPECT_EQ(platform::currentSceneName(), c.scene);
  EXPECT_EQ(Game::Instance().mCurrentLevel, c.current);
  // The card and the board are asked about only if the play scene is still the current one.
  if (std::string(c.scene) == "main") {
    EXPECT_FALSE(cards().WinUI->activeSelf());
    EXPECT_EQ(logic().level(), Game::Instance().getLevel(c.current, c.order));
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, NextLevels,
                         ::testing::Values(NextCase{"MovesToTheNextLevel", 3, 1, "main", 2},
                                           NextCase{"StopsAtTheLevelBound", 3, 8, "level", 8},
                                           NextCase{"LeavesWhenTheCatalogueEnds", 4, 2, "level", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Wins by really filling the board, unlike the cases above that force the card up, because only
// the win opens level 2. The header must then show it as in progress with its number, not as
// locked.
TEST_F(BoardTest, NextAfterAWinShowsTheLevelTheWinOpened) {
  openLevel(3, 1);
  for (auto [number, cell] : {std::pair{7, 1}, {5, 4}, {4, 6}, {8, 8}}) place(number, cell);
  harness->click(*cards().NextButton);
  harness->step();
  auto* header = logic().LevelNumber;
  EXPECT_EQ(header->getInChildren<platform::UiText>(true)->text, "2");
  EXPECT_EQ(header->get<platform::UiImage>()->sprite, Game::Instance().getLevelIconSprite(Game::UT_InProgress));
}

// A locked level shows the padlock badge without a number (not the number of the level before).
TEST_F(BoardTest, LockedLevelHeaderShowsNoNumber) {
  openLevel(3, 1);
  // Jumps to level 2 without a win on level 1, so it is still locked; Replay then loads it and
  // redraws the header.
  Game::Instance().setCurrentLevel(2);
  logic().Replay();
  auto* header = logic().LevelNumber;
  EXPECT_EQ(header->getInChildren<platform::UiText>(true)->text, "");
  EXPECT_EQ(header->get<platform::UiImage>()->sprite, Game::Instance().getLevelIconSprite(Game::UT_Locked));
}

// Leaving the dialog sets the guided flag and saves it. Deleting the file before the second call
// makes a repeated save visible, since the file would come back.
TEST_F(BoardTest, HelpOpensForANewPlayerUntilLeftThroughItsBackControl) {
  openLevel(3, 1, /*guided=*/false);
  ASSERT_TRUE(cards().HelpPanel->activeSelf());
  harness->click(*cards().HelpPanel->findDescendant("Back"));
  EXPECT_FALSE(cards().HelpPanel->activeSelf());
  EXPECT_TRUE(Game::Instance().mGuided);
  EXPECT_NE(readUserData().find("<guided>1</guided>"), std::string::npos);
  // Once guided, the user data is not written again and the next load opens no dialog.
  std::filesystem::remove(harness->persistentPath() + "/user_data.xml");
  cards().OnHelpPanelBackButtonClicked();
  EXPECT_FALSE(std::filesystem::exists(harness->persistentPath() + "/user_data.xml"));
  logic().Replay();
  EXPECT_FALSE(cards().HelpPanel->activeSelf());
}

TEST_F(BoardTest, HelpButtonOpensTheDialogOnItsFirstPage) {
  openLevel(3, 1);
  harness->click(*logic().HowToPlayButton);
  EXPECT_TRUE(cards().HelpPanel->activeSelf());
  EXPECT_TRUE(cards().HelpPanel->findDescendant("Tip_1")->activeSelf());
}

class ButtonClicks : public BoardTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ButtonClicks, SoundTheClick) {
  openLevel(3, 1);
  cards().showWinUI(true);
  // Each overlay is up only for the button it holds; for the others both are down, so that nothing
  // covers the button about to be clicked.
  cards().WinUI->setActive(std::string(GetParam()) == "ReplayButton");
  cards().RatePanel->setActive(std::string(GetParam()) == "CancelButton");
  SceneObject* button = platform::findObject(GetParam());
  ASSERT_NE(button, nullptr);
  // The click is a 15 ms tick: a long clip on its player is still sounding when checked.
  platform::AudioPlayer* click = AudioManager::Instance().source_click;
  click->clip = Game::Instance().GetAudioClip("music");
  // Silences the player first, so that sound found afterwards can only come from the click.
  click->stop();
  harness->click(*button);
  EXPECT_TRUE(AudioManager::Instance().source_click->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Controls, ButtonClicks,
                         ::testing::Values("HintButton", "EyeButton", "ColorButton", "ClearButton",
                                           "HowToPlayButton", "BackButton", "ReplayButton", "CancelButton"));

// A switch recorded before anything else has loaded the game state survives that load.
struct FirstUseCase {
  const char* name;
  // Member pointers let one test body call either handler and read the flag that belongs to it.
  void (PlayCards::*handler)();
  bool Game::*field;
  const char* element;
};

void PrintTo(const FirstUseCase& c, std::ostream* os) { *os << c.name; }

class FirstUses : public BoardTest, public ::testing::WithParamInterface<FirstUseCase> {};

TEST_P(FirstUses, KeepTheSwitchSetBeforeTheGameStateLoads) {
  const FirstUseCase& c = GetParam();
  // The handlers sit on a bare object with no level opened, and the flag is read only after the
  // call, so the test itself does not load the game state first.
  PlayCards& handlers = platform::createObject("Handlers").add<PlayCards>();
  (handlers.*c.handler)();
  EXPECT_TRUE(Game::Instance().*c.field);
  EXPECT_NE(readUserData().find(c.element), std::string::npos) << readUserData();
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, FirstUses,
    ::testing::Values(FirstUseCase{"RateButton", &PlayCards::OnRateButtonClicked, &Game::mRating, "<rating>1</rating>"},
                      FirstUseCase{"HelpBackControl", &PlayCards::OnHelpPanelBackButtonClicked, &Game::mGuided,
                                   "<guided>1</guided>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace board_test
