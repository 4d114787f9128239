/*
 * Turns a request into a puzzle, a name for the log and a maker of its progress store. boardFor
 * picks the function for the request's kind, and all three finish in named, which logs and returns
 * nothing when there is no puzzle. The stores are made later, when the maker is called, so the
 * makers hold copies of what they need and not the request.
 */
#include "game/board_request.h"

#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <variant>

#include "game/board_file_progress.h"
#include "game/daily_board_progress.h"
#include "game/game.h"
#include "game/new_boards.h"
#include "generator/graded_board.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "rules/board_code.h"

namespace {

using StoreMaker = std::function<std::unique_ptr<ProgressStore>()>;

// A board's progress kept in the boards folder as BoardFileProgress keeps it.
std::unique_ptr<ProgressStore> boardFileStore() {
  return std::make_unique<BoardFileProgress>(Game::Instance().mStats, boardsFolder());
}

// The board of `puzzle`, named in the log by `what` and its code, its progress kept by `store`;
// or none.
std::optional<BoardToPlay> named(std::optional<Puzzle> puzzle, const std::string& what, StoreMaker store) {
  if (!puzzle) {
    platform::log("no " + what + " could be made");
    return std::nullopt;
  }
  // Encoded before the puzzle is moved into the result. A puzzle without a code still opens, with
  // an empty code in its name.
  const std::string code = encodeBoardCode(*puzzle).value_or("");
  return BoardToPlay{std::move(*puzzle), what + " (code " + code + ")", std::move(store)};
}

std::optional<BoardToPlay> dailyBoardFor(const BoardRequest& request) {
  const DailyKey day{request.date, request.order};
  return named(generator::dailyBoard(request.order, request.date),
               "daily board " + std::to_string(request.order) + " " + generator::dateText(request.date), [day] {
                 return std::make_unique<DailyBoardProgress>(Game::Instance().mStats, boardsFolder(), day, localToday);
               });
}

// The new board in play of the request's order and grade, or a fresh one named from now on.
std::optional<BoardToPlay> newBoardFor(const BoardRequest& request) {
  const std::string what = "new board " + std::to_string(request.order) + " grade " + std::to_string(request.grade);
  const std::string path = new_boards::namePath(request.order, request.grade);
  // The store gets the grade asked for, the same one that namePath uses, even when the fresh board
  // below is made at a lower grade.
  StoreMaker store = [order = request.order, grade = request.grade] { return new_boards::progressStore(order, grade); };
  if (std::optional<Puzzle> puzzle = new_boards::inPlay(request.order, request.grade)) {
    return named(std::move(puzzle), what, std::move(store));
  }
  // A file is there but gave no board in play, so this is logged before the file is written over.
  if (platform::fileExists(path)) {
    platform::log(path + " names no board of order " + std::to_string(request.order) + "; a fresh one is made");
  }
  // Only the generator gets the lowered grade. If a request for grade 5 came down to 3, the board
  // would still be named in the file of grade 5, where the next request for 5 looks.
  const int grade = generator::reachableGradeAtMost(request.order, request.grade);
  std::optional<Puzzle> fresh = generator::newBoard(request.order, grade, std::random_device{}());
  const std::optional<std::string> code = fresh ? encodeBoardCode(*fresh) : std::nullopt;
  // A failure here does not stop the board: it opens all the same, without being named in the
  // file.
  if (code && platform::createFolder(boardsFolder())) platform::writeFileAtomicLogged(path, *code + "\n");
  return named(std::move(fresh), what, std::move(store));
}

std::optional<BoardToPlay> codedBoard(const std::string& code) {
  std::variant<Puzzle, BoardCodeFault> read = decodeBoardCode(code);
  if (const auto* fault = std::get_if<BoardCodeFault>(&read)) {
    platform::log("no board from code '" + code + "': " + std::string(boardCodeFaultText(*fault)));
    return std::nullopt;
  }
  // The fault case has returned above, so read holds a Puzzle and std::get cannot throw.
  return named(std::get<Puzzle>(std::move(read)), "board", boardFileStore);
}

}  // namespace

generator::CalendarDate localToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0: 127 and 0 become 2027 and 1, January.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::optional<BoardToPlay> boardFor(const BoardRequest& request) {
  switch (request.kind) {
    case BoardRequest::Kind::Daily: return dailyBoardFor(request);
    case BoardRequest::Kind::New: return newBoardFor(request);
    case BoardRequest::Kind::Code: return codedBoard(request.code);
  }
  // Reached when kind holds a value outside the enum.
  return std::nullopt;
}
