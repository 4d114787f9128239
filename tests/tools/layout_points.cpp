// layout_points: where the real play scene puts a level's cells and free tiles in a window of a
// given size, for scripts that drive the game by its pointer (tests/e2e, tests/web). The scene
// runs in the test harness on the dummy video driver and is left to settle; then every point is
// read from the scene objects themselves, so the scripts follow the layout wherever it goes.
//
//   layout_points WIDTH HEIGHT LEVEL_FILE   a level file as the game keeps it (CURRENT is the
//                                           board on show); its name gives the level number
//   layout_points WIDTH HEIGHT ORDER LEVEL  a shipped level as a new player first sees it
//   --data-folder FOLDER (before the rest)  the game's data folder, kept afterwards, so a caller
//                                           asking many times seeds the levels into it once;
//                                           without it a fresh folder, removed afterwards
//
// WIDTH x HEIGHT is the window in points. Prints, in window pixels (origin top left, y down):
//   cell INDEX X Y NUMBER   every cell, INDEX = row x order + column; NUMBER is the given or
//                           placed number on it, 0 for an empty cell
//   tile NUMBER X Y CELL    every free tile: first those in the panel in panel order (CELL -1),
//                           then those placed on a cell
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "board/game_logic.h"
#include "game/game.h"
#include "game/level.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "scenes/scenes.h"

#include "play_scene.h"

namespace {

constexpr const char* kUsage =
    "usage: layout_points [--data-folder FOLDER] WIDTH HEIGHT LEVEL_FILE\n"
    "       layout_points [--data-folder FOLDER] WIDTH HEIGHT ORDER LEVEL\n";
constexpr int kMaxSide = 16384;  // points of a window side

struct Request {
  int width = 0;
  int height = 0;
  int order = 0;
  int level = 0;
  std::optional<Level> file;  // the level file to open, when one was given
  std::string dataFolder;     // the game's data folder to keep; empty: a fresh one
};

std::optional<int> numberIn(const std::string& s, int lowest, int highest) {
  std::optional<int> n = platform::text::parseDigits(s);
  return n && *n >= lowest && *n <= highest ? n : std::nullopt;
}

// The level file read whole (up to the game's own cap), its order and level number.
bool readLevelFile(const std::string& path, Request& request) {
  platform::FileBytes bytes = platform::readTextFile(path, Level::kMaxFileBytes);
  if (!bytes) {
    std::fprintf(stderr, "layout_points: cannot read %s\n", path.c_str());
    return false;
  }
  request.file = Level::fromFileString(*bytes, path);
  const size_t count = request.file ? request.file->mSLTNumbers.size() : 0;
  const std::optional<int> order = orderForCount(count);
  if (!order || static_cast<size_t>(*order * *order) != count) {
    std::fprintf(stderr, "layout_points: %s is not a level of order 3, 4 or 5\n", path.c_str());
    return false;
  }
  request.order = *order;
  request.level = numberIn(request.file->mName.value_or(""), 1, levelBound(*order)).value_or(1);
  return true;
}

// The request the arguments make; nothing for arguments that make none. A level file is read here.
std::optional<Request> parse(std::vector<std::string> args) {
  Request request;
  if (args.size() >= 2 && args[0] == "--data-folder") {
    request.dataFolder = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() != 3 && args.size() != 4) return std::nullopt;
  std::optional<int> width = numberIn(args[0], 1, kMaxSide);
  std::optional<int> height = numberIn(args[1], 1, kMaxSide);
  if (!width || !height) return std::nullopt;
  request.width = *width;
  request.height = *height;
  if (args.size() == 3) return readLevelFile(args[2], request) ? std::optional(request) : std::nullopt;
  std::optional<int> order = numberIn(args[2], 3, 5);
  std::optional<int> level = order ? numberIn(args[3], 1, levelBound(*order)) : std::nullopt;
  if (!level) return std::nullopt;
  request.order = *order;
  request.level = *level;
  return request;
}

// Puts the level file where the game reads level `request.level` of its order, before the game
// loads its levels.
bool placeLevelFile(const Request& request) {
  const std::string folder = platform::persistentDataPath() + platform::kDirSeparator + *levelFolderName(request.order);
  const std::string path = levelFilePath(*levelFolderName(request.order), std::to_string(request.level));
  if (platform::createFolder(folder) && platform::writeFileAtomic(path, request.file->toFileString())) return true;
  std::fprintf(stderr, "layout_points: cannot write %s\n", path.c_str());
  return false;
}

// The play scene on the requested level with the help dialog already seen, at rest; nullptr
// when the level does not open.
GameLogic* openPlayScene(platform::Harness& harness, const Request& request) {
  if (request.file && !placeLevelFile(request)) return nullptr;
  scenes::registerAllScenes();
  GameLogic* board = play_scene::openPlayLevel(harness, request.order, request.level);
  harness.advance(2);
  return board && board->model() ? board : nullptr;
}

void printPoints(const platform::Harness& harness, const GameLogic& board) {
  const BoardModel& model = *board.model();
  for (int k = 0; k < model.cellCount(); ++k) {
    const platform::Vec2 p = harness.screenOf(board.gridlist[static_cast<size_t>(k)]->position());
    std::printf("cell %d %.1f %.1f %d\n", k, static_cast<double>(p.x), static_cast<double>(p.y), model.numberOn(k));
  }
  auto printTile = [&](int tile) {
    const platform::Vec2 p = harness.screenOf(board.tileObjects()[static_cast<size_t>(tile)]->position());
    std::printf("tile %d %.1f %.1f %d\n", model.tileNumber(tile), static_cast<double>(p.x),
                static_cast<double>(p.y), model.cellOf(tile));
  };
  for (int tile : model.panel()) printTile(tile);
  for (int tile = 0; tile < model.tileCount(); ++tile) {
    if (model.cellOf(tile) != BoardModel::kNone) printTile(tile);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Request> request = parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!request) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  platform::HarnessOptions options;
  options.width = request->width;
  options.height = request->height;
  options.persistentPath = request->dataFolder;
  options.tempFolderPrefix = "velmora-layout-points";
  platform::Harness harness(options);
  const GameLogic* board = openPlayScene(harness, *request);
  if (!board) {
    std::fprintf(stderr, "layout_points: level %d of order %d does not open\n", request->level, request->order);
    return 1;
  }
  printPoints(harness, *board);
  return 0;
}
