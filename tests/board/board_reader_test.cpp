// The play scene as a screen reader hears it: the sentence each kind of move says (placed,
// moved, swapped, returned, cleared, the lines it completes and the win) in the three
// languages' tables, nothing for a refused move, the cells, tiles and commands named, and the
// help card's and the win card's texts.
#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board/board_reader.h"
#include "board/tap_play_fixture.h"
#include "platform/core/text.h"
#include "platform/ui.h"

namespace board_test {
namespace {

using Placements = std::vector<std::pair<int, int>>;  // (number, cell)

// A tap on the free tile showing `number`, on cell `k`, or on the panel's gap.
struct Tap {
  enum class On { Tile, Cell, Panel } on;
  int value = 0;
};
Tap tile(int number) { return {Tap::On::Tile, number}; }
Tap cell(int k) { return {Tap::On::Cell, k}; }
constexpr Tap kPanel{Tap::On::Panel};

// Level 1 of order 3: 2 . 6 / 9 . 1 / . 3 . with 7, 5, 4 and 8 to place on cells 1, 4, 6 and 8.
struct SentenceCase {
  const char* name;
  Placements before;  // dragged in place first
  std::vector<Tap> taps;
  bool clear;  // then the clear command
  const char* language;
  const char* said;
};

void PrintTo(const SentenceCase& c, std::ostream* os) { *os << c.name; }

const SentenceCase kSentences[] = {
    {"Placed", {}, {tile(8), cell(4)}, false, "English", "8 placed."},
    {"PlacedCompletesARow", {}, {tile(7), cell(1)}, false, "English", "7 placed. Row 1 complete."},
    {"Moved", {{8, 1}}, {cell(1), cell(4)}, false, "English", "8 moved."},
    {"Swapped", {{7, 1}, {5, 4}}, {cell(1), cell(4)}, false, "English", "5 and 7 swapped."},
    {"Returned", {{8, 1}}, {cell(1), kPanel}, false, "English", "8 back in the panel."},
    {"PlacedOverAnother", {{8, 1}}, {tile(4), cell(1)}, false, "English", "4 placed. 8 back in the panel."},
    {"Cleared", {{8, 1}, {4, 4}}, {}, true, "English", "Board cleared."},
    {"RefusedOnAGivenCell", {}, {tile(8), cell(0)}, false, "English", ""},
    {"Won", {{7, 1}, {5, 4}, {4, 6}}, {tile(8), cell(8)}, false, "English",
     "8 placed. Row 3 complete. Column 3 complete. Diagonal complete. Solved! Every line adds up to 15."},
    {"WonInSimplifiedChinese", {{7, 1}, {5, 4}, {4, 6}}, {tile(8), cell(8)}, false, "ChineseSimplified",
     "8已放下。 第3行完成。 第3列完成。 对角线完成。 完成！每条线的和都是15。"},
    {"SwappedInTraditionalChinese", {{7, 1}, {5, 4}}, {cell(1), cell(4)}, false, "ChineseTraditional",
     "5和7已交換。"},
};

class BoardReaderSays : public TapPlayTest, public ::testing::WithParamInterface<SentenceCase> {
 protected:
  const BoardReader& reader() const { return *platform::findAll<BoardReader>().at(0); }
};

TEST_P(BoardReaderSays, WhatTheMoveDid) {
  const SentenceCase& c = GetParam();
  startHarness(1280, 720, c.language);
  openLevel(3, 1);
  for (auto [number, k] : c.before) place(number, k);
  harness->step(1);
  for (const Tap& tap : c.taps) {
    if (tap.on == Tap::On::Tile) tapTile(Pointer::Mouse, tap.value);
    else tapAt(Pointer::Mouse, tap.on == Tap::On::Cell ? cellCentre(tap.value) : panelGap());
  }
  if (c.clear) logic().moveFreeGridsBackToFreePanel();
  harness->step(1);
  const std::string& description = reader().description();
  if (*c.said) {
    EXPECT_EQ(reader().sentence(), c.said);
    EXPECT_NE(description.find(std::string("\t") + c.said + "\n"), std::string::npos) << description;
  } else {
    EXPECT_EQ(description.find("say\t"), std::string::npos) << description;
  }
}

INSTANTIATE_TEST_SUITE_P(Order3Level1, BoardReaderSays, ::testing::ValuesIn(kSentences),
                         [](const auto& info) { return std::string(info.param.name); });

// The description's lines of one kind, their names (the last field).
std::vector<std::string> namesOf(const std::string& description, const std::string& kind) {
  std::vector<std::string> names;
  for (const std::string& line : platform::text::split(description, '\n')) {
    if (line.rfind(kind + '\t', 0) == 0) names.push_back(line.substr(line.rfind('\t') + 1));
  }
  return names;
}

TEST_F(TapPlayTest, TheReaderNamesEveryCellTileAndCommand) {
  startHarness();
  openLevel(3, 1);
  place(7, 1);
  harness->step(1);
  const std::string& description = platform::findAll<BoardReader>().at(0)->description();
  EXPECT_EQ(namesOf(description, "cell"),
            (std::vector<std::string>{"Row 1, column 1: 2, given.", "Row 1, column 2: 7.", "Row 1, column 3: 6, given.",
                                      "Row 2, column 1: 9, given.",
                                      "Row 2, column 2: empty. Row needs 5, column needs 5.",
                                      "Row 2, column 3: 1, given.",
                                      "Row 3, column 1: empty. Row needs 12, column needs 4.",
                                      "Row 3, column 2: 3, given.",
                                      "Row 3, column 3: empty. Row needs 12, column needs 8."}));
  EXPECT_EQ(namesOf(description, "tile"), (std::vector<std::string>{"Tile 4", "Tile 5", "Tile 8"}));
  const std::vector<std::string> commands = namesOf(description, "button");
  for (const char* command : {"Back", "Peek at the solution", "Show differences", "Next colours", "Clear the board",
                              "Undo"}) {
    EXPECT_NE(std::find(commands.begin(), commands.end(), command), commands.end()) << command;
  }
  EXPECT_EQ(namesOf(description, "dimmed"), std::vector<std::string>{"Redo"});
  tapTile(Pointer::Mouse, 5);
  harness->step(1);
  EXPECT_EQ(namesOf(platform::findAll<BoardReader>().at(0)->description(), "tile"),
            (std::vector<std::string>{"Tile 4", "Tile 5, lifted", "Tile 8"}));
}

// The lines of a card in the description: its title, then its texts.
std::vector<std::string> cardLines(const std::string& description) {
  std::vector<std::string> lines;
  for (const std::string& line : platform::text::split(description, '\n')) {
    if (line.starts_with("card\t") || line.starts_with("text\t")) lines.push_back(line);
  }
  return lines;
}

// The help card's page, each page as it turns, and the win card's figures reach the reader; a
// closed card leaves the description.
TEST_F(TapPlayTest, TheReaderReadsTheHelpCardAndTheWinCard) {
  startHarness();
  openLevel(3, 1, false);  // a new player's first level opens the help
  harness->step(2);
  const BoardReader& reader = *platform::findAll<BoardReader>().at(0);
  const std::vector<std::string> firstPage = cardLines(reader.description());
  ASSERT_EQ(firstPage.size(), 4u) << reader.description();
  EXPECT_EQ(firstPage[0], "card\tHow to play");
  EXPECT_EQ(firstPage[1], "text\tWhat is a magic square?");
  EXPECT_TRUE(firstPage[2].starts_with("text\tA magic square is a grid of numbers")) << firstPage[2];
  EXPECT_EQ(firstPage[3], "text\t1 / 6");
  harness->click(*platform::findObject("Next"));
  harness->step(2);
  const std::vector<std::string> secondPage = cardLines(reader.description());
  ASSERT_GE(secondPage.size(), 3u) << reader.description();
  EXPECT_EQ(secondPage.front(), "card\tHow to play");
  EXPECT_EQ(secondPage.back(), "text\t2 / 6");
  EXPECT_EQ(std::count(secondPage.begin(), secondPage.end(), firstPage[1]), 0) << "the first page's heading stays";
  harness->click(*platform::findObject("Back"));
  harness->step(2);
  EXPECT_TRUE(cardLines(reader.description()).empty()) << reader.description();

  for (auto [number, k] : {std::pair{7, 1}, {5, 4}, {4, 6}, {8, 8}}) place(number, k);
  harness->advance(1);
  ASSERT_TRUE(cards().WinUI->activeSelf());
  std::vector<std::string> win = cardLines(reader.description());
  ASSERT_EQ(win.size(), 6u) << reader.description();
  EXPECT_TRUE(win[4].starts_with("text\tBoard code ")) << win[4];
  win[4] = "text\tBoard code";
  EXPECT_EQ(win, (std::vector<std::string>{"card\tWell done!", "text\tTime 0:00 · Moves 4", "text\tNew best time!",
                                           "text\tSolved without help", "text\tBoard code", "text\tMore games"}));
}

}  // namespace
}  // namespace board_test
