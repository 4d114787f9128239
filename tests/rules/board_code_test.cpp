// Board codes: every shipped level round-trips through its code, the reader takes the forms a
// player types, and every damaged or hostile code gets its one reason.
#include "rules/board_code.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "shipped_levels.h"

namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Order 3: the Lo Shu square with its corners blank.
Puzzle loShu() {
  return *Puzzle::of(3, {0, 7, 0, 9, 5, 1, 0, 3, 0}, {2, 7, 6, 9, 5, 1, 4, 3, 8});
}

std::string codeOf(const Puzzle& puzzle) { return encodeBoardCode(puzzle).value(); }

std::optional<BoardCodeFault> faultOf(std::string_view text) {
  const auto read = decodeBoardCode(text);
  if (const auto* fault = std::get_if<BoardCodeFault>(&read)) return *fault;
  return std::nullopt;
}

void expectSamePuzzle(const Puzzle& read, const Puzzle& written) {
  EXPECT_EQ(read.order, written.order);
  EXPECT_EQ(read.givens, written.givens);
  EXPECT_EQ(read.solution, written.solution);
  EXPECT_EQ(read.identity, written.identity);
}

TEST(BoardCode, EveryShippedLevelRoundTripsAtItsOrdersLength) {
  const std::size_t lengths[] = {7, 13, 23};
  for (int order = 3; order <= 5; ++order) {
    const auto levels = rules_test::shippedLevels(order);
    ASSERT_FALSE(levels.empty()) << order;
    for (const auto& level : levels) {
      SCOPED_TRACE("order " + std::to_string(order) + " level " + std::to_string(level.number));
      const Puzzle puzzle = *Puzzle::of(order, level.puzzle, level.solution);
      const std::string code = codeOf(puzzle);
      EXPECT_EQ(code.size(), lengths[order - 3]);
      EXPECT_EQ(code.front(), static_cast<char>('0' + order));
      const auto read = decodeBoardCode(code);
      ASSERT_TRUE(std::holds_alternative<Puzzle>(read));
      expectSamePuzzle(std::get<Puzzle>(read), puzzle);
    }
  }
}

TEST(BoardCode, ReadsLowerCaseSpacesDashesAndLookAlikes) {
  const std::string code = codeOf(loShu());
  std::string lower;
  for (char c : code) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string spaced = code.substr(0, 1) + "-" + code.substr(1, 3) + " " + code.substr(4) + " ";
  std::string lookAlikes = code;
  for (char& c : lookAlikes) c = c == '1' ? 'l' : c == '0' ? 'O' : c;
  for (const std::string& typed : {lower, spaced, lookAlikes}) {
    SCOPED_TRACE(typed);
    const auto read = decodeBoardCode(typed);
    ASSERT_TRUE(std::holds_alternative<Puzzle>(read));
    expectSamePuzzle(std::get<Puzzle>(read), loShu());
  }
}

TEST(BoardCode, EveryChangedCharacterAndSwappedNeighboursIsCaught) {
  const auto levels = rules_test::shippedLevels(5);
  const Puzzle puzzle = *Puzzle::of(5, levels.back().puzzle, levels.back().solution);
  for (const std::string& code : {codeOf(loShu()), codeOf(puzzle)}) {
    for (std::size_t at = 0; at < code.size(); ++at) {
      for (char other : kAlphabet) {
        if (other == code[at]) continue;
        std::string damaged = code;
        damaged[at] = other;
        EXPECT_EQ(faultOf(damaged), BoardCodeFault::BadCheck) << damaged;
      }
      if (at + 1 < code.size() && code[at] != code[at + 1]) {
        std::string swapped = code;
        std::swap(swapped[at], swapped[at + 1]);
        EXPECT_EQ(faultOf(swapped), BoardCodeFault::BadCheck) << swapped;
      }
    }
  }
}

// A code body with its check character, so the reader gets past the check to the numbers.
std::string checked(const std::string& body) { return body + boardCodeCheckCharacter(body); }

TEST(BoardCode, DamagedAndHostileTextsGetTheirReason) {
  const std::string code = codeOf(loShu());
  const std::string body = code.substr(0, code.size() - 1);
  struct Case {
    std::string text;
    BoardCodeFault fault;
  };
  const Case cases[] = {
      {"", BoardCodeFault::WrongLength},
      {code.substr(0, code.size() - 1), BoardCodeFault::WrongLength},
      {code + "0", BoardCodeFault::WrongLength},
      {std::string(kMaxBoardCodeInput + 1, '-'), BoardCodeFault::TooLong},
      {std::string(100000, '3'), BoardCodeFault::TooLong},
      {code.substr(0, 3) + "U" + code.substr(4), BoardCodeFault::BadCharacter},
      {code.substr(0, 3) + "*" + code.substr(4), BoardCodeFault::BadCharacter},
      {code.substr(0, 3) + std::string("\0", 1) + code.substr(4), BoardCodeFault::BadCharacter},
      {code.substr(0, 3) + "\xc3\xa9" + code.substr(5), BoardCodeFault::BadCharacter},
      {checked("4" + body.substr(1)), BoardCodeFault::BadOrder},
      // order 3, the four stored cells 9 9 9 9: the rows' sums then give a last column of -3
      {checked("3H2480"), BoardCodeFault::BadNumbers},
      // order 4: one of the three padding bits set
      {checked("4" + std::string(10, '0') + "1"), BoardCodeFault::BadNumbers},
      // order 3, 1 5 9 / 6 7 2 / 8 3 4: each number once, the rows and columns sum to 15, the
      // diagonals do not
      {checked("30HB80"), BoardCodeFault::NotMagic},
      // the Lo Shu square with no cell blank
      {checked(code.substr(0, 4) + "00"), BoardCodeFault::NoBlank},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 30));
    EXPECT_EQ(faultOf(c.text), c.fault);
    EXPECT_FALSE(boardCodeFaultText(c.fault).empty());
  }
}

TEST(BoardCode, APuzzleWhoseSolutionIsNoMagicSquareHasNoCode) {
  const auto notMagic = Puzzle::of(3, {0, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  ASSERT_TRUE(notMagic);
  EXPECT_FALSE(encodeBoardCode(*notMagic));
}

}  // namespace
