// velmora: the game, or with options one level straight away or the level editor.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/board_options.h"
#include "app/second_start.h"
#include "app/shipped_data_check.h"
#include "platform/core/context.h"
#include "platform/core/data_folder_lock.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/pack_indexes.h"
#include "platform/core/process_start.h"
#include "platform/core/run_objects.h"
#include "platform/core/text.h"
#include "rules/play_layout.h"
#include "game/game.h"
#include "game/level.h"
#include "platform/engine.h"
#include "kit/scene_kit.h"
#include "scenes/scenes.h"
#include "screens/load_game.h"

namespace {

constexpr const char* kVersion = VELMORA_VERSION;

constexpr const char* kUsage =
    "Usage: velmora [OPTION]\n"
    "A calm number puzzle built on magic squares.\n"
    "\n"
    "  --play ORDER LEVEL  start level LEVEL of the ORDER x ORDER board (ORDER 3, 4 or 5)\n"
    "  --daily ORDER [YYYY-MM-DD]\n"
    "                      play the daily board of ORDER for that date (default: today)\n"
    "  --new ORDER GRADE   play a new board of ORDER at GRADE (1 easiest to 5); the one in\n"
    "                      play of that order and grade until it is won\n"
    "  --code CODE         play the board of a board code\n"
    "  --editor [ORDER]    open the level editor on the levels of ORDER (3, 4 or 5; default 3)\n"
    "  --help              show this help and exit\n"
    "  --version           show the version and exit\n";

enum class Exit { Run, Ok, Usage };

// Numbers on the command line are plain digits: "+3", " 3" and "3 " are refused like "x".
std::optional<int> orderArg(const std::string& s) {
  std::optional<int> n = platform::text::parseDigits(s);
  return n && *n >= 3 && *n <= 5 ? n : std::nullopt;
}

Exit fail(const std::string& message) {
  std::fprintf(stderr, "velmora: %s\n%s", message.c_str(), kUsage);
  return Exit::Usage;
}

Exit parsePlay(const std::vector<std::string>& args, BootDestination& destination) {
  if (args.size() != 3) return fail("--play needs ORDER and LEVEL, for example --play 3 1");
  std::optional<int> order = orderArg(args[1]);
  if (!order) return fail("--play: ORDER must be 3, 4 or 5, not '" + args[1] + "'");
  std::optional<int> level = platform::text::parseDigits(args[2]);
  const int bound = levelBound(*order);
  if (!level || *level < 1 || *level > bound) {
    return fail("--play: LEVEL of order " + args[1] + " must be 1 to " + std::to_string(bound) + ", not '" +
                args[2] + "'");
  }
  destination = {"main", *order, *level};
  return Exit::Run;
}

Exit parseEditor(const std::vector<std::string>& args, BootDestination& destination) {
  if (args.size() > 2) return fail("--editor takes at most one ORDER");
  std::optional<int> order = args.size() == 2 ? orderArg(args[1]) : 3;
  if (!order) return fail("--editor: ORDER must be 3, 4 or 5, not '" + args[1] + "'");
  destination = {"editor", *order, 0};
  return Exit::Run;
}

// A bad board option says so in one line.
Exit parseBoard(const std::vector<std::string>& args, std::optional<BoardRequest>& request) {
  std::variant<BoardRequest, std::string> parsed = parseBoardOption(args);
  if (const auto* message = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "velmora: %s\n", message->c_str());
    return Exit::Usage;
  }
  request = std::get<BoardRequest>(std::move(parsed));
  return Exit::Run;
}

// Fills `destination` (or `board`, a board to make once the player's folder is locked) for the
// boot from the options.
Exit parse(const std::vector<std::string>& args, BootDestination& destination, std::optional<BoardRequest>& board) {
  if (args.empty()) return Exit::Run;
  const std::string& option = args[0];
  if (option == "--help" || option == "-h") {
    std::fputs(kUsage, stdout);
    return Exit::Ok;
  }
  if (option == "--version") {
    std::printf("velmora %s\n", kVersion);
    return Exit::Ok;
  }
  if (option == "--play") return parsePlay(args, destination);
  if (option == "--editor") return parseEditor(args, destination);
  if (isBoardOption(option)) return parseBoard(args, board);
  return fail("unknown option '" + option + "'");
}

// The game as the engine shows and stores it: the window's title, $XDG_DATA_HOME/velmora and
// share/velmora, and the paper behind every scene.
platform::EngineOptions engineOptions() {
  platform::EngineOptions options;
  options.title = "Velmora";
  options.dataFolder = "velmora";
  options.paper = kit::palette::kPaper;
  options.minimumWidth = play_layout::kMinWindowWidth;
  options.minimumHeight = play_layout::kMinWindowHeight;
  return options;
}

int statusOf(Exit e) {
  switch (e) {
    case Exit::Run:
    case Exit::Ok: return 0;
    case Exit::Usage: return 2;
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (!platform::openMissingStandardStreams()) return 1;
  platform::surviveBrokenPipes();  // a log read through a pipe may go before the game does
  const platform::Context context;  // the log, the data folders and the run's objects, until the game ends
  platform::debugLog("start: main");
  BootDestination destination;
  std::optional<BoardRequest> board;
  const Exit parsed = parse(std::vector<std::string>(argv + 1, argv + argc), destination, board);
  if (parsed != Exit::Run) return statusOf(parsed);
  platform::EngineOptions options = engineOptions();
  platform::setDataFolderName(options.dataFolder);
  auto indexes = std::make_unique<platform::PackIndexes>();
  if (!checkShippedData(*indexes)) return 1;
  platform::keepForRun(std::move(indexes));  // the pack loaders take the checked lists from it
  platform::debugLog("start: shipped data checked");
  // Held until the game ends, from before the levels are read: a second game on the same folder
  // would write its older copy of a level over the progress made in this one.
  const platform::DataFolderLock lock(platform::persistentDataPath(), "velmora.lock");
  if (lock.state() == platform::DataFolderLock::State::Taken) return endSecondStart(platform::persistentDataPath());
  // A later start on the folder calls this game's window forward.
  if (lock.state() == platform::DataFolderLock::State::Held) options.secondStartFolder = platform::persistentDataPath();
  if (lock.state() == platform::DataFolderLock::State::Unavailable) {
    platform::refuseWrites("the player's folder is not locked");
    platform::log(lock.reason() + "; nothing is written this run");
  } else if (!lock.reason().empty()) {
    platform::log(lock.reason());
  }
  platform::debugLog("start: player's folder locked");
  if (board) {
    destination = {"main", board->order, 0, boardFor(*board)};
    if (!destination.board) return 1;
  }
  scenes::registerAllScenes(destination);
  if (!platform::startEngine(options)) return 1;
  platform::readSystemAppearance();
  const int status = platform::runEngine();
  platform::stopEngine();
  return status;
}
