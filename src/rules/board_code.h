// A board as a short code of letters and digits that a player can read out, type or paste: the
// order's digit, the board's numbers packed into Crockford base-32 characters, and a check
// character. The code holds the solution's cells but the last column and the last row (a magic
// square's lines give those back) and which cells are blank; so it names one puzzle, and two
// players who type the same code get the same board.
//
//   order   code length   the numbers (bits)
//   3        7            1 + 5 characters (4 x 4 + 9) + check
//   4       13            1 + 11 characters (9 x 4 + 16) + check
//   5       23            1 + 21 characters (16 x 5 + 25) + check
//
// The alphabet is 0-9 and A-Z without I, L, O and U. Reading is case-insensitive, takes I and L
// for 1 and O for 0, and skips spaces and dashes, so "5-ab12..." reads as "5AB12...". The check
// character makes the code's characters, as elements of GF(32), a codeword: any one character
// changed and any two characters swapped (the check character among them) are caught.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "rules/puzzle.h"

// Why a text is no board code. Each has one plain sentence (boardCodeFaultText).
enum class BoardCodeFault : std::uint8_t {
  TooLong,        // more characters than kMaxBoardCodeInput: not read at all
  BadCharacter,   // a character that is no letter or digit of the alphabet (nor a space or dash)
  WrongLength,    // not as many characters as a code of 3, 4 or 5 has
  BadOrder,       // the first character is not 3, 4 or 5
  BadCheck,       // the check character does not fit: a mistyped or damaged code
  BadNumbers,     // the numbers are not 1 to n x n once each
  NotMagic,       // the numbers are no magic square: some line misses the magic sum
  NoBlank,        // every cell is given, so there is nothing to place
};

// The longest text the reader looks at (spaces and dashes count): longer is TooLong.
inline constexpr std::size_t kMaxBoardCodeInput = 64;

// The characters a code is written in, and the most of them a code has (a 5 x 5 board's).
inline constexpr std::string_view kBoardCodeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
inline constexpr std::size_t kLongestBoardCode = 23;

// The character of the alphabet that `c` reads as (a small letter as its capital, I and L as 1,
// O as 0); nothing for a character the alphabet lacks, spaces and dashes among them.
std::optional<char> boardCodeCharacter(char c);

// One sentence for the player, in English; the screens show their own language's text.
std::string_view boardCodeFaultText(BoardCodeFault fault);

// The code of a puzzle whose solution is a magic square; nothing for one that is not (its last
// column and row could not be given back).
std::optional<std::string> encodeBoardCode(const Puzzle& puzzle);

// The check character that completes `body`, a code without its last character, read as the
// reader reads it (spaces, dashes and any other character outside the alphabet are skipped).
char boardCodeCheckCharacter(std::string_view body);

// The puzzle a code names, or why there is none.
std::variant<Puzzle, BoardCodeFault> decodeBoardCode(std::string_view text);
