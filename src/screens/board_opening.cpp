#include "screens/board_opening.h"

#include "game/game.h"
#include "platform/scene.h"

bool playBoard(const BoardRequest& request, const std::string& leaveTo) {
  std::optional<BoardToPlay> board = boardFor(request);
  if (!board) return false;
  Game& game = Game::Instance();
  board->leaveTo = leaveTo;
  game.setOrder(request.order);
  game.mBoardToPlay = std::move(board);
  platform::loadScene("main");
  return true;
}
