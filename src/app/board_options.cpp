/*
 * Turns the words of a board option into a BoardRequest, or into a one-line message when they
 * cannot make one. parseBoardOption picks a reader by the first word, and each reader checks how
 * many words there are before it indexes them. No board is made here: a request only carries the
 * order with a date, a grade or a code.
 */
#include "app/board_options.h"

#include "platform/core/text.h"
#include "rules/board_code.h"

namespace {

// Both bounds are allowed: with 3 and 5, "5" gives 5 and "6" gives nothing.
std::optional<int> numberIn(const std::string& s, int lo, int hi) {
  const std::optional<int> n = platform::text::parseDigits(s);
  return n && *n >= lo && *n <= hi ? n : std::nullopt;
}

// The request keeps the kind BoardRequest starts with; the other two readers set theirs.
std::variant<BoardRequest, std::string> parseDaily(const std::vector<std::string>& args) {
  if (args.size() < 2 || args.size() > 3) return "--daily needs ORDER and may take YYYY-MM-DD, for example --daily 3";
  BoardRequest request;
  const std::optional<int> order = numberIn(args[1], 3, 5);
  if (!order) return "--daily: ORDER must be 3, 4 or 5, not '" + args[1] + "'";
  request.order = *order;
  if (args.size() == 2) {
    request.date = localToday();
    return request;
  }
  const std::optional<generator::CalendarDate> date = generator::parseCalendarDate(args[2]);
  if (!date) return "--daily: the date must be YYYY-MM-DD from 2000-01-01, not '" + args[2] + "'";
  request.date = *date;
  return request;
}

std::variant<BoardRequest, std::string> parseNew(const std::vector<std::string>& args) {
  if (args.size() != 3) return std::string("--new needs ORDER and GRADE, for example --new 4 3");
  BoardRequest request;
  request.kind = BoardRequest::Kind::New;
  const std::optional<int> order = numberIn(args[1], 3, 5);
  if (!order) return "--new: ORDER must be 3, 4 or 5, not '" + args[1] + "'";
  const std::optional<int> grade = numberIn(args[2], 1, 5);
  if (!grade) return "--new: GRADE must be 1 to 5, not '" + args[2] + "'";
  request.order = *order;
  request.grade = *grade;
  return request;
}

std::variant<BoardRequest, std::string> parseCode(const std::vector<std::string>& args) {
  if (args.size() != 2) return std::string("--code needs one CODE, for example --code 3ABCDEF");
  // Decoded here to refuse a bad code early and to learn the order; the request keeps the code as
  // typed.
  const std::variant<Puzzle, BoardCodeFault> read = decodeBoardCode(args[1]);
  if (const auto* fault = std::get_if<BoardCodeFault>(&read)) return "--code: " + std::string(boardCodeFaultText(*fault));
  BoardRequest request;
  request.kind = BoardRequest::Kind::Code;
  request.order = std::get<Puzzle>(read).order;
  request.code = args[1];
  return request;
}

}  // namespace

bool isBoardOption(const std::string& option) { return option == "--daily" || option == "--new" || option == "--code"; }

// Needs at least one word, and one that isBoardOption accepts, since whatever is not --daily or
// --new is read as --code.
std::variant<BoardRequest, std::string> parseBoardOption(const std::vector<std::string>& args) {
  if (args[0] == "--daily") return parseDaily(args);
  if (args[0] == "--new") return parseNew(args);
  return parseCode(args);
}
