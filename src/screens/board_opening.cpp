/*
 * Hands a board to the play scene through the Game singleton, which holds it and its order when
 * "main" loads; a board code is decoded first and then takes the same path.
 */
#include "screens/board_opening.h"

#include <variant>

#include "game/game.h"
#include "platform/scene.h"

bool playBoard(const BoardRequest& request) {
  std::optional<BoardToPlay> board = boardFor(request);
  if (!board) return false;
  Game& game = Game::Instance();
  game.setOrder(request.order);
  game.mBoardToPlay = std::move(board);
  platform::loadScene("main");
  return true;
}

std::optional<BoardCodeFault> playBoardCode(std::string_view text) {
  const std::variant<Puzzle, BoardCodeFault> read = decodeBoardCode(text);
  if (const auto* fault = std::get_if<BoardCodeFault>(&read)) return *fault;
  // The order comes from the decoded puzzle, not from the caller.
  playBoard({.kind = BoardRequest::Kind::Code, .order = std::get<Puzzle>(read).order, .code = std::string(text)});
  return std::nullopt;
}
