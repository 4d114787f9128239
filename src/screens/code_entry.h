// A board code as the player types or pastes it on the code screen: the characters in the
// spelling the code reader reads them in (capitals; I and L as 1, O as 0), spaces and dashes
// left out, at most as many as the longest code has. A text that cannot be part of a code
// changes nothing and says why.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "rules/board_code.h"

class CodeEntry {
 public:
  // Adds the characters `text` types; with one no code holds, or past the longest code, none.
  std::optional<BoardCodeFault> type(std::string_view text);
  // Puts a pasted text in place of what there is: a code, or a link that carries one after
  // "#b=", with any spaces, tabs and line ends around it.
  std::optional<BoardCodeFault> paste(std::string_view text);
  void eraseLast();
  void clear() { characters_.clear(); }

  const std::string& characters() const { return characters_; }
  bool empty() const { return characters_.empty(); }
  // The characters in groups of four, for reading out: "4K7Q 2MZ0 PX3J T".
  std::string grouped() const;

 private:
  std::string characters_;
};
