#include "app/board_options.h"

#include <cstdio>
#include <ctime>
#include <random>

#include "game/board_file_progress.h"
#include "generator/graded_board.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "rules/board_code.h"

namespace {

// A code is one line of at most kMaxBoardCodeInput characters.
constexpr std::size_t kMaxNameFileBytes = 256;

std::optional<int> numberIn(const std::string& s, int lo, int hi) {
  const std::optional<int> n = platform::text::parseDigits(s);
  return n && *n >= lo && *n <= hi ? n : std::nullopt;
}

generator::CalendarDate today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string dateText(generator::CalendarDate d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

std::variant<BoardRequest, std::string> parseDaily(const std::vector<std::string>& args) {
  if (args.size() < 2 || args.size() > 3) return "--daily needs ORDER and may take YYYY-MM-DD, for example --daily 3";
  BoardRequest request;
  const std::optional<int> order = numberIn(args[1], 3, 5);
  if (!order) return "--daily: ORDER must be 3, 4 or 5, not '" + args[1] + "'";
  request.order = *order;
  if (args.size() == 2) {
    request.date = today();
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
  const std::variant<Puzzle, BoardCodeFault> read = decodeBoardCode(args[1]);
  if (const auto* fault = std::get_if<BoardCodeFault>(&read)) return "--code: " + std::string(boardCodeFaultText(*fault));
  BoardRequest request;
  request.kind = BoardRequest::Kind::Code;
  request.order = std::get<Puzzle>(read).order;
  request.code = args[1];
  return request;
}

std::optional<BootBoard> named(std::optional<Puzzle> puzzle, const std::string& what, std::string namedBy = {}) {
  if (!puzzle) {
    platform::log("no " + what + " could be made");
    return std::nullopt;
  }
  const std::string code = encodeBoardCode(*puzzle).value_or("");
  return BootBoard{std::move(*puzzle), what + " (code " + code + ")", std::move(namedBy)};
}

// The new board in play of the request's order and grade, or a fresh one named from now on.
std::optional<BootBoard> newBoardFor(const BoardRequest& request) {
  const std::string what = "new board " + std::to_string(request.order) + " grade " + std::to_string(request.grade);
  const std::string path = boardsFolder() + platform::kDirSeparator + "new_" + std::to_string(request.order) + "_" +
                           std::to_string(request.grade) + ".txt";
  if (const platform::FileBytes text = platform::readTextFile(path, kMaxNameFileBytes)) {
    std::variant<Puzzle, BoardCodeFault> read = decodeBoardCode(platform::text::trim(*text));
    if (auto* puzzle = std::get_if<Puzzle>(&read); puzzle && puzzle->order == request.order) {
      return named(std::move(*puzzle), what, path);
    }
    platform::log(path + " names no board of order " + std::to_string(request.order) + "; a fresh one is made");
  }
  const int grade = generator::reachableGradeAtMost(request.order, request.grade);
  std::optional<Puzzle> fresh = generator::newBoard(request.order, grade, std::random_device{}());
  const std::optional<std::string> code = fresh ? encodeBoardCode(*fresh) : std::nullopt;
  if (code && platform::createFolder(boardsFolder())) platform::writeFileAtomicLogged(path, *code + "\n");
  return named(std::move(fresh), what, path);
}

}  // namespace

bool isBoardOption(const std::string& option) { return option == "--daily" || option == "--new" || option == "--code"; }

std::variant<BoardRequest, std::string> parseBoardOption(const std::vector<std::string>& args) {
  if (args[0] == "--daily") return parseDaily(args);
  if (args[0] == "--new") return parseNew(args);
  return parseCode(args);
}

std::optional<BootBoard> boardFor(const BoardRequest& request) {
  switch (request.kind) {
    case BoardRequest::Kind::Daily:
      return named(generator::dailyBoard(request.order, request.date),
                   "daily board " + std::to_string(request.order) + " " + dateText(request.date));
    case BoardRequest::Kind::New: return newBoardFor(request);
    case BoardRequest::Kind::Code: {
      std::variant<Puzzle, BoardCodeFault> read = decodeBoardCode(request.code);
      return named(std::get<Puzzle>(std::move(read)), "board");
    }
  }
  return std::nullopt;
}
