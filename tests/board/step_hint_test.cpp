// The step hint in the real play scene: its control, the S key and the pad's X press through the
// three stages (the step's cell and line ringed with a sentence, then the number as a ghost, then
// placed as a move), a move takes the hint away, a dead end is said and undone back from, the
// dead-end warning marks the lines that can no longer be completed, and the win card names the
// help used. The level is 2 . 6 / 9 . 1 / . 3 . (order 3, level 1). The dead-end warning's picture
// lands in the build folder's "screens/board" for review.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "board/key_play_fixture.h"
#include "game/game.h"
#include "platform/ui.h"

#include "ui_geometry.h"

namespace board_test {
namespace {

using platform::SceneObject;

class StepHintTest : public KeyPlayTest {
 protected:
  void SetUp() override {
    KeyPlayTest::SetUp();
    harness->connectGamepad();
  }
  // The marks of the hint as drawn, by sprite name.
  int marksOf(const std::string& sprite) const {
    return static_cast<int>(std::count_if(logic().hintMarks().begin(), logic().hintMarks().end(), [&](SceneObject* m) {
      const auto* renderer = m->get<platform::SpriteRenderer>();
      return !m->destroyed() && renderer && renderer->sprite && renderer->sprite->name == sprite;
    }));
  }
  std::string stripText() const {
    SceneObject* strip = logic().HintStrip;
    if (!strip || !strip->activeInHierarchy()) return {};
    return strip->getInChildren<platform::UiText>(true)->text;
  }
  const StepHint& hint() const { return logic().session()->hint(); }
  // The ghost number drawn in the step's cell (0 for none).
  int ghostNumber() const {
    for (SceneObject* m : logic().hintMarks()) {
      if (SceneObject* ghost = m->destroyed() ? nullptr : m->findChild("Ghost")) return shownNumber(ghost);
    }
    return 0;
  }
};

struct Press {
  const char* name;
  std::function<void(platform::Harness&, GameLogic&)> press;
};

const Press kPresses[] = {
    {"the step control", [](platform::Harness& h, GameLogic& l) { h.click(*l.StepButton); }},
    {"the S key", [](platform::Harness& h, GameLogic&) { h.tapKey(platform::Key::S); }},
    {"the pad's X", [](platform::Harness& h, GameLogic&) { h.pressPad(platform::PadButton::X); }},
};

TEST_F(StepHintTest, EachWayOfPressingGoesThroughTheThreeStages) {
  for (const Press& p : kPresses) {
    SCOPED_TRACE(p.name);
    openLevel(3, 1);
    EXPECT_EQ(stripText(), "");
    auto press = [&] {
      p.press(*harness, logic());
      harness->step();
    };
    press();
    ASSERT_EQ(hint().stage, HintStage::Look);
    const SolveStep step = hint().step;
    EXPECT_EQ(marksOf("hint_ring"), 1) << "the cell to fill";
    EXPECT_EQ(marksOf("hint_line"), 2) << "the line's other cells";
    EXPECT_EQ(marksOf("badge_ring"), 2) << "the line's badges at both ends";
    EXPECT_EQ(ghostNumber(), 0);
    EXPECT_NE(stripText().find("needs " + std::to_string(step.number) + " more and has one empty cell."),
              std::string::npos)
        << stripText();

    press();
    EXPECT_EQ(hint().stage, HintStage::Number);
    EXPECT_EQ(ghostNumber(), step.number);
    EXPECT_NE(stripText().find(std::to_string(step.number) + " goes here."), std::string::npos) << stripText();
    EXPECT_EQ(boardNumbers()[static_cast<size_t>(step.cell)], 0);

    press();
    EXPECT_EQ(hint().stage, HintStage::None);
    EXPECT_EQ(boardNumbers()[static_cast<size_t>(step.cell)], step.number) << "placed";
    EXPECT_EQ(stripText(), "");
    EXPECT_TRUE(logic().hintMarks().empty());
    EXPECT_TRUE(logic().UndoButton->get<platform::UiButton>()->interactable);
    EXPECT_NE(levelFile(3, 1).find("CURRENT=" + std::string(step.cell == 1 ? "2,7" : "")), std::string::npos)
        << "kept as any move is";
    harness->click(*logic().UndoButton);
    harness->step();
    EXPECT_EQ(boardNumbers()[static_cast<size_t>(step.cell)], 0) << "undone as any move is";
  }
}

TEST_F(StepHintTest, AnotherMoveTakesTheHintAway) {
  openLevel(3, 1);
  harness->tapKey(platform::Key::S);
  harness->tapKey(platform::Key::S);
  harness->step();
  ASSERT_EQ(hint().stage, HintStage::Number);
  place(5, 4);
  harness->step();
  EXPECT_EQ(hint().stage, HintStage::None);
  EXPECT_EQ(stripText(), "");
  EXPECT_TRUE(logic().hintMarks().empty());
}

TEST_F(StepHintTest, WhileTheSolutionShowsTheStepControlIsBlocked) {
  openLevel(3, 1);
  harness->click(*logic().HintButton);
  harness->step();
  EXPECT_FALSE(logic().StepButton->get<platform::UiButton>()->interactable);
  harness->tapKey(platform::Key::S);
  harness->step();
  EXPECT_EQ(hint().stage, HintStage::None);
}

// 7 on its cell, then 4 in the centre: row 2 and column 2 reach 14 with no cell left.
TEST_F(StepHintTest, AtADeadEndTheHintSaysSoMarksTheDeadLinesAndUndoesBack) {
  openLevel(3, 1);
  place(7, 1);
  place(4, 4);
  harness->click(*logic().StepButton);
  harness->step();
  ASSERT_EQ(hint().stage, HintStage::DeadEnd);
  EXPECT_NE(stripText().find("can no longer complete every line"), std::string::npos) << stripText();
  EXPECT_EQ(marksOf("dead_line"), 2 * static_cast<int>(logic().session()->unreachableLines().size()));
  EXPECT_EQ(marksOf("dead_line"), 10) << "rows 2 and 3, columns 1 and 2 and the diagonal from top left, at both ends";
  harness->click(*logic().StepButton);
  harness->step();
  EXPECT_EQ(boardNumbers(), (std::vector<int>{2, 7, 6, 9, 0, 1, 0, 3, 0}));
  EXPECT_EQ(stripText(), "");
  EXPECT_TRUE(logic().RedoButton->get<platform::UiButton>()->interactable) << "an ordinary undo";
}

TEST_F(StepHintTest, TheDeadEndWarningMarksAMoveIntoADeadEndAndOnePressUndoesBack) {
  struct Case {
    bool warning;
    int deadMarks;
  };
  for (const Case c : {Case{false, 0}, Case{true, 10}}) {
    SCOPED_TRACE(c.warning);
    Game::Instance().mDeadEndWarning = c.warning;
    openLevel(3, 1);
    logic().Replay();  // from the puzzle, whatever the case before left
    harness->step();
    place(7, 1);
    EXPECT_EQ(marksOf("dead_line"), 0);
    place(4, 4);
    harness->step();
    EXPECT_EQ(marksOf("dead_line"), c.deadMarks) << "rows 2 and 3, columns 1 and 2, the diagonal from top left";
    EXPECT_EQ(stripText().empty(), !c.warning);
    if (!c.warning) continue;
    const std::filesystem::path folder = std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / "board";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(harness->screenshot((folder / "dead_end_warning.png").string()));  // for review
    harness->tapKey(platform::Key::S);
    harness->step();
    EXPECT_EQ(boardNumbers()[4], 0);
    EXPECT_EQ(marksOf("dead_line"), 0);
  }
}

TEST_F(StepHintTest, TheWinCardNamesTheHelpUsedAndTheStatsFileKeepsIt) {
  openLevel(3, 1);
  harness->click(*logic().HintButton);  // a look at the solution
  harness->step();
  harness->click(*logic().HintButton);
  harness->step();
  for (int press = 0; press < 12 && !cards().winCardShown(); ++press) {
    harness->tapKey(platform::Key::S);
    harness->step();
    harness->advance(0.5f);
  }
  harness->advance(2);
  ASSERT_TRUE(logic().session()->win());
  EXPECT_EQ(logic().session()->win()->help, (HelpUsed{4, 1}));
  const auto* help = cards().WinHelp->get<platform::UiText>();
  EXPECT_EQ(help->text, "Step hints 4 · Peeks 1");
  const std::optional<LevelStats> best = Game::Instance().mStats.best(logic().session()->puzzle().identity);
  ASSERT_TRUE(best);
  EXPECT_TRUE(best->bestTimeHelped);
}

TEST_F(StepHintTest, ABoardWonWithoutHelpSaysSo) {
  openLevel(3, 1);
  place(7, 1);
  place(5, 4);
  place(4, 6);
  place(8, 8);
  harness->advance(2);
  ASSERT_TRUE(logic().session()->win());
  EXPECT_EQ(cards().WinHelp->get<platform::UiText>()->text, "Solved without help");
}

// The sentence as drawn lies within its strip, in both stages and every language, at a size that
// stays readable, at the smallest windows of both shapes as at the reference ones.
TEST_F(StepHintTest, TheSentenceFitsItsStripAtEveryShape) {
  struct Shape {
    int width, height;
  };
  const Shape shapes[] = {{480, 320}, {568, 320}, {640, 360}, {720, 405}, {844, 390}, {1280, 720}, {360, 640}, {720, 1280}};
  for (const char* language : {"English", "ChineseSimplified"}) {
    for (const Shape& s : shapes) {
      for (const int order : {3, 4, 5}) {
        SCOPED_TRACE(std::string(language) + " " + std::to_string(s.width) + "x" + std::to_string(s.height) +
                     " order " + std::to_string(order));
        startHarness(s.width, s.height, language);
        openLevel(order, order == 5 ? 5 : 1);
        for (int stage = 0; stage < 2; ++stage) {
          harness->tapKey(platform::Key::S);
          harness->step();
          SceneObject* strip = logic().HintStrip;
          ASSERT_TRUE(strip && strip->activeInHierarchy());
          SceneObject& text = *strip->findChild("Text");
          const platform::UiText& label = *text.get<platform::UiText>();
          const platform::Rect box = strip->get<platform::UiRect>()->screenRect();
          const platform::Rect window{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
          EXPECT_TRUE(ui_geometry::inside(box, window)) << "the strip leaves the window";
          const float wraps = text.get<platform::UiRect>()->screenRect().w;
          const platform::Vec2 drawn = platform::textBlockSize(label, wraps, platform::uiScale());
          EXPECT_LE(drawn.x, box.w + 0.5f) << label.text;
          EXPECT_LE(drawn.y, box.h + 0.5f) << label.text << " in " << box.w << " x " << box.h;
          EXPECT_GE(label.fontSize * platform::uiScale(), 11.0f) << label.text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace board_test
