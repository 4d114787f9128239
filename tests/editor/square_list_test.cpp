// The square list reader: which records are kept as magic squares, why the others are not, and
// how many squares past the kept number are left out.
#include <gtest/gtest.h>

#include <string>

#include "editor/square_list.h"
#include "editor_fixture.h"

namespace editor_test {
namespace {

// Where a one-record list puts its record: Kept stands for the squares themselves, the others for
// one counter each.
enum class Reason { Kept, NotMagic, NotNumber, OtherSize };

struct RecordCase {
  const char* name;
  // The order asked of the reader, which the record itself may not have.
  int order;
  const char* record;
  Reason reason;
};

// Kept is what remains when no counter is set, so an empty list would also give it; the sum check
// catches that.
Reason reasonOf(const editor::SquareList& list) {
  EXPECT_EQ(list.squares.size() + list.notMagic + list.notNumber + list.otherSize, 1u);
  if (list.notMagic) return Reason::NotMagic;
  if (list.notNumber) return Reason::NotNumber;
  if (list.otherSize) return Reason::OtherSize;
  return Reason::Kept;
}

TEST(SquareList, KeepsOnlyNormalMagicSquaresAndSaysWhyNot) {
  // An order 3 line must add up to 15. In "rows and columns only" the diagonals give 12 and 24;
  // "every cell 5" has the sums but repeats a number. A trailing comma makes ten entries, so the
  // size decides before the empty entry does.
  const RecordCase cases[] = {
      {"order 3", 3, "2,9,4,7,5,3,6,1,8", Reason::Kept},
      {"order 4", 4, "16,3,2,13,5,10,11,8,9,6,7,12,4,15,14,1", Reason::Kept},
      {"order 5", 5, "17,24,1,8,15,23,5,7,14,16,4,6,13,20,22,10,12,19,21,3,11,18,25,2,9", Reason::Kept},
      {"blanks and a leading zero", 3, " 2,9,04,\n7,5,3,\t6,1,8", Reason::Kept},
      {"rows and columns only", 3, "1,5,9,6,7,2,8,3,4", Reason::NotMagic},
      {"lines of 18 from 2 to 10", 3, "3,10,5,8,6,4,7,2,9", Reason::NotMagic},
      {"every cell 5", 3, "5,5,5,5,5,5,5,5,5", Reason::NotMagic},
      {"in order", 3, "1,2,3,4,5,6,7,8,9", Reason::NotMagic},
      {"order 4 by rows", 4, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", Reason::NotMagic},
      {"a letter", 3, "2,9,x,7,5,3,6,1,8", Reason::NotNumber},
      {"a plus sign", 3, "+2,9,4,7,5,3,6,1,8", Reason::NotNumber},
      {"a minus sign", 3, "-2,9,4,7,5,3,6,1,8", Reason::NotNumber},
      {"an empty entry", 3, "2,9,,7,5,3,6,1,8", Reason::NotNumber},
      {"past 2^31 - 1", 3, "2,9,4,7,5,3,6,1,99999999999", Reason::NotNumber},
      {"order 4 in a list of 3", 3, "16,3,2,13,5,10,11,8,9,6,7,12,4,15,14,1", Reason::OtherSize},
      {"a trailing comma", 3, "2,9,4,7,5,3,6,1,8,", Reason::OtherSize},
      {"one number", 3, "5", Reason::OtherSize},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The limit of 10 is out of reach for one record, so nothing lands in leftOut, which reasonOf
    // doesn't add up.
    EXPECT_EQ(reasonOf(editor::readSquareList(std::string(c.record) + ";", c.order, 10)), c.reason);
  }
}

TEST(SquareList, KeepsTheFirstSquaresAndCountsTheRestAsLeftOut) {
  std::string text;
  for (int copy = 0; copy < 3; ++copy) {
    // A short record follows each square, so some come after the limit is reached.
    for (const std::string& s : kSquares3) text += s + ";1,2,3;";
  }
  const editor::SquareList list = editor::readSquareList(text, 3, 5);
  ASSERT_EQ(list.squares.size(), 5u);
  EXPECT_EQ(list.squares[4], kSquares3[4]);
  // Three copies of 8 squares make 24, less the 5 kept; repeats count too.
  EXPECT_EQ(list.leftOut, 19);
  EXPECT_EQ(list.otherSize, 24);  // records past the kept ones are still told apart
}

}  // namespace
}  // namespace editor_test
