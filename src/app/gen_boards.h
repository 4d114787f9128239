// velmora-gen's board commands: the daily board of an order and a date, the board of a code, and
// the grade of a level file. Each gives the text to print or one line saying what is wrong.
#pragma once

#include <string>
#include <variant>

#include "generator/daily_board.h"

namespace gen_boards {

struct Failure {
  int status = 2;        // 2: a bad argument or file content; 1: a file that cannot be read
  std::string line;      // what is wrong, without the program's name
};

using Output = std::variant<std::string, Failure>;  // the text to print or why there is none

// The board in the level file's one-line form, then its code on the next line.
Output dailyBoardText(int order, generator::CalendarDate date);
Output codeBoardText(const std::string& code);
// The grade (1 to 5) of the PUZZLE of the level file at `path`.
Output levelGradeText(const std::string& path);

}  // namespace gen_boards
