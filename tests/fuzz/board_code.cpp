// The board code reader on any bytes: it never crashes, and a board it reads is a puzzle whose own
// code reads back to the same board.
#include <cstdlib>

#include "fuzz_support.h"
#include "rules/board_code.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto read = decodeBoardCode(fuzz::textOf(data, size));
  const auto* puzzle = std::get_if<Puzzle>(&read);
  if (!puzzle) return 0;
  if (puzzleFault(puzzle->order, puzzle->givens, puzzle->solution)) abort();
  const std::optional<std::string> code = encodeBoardCode(*puzzle);
  if (!code) abort();
  const auto again = decodeBoardCode(*code);
  const auto* same = std::get_if<Puzzle>(&again);
  if (!same || same->givens != puzzle->givens || same->solution != puzzle->solution) abort();
  return 0;
}
