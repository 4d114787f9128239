/*
 * Holds the code typed so far and changes it only once a whole text has been read without a fault.
 * Typing extends a copy of the characters and pasting fills a fresh string; either replaces the
 * stored ones at the end, so a refused text leaves them as they were.
 */
#include "screens/code_entry.h"

namespace {

constexpr std::size_t kGroup = 4;
constexpr std::string_view kLinkMark = "#b=";

bool separator(char c) { return c == ' ' || c == '-'; }

// The characters `text` spells, or why it spells no part of a code.
std::optional<BoardCodeFault> spelled(std::string_view text, std::string& out) {
  if (text.size() > kMaxBoardCodeInput) return BoardCodeFault::TooLong;
  for (char c : text) {
    if (separator(c)) continue;
    const std::optional<char> read = boardCodeCharacter(c);
    if (!read) return BoardCodeFault::BadCharacter;
    out += *read;
  }
  if (out.size() > kLongestBoardCode) return BoardCodeFault::WrongLength;
  return std::nullopt;
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

}  // namespace

std::optional<BoardCodeFault> CodeEntry::type(std::string_view text) {
  std::string longer = characters_;
  if (auto fault = spelled(text, longer)) return fault;
  characters_ = std::move(longer);
  return std::nullopt;
}

std::optional<BoardCodeFault> CodeEntry::paste(std::string_view text) {
  text = trimmed(text);
  // The last mark counts, and everything after it must spell the code.
  if (const std::size_t mark = text.rfind(kLinkMark); mark != std::string_view::npos) {
    text = text.substr(mark + kLinkMark.size());
  }
  std::string pasted;
  if (auto fault = spelled(text, pasted)) return fault;
  characters_ = std::move(pasted);
  return std::nullopt;
}

void CodeEntry::eraseLast() {
  if (!characters_.empty()) characters_.pop_back();
}

std::string CodeEntry::grouped() const {
  std::string out;
  for (std::size_t i = 0; i < characters_.size(); ++i) {
    // The space goes before characters 4, 8 and so on, so eight characters get one space and none
    // trails.
    if (i > 0 && i % kGroup == 0) out += ' ';
    out += characters_[i];
  }
  return out;
}
