// The files of the new boards' kinds in the boards folder: a best time is read only whole and in
// range (a file written by hand or cut short shows no best), and a name file names a board only
// of its own order.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/board_file_progress.h"
#include "game/game_fixture.h"
#include "game/new_boards.h"
#include "platform/core/files.h"
#include "rules/board_code.h"

namespace {

class NewBoardFiles : public GameDataTest {
 protected:
  void write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(platform::createFolder(boardsFolder()));
    ASSERT_TRUE(platform::writeFileAtomic(boardsFolder() + "/" + name, text));
  }
};

TEST_F(NewBoardFiles, ABestTimeIsReadOnlyWholeAndInRange) {
  struct Case {
    std::string text;
    std::optional<double> seconds;
    bool helped = false;
  };
  const Case cases[] = {
      {"65400 0\n", 65.4},
      {"65400 1\n", 65.4, true},
      {"0 0", 0},
      {"360000000 0\n", 360000},           // the longest figure kept, 100 hours
      {"360000001 0\n", std::nullopt},     // beyond it
      {"65400\n", std::nullopt},           // cut short
      {"65400 2\n", std::nullopt},
      {"-65400 0\n", std::nullopt},
      {"65.4 0\n", std::nullopt},
      {"65400 0 7\n", std::nullopt},
      {"", std::nullopt},
      {std::string(300, '1') + " 0\n", std::nullopt},  // larger than any such file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20));
    write("new_4_2_best.txt", c.text);
    const std::optional<new_boards::KindBest> best = new_boards::best(4, 2);
    ASSERT_EQ(best.has_value(), c.seconds.has_value());
    if (!best) continue;
    EXPECT_DOUBLE_EQ(best->seconds, *c.seconds);
    EXPECT_EQ(best->helped, c.helped);
    EXPECT_FALSE(new_boards::best(4, 3)) << "another kind's";
  }
}

TEST_F(NewBoardFiles, ANameFileNamesABoardOfItsOwnOrderOnly) {
  const std::string code3 = *encodeBoardCode(*Puzzle::of(3, {2, 0, 6, 9, 0, 1, 0, 3, 0}, {2, 7, 6, 9, 5, 1, 4, 3, 8}));
  write("new_3_1.txt", code3 + "\n");
  ASSERT_TRUE(new_boards::inPlay(3, 1));
  EXPECT_EQ(encodeBoardCode(*new_boards::inPlay(3, 1)), code3);
  write("new_4_1.txt", code3 + "\n");
  EXPECT_FALSE(new_boards::inPlay(4, 1)) << "a 3 x 3 board named for 4 x 4";
  write("new_5_1.txt", "not a code\n");
  EXPECT_FALSE(new_boards::inPlay(5, 1));
  new_boards::giveUp(3, 1);
  EXPECT_FALSE(new_boards::inPlay(3, 1));
  EXPECT_FALSE(platform::fileExists(new_boards::namePath(3, 1)));
}

}  // namespace
