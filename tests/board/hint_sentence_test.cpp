// The step hint's sentences: every text they are built from is in each of the three shipped
// tables with the placeholders the builder fills, and the English sentences read as a player
// would say them, lines named by row, column and diagonal.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "board/hint_sentence.h"
#include "i18n/language_manager.h"
#include "platform/harness.h"

namespace {

using Table = std::map<std::string, std::string>;

// How many arguments the builder hands each text.
const std::map<std::string, int> kArguments = {
    {"hint_row", 1},          {"hint_column", 1},          {"hint_main_diagonal", 0}, {"hint_anti_diagonal", 0},
    {"hint_last_in_line", 2}, {"hint_only_cell", 2},       {"hint_only_cell_alone", 0}, {"hint_only_number", 2},
    {"hint_only_number_alone", 0}, {"hint_forced_pair", 3}, {"hint_search", 0},        {"hint_number", 2},
    {"hint_dead_end", 0},     {"hint_dead_end_clear", 0},
};

// Works through one table at a time, and in it through each key the builder lists, so a failure is
// traced to a language and a key.
TEST(HintSentence, EveryTextIsInTheThreeTablesWithItsPlaceholders) {
  platform::Harness harness;  // the build's data folder
  const LanguageManager& manager = LanguageManager::Instance();
  const std::map<std::string, const Table*> tables = {
      {"English", &manager.mEnglish}, {"Chinese", &manager.mChinese}, {"ChineseTraditional", &manager.mChineseTraditional}};
  // Equal sizes, together with the lookup of each key in kArguments below, keep the two lists in
  // step: a text added to the builder alone fails here, and so does an entry left behind in
  // kArguments.
  ASSERT_EQ(hint_sentence::keys().size(), kArguments.size());
  for (const auto& [language, table] : tables) {
    for (const char* key : hint_sentence::keys()) {
      SCOPED_TRACE(language + " " + key);
      const auto text = table->find(key);
      // Must stop the test rather than just record a failure, since the iterator is dereferenced
      // below.
      ASSERT_NE(text, table->end());
      ASSERT_TRUE(kArguments.count(key));
      const int arguments = kArguments.at(key);
      // Runs one past the largest count in kArguments, so surplus placeholders are caught too: a
      // text with 2 arguments must hold {0} and {1} but neither {2} nor {3}.
      for (int i = 0; i < 4; ++i) {
        const bool holds = text->second.find("{" + std::to_string(i) + "}") != std::string::npos;
        EXPECT_EQ(holds, i < arguments) << text->second;
      }
    }
  }
}

// A line of -1 means that the step names no line. The cell is the same for each step because the
// expected sentences speak of the ringed cell and never give its position.
SolveStep stepOf(SolveRule rule, int line, int crossLine, int needs, int number) {
  SolveStep step;
  step.rule = rule;
  step.cell = 5;
  step.number = number;
  step.line = line;
  step.crossLine = crossLine;
  step.lineNeeds = needs;
  return step;
}

// Compares whole sentences, so a change of wording in the English table has to be repeated here.
TEST(HintSentence, EnglishSentencesByRuleAndStage) {
  platform::Harness harness;
  const Table& english = LanguageManager::Instance().mEnglish;
  // Uses at() so that a key absent from the table throws and fails the test instead of yielding an
  // empty text.
  const hint_sentence::TextOf textOf = [&](const std::string& key) { return english.at(key); };
  struct Case {
    const char* what;
    StepHint hint;
    int order;
    // Changes the advice at a dead end: step back if true, clear the board if false.
    bool canUndo;
    std::string sentence;
  };
  const Case cases[] = {
      {"a line's last cell", {HintStage::Look, stepOf(SolveRule::LastInLine, 1, -1, 11, 11)}, 4, true,
       "Row 2 needs 11 more and has one empty cell."},
      {"its number", {HintStage::Number, stepOf(SolveRule::LastInLine, 1, -1, 11, 11)}, 4, true,
       "Row 2 needs 11 more and has one empty cell. 11 goes here."},
      {"a column's last cell", {HintStage::Look, stepOf(SolveRule::LastInLine, 6, -1, 4, 4)}, 4, true,
       "Column 3 needs 4 more and has one empty cell."},
      {"a number with one cell", {HintStage::Look, stepOf(SolveRule::OnlyCell, 8, -1, 30, 9)}, 4, true,
       "The diagonal from top left needs 30 more: one of the free numbers fits no empty cell but the ringed one."},
      {"a number with one cell, no line", {HintStage::Look, stepOf(SolveRule::OnlyCell, -1, -1, 0, 9)}, 4, true,
       "One of the free numbers fits no empty cell but the ringed one."},
      {"a cell with one number", {HintStage::Look, stepOf(SolveRule::OnlyNumber, 7, -1, 8, 3)}, 3, true,
       "Only one free number fits the ringed cell: the diagonal from top right needs 8 more, and the other lines "
       "through it rule out the rest."},
      {"a cell with one number, no line", {HintStage::Look, stepOf(SolveRule::OnlyNumber, -1, -1, 0, 3)}, 3, true,
       "Only one free number fits the ringed cell, given the lines through it."},
      {"a forced pair", {HintStage::Look, stepOf(SolveRule::ForcedPair, 5, 11, 20, 7)}, 5, true,
       "Column 1 needs 20 from its two empty cells, and only one pair of free numbers makes it; the diagonal from "
       "top right decides which goes where."},
      {"a search", {HintStage::Number, stepOf(SolveRule::Search, -1, -1, 0, 13)}, 5, true,
       "No rule settles a cell now: try the numbers that fit the ringed cell one by one; only one leads on. 13 goes "
       "here."},
      {"a dead end", {HintStage::DeadEnd, {}}, 3, true,
       "The free numbers can no longer complete every line. Press step to go back to the last board that "
       "could."},
      {"a dead end with nothing to undo", {HintStage::DeadEnd, {}}, 3, false,
       "The free numbers can no longer complete every line. Clear the board to start again."},
      {"no hint", {}, 3, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(hint_sentence::of(c.hint, c.order, c.canUndo, textOf), c.sentence);
  }
}

}  // namespace
