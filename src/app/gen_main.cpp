// velmora-gen: prints the magic squares of one order as a square list, the text the level
// editor reads from ms3.txt, ms4.txt and ms5.txt; or a board (the daily board of a date, the
// board of a code) as a level file line and its code; or the grade of a level file.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/gen_boards.h"
#include "generator/magic_square_generator.h"
#include "generator/seeded_random_source.h"
#include "platform/core/context.h"
#include "platform/core/files.h"
#include "platform/core/process_start.h"
#include "platform/core/text.h"

namespace {

constexpr int kExitWriteFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kMaxSeed = std::numeric_limits<int>::max();

constexpr const char* kUsage =
    "usage: velmora-gen 3|4|5 [--single] [--seed N] [-o FILE]\n"
    "       velmora-gen --daily 3|4|5 YYYY-MM-DD | --code CODE | --grade FILE\n"
    "       velmora-gen --help | --version\n";

constexpr const char* kHelp =
    "Prints normal magic squares as a square list: each square is its numbers row by row,\n"
    "joined by \",\" and closed by \";\". Save it as ms3.txt, ms4.txt or ms5.txt for the editor.\n"
    "\n"
    "  3          all 8 squares of order 3\n"
    "  4          all 7040 squares of order 4\n"
    "  5          the squares of 500 random order-5 searches (a search may find none)\n"
    "  --single   order 5 only: one random search; prints an empty line when it finds none\n"
    "  --seed N   order 5 only: draw from seed N (0 to 2147483647), so the output repeats\n"
    "  -o FILE    write the list to FILE, replacing it atomically, instead of printing it;\n"
    "             a link is followed to its file, a device, pipe, socket or folder is refused\n"
    "  --daily ORDER YYYY-MM-DD\n"
    "             the daily board of that order and date: its level file line, then its code\n"
    "  --code CODE\n"
    "             the board of a code (letters and digits; case, spaces and dashes do not\n"
    "             matter): its level file line, then its code\n"
    "  --grade FILE\n"
    "             the grade, 1 (easiest) to 5, of the puzzle of a level file\n"
    "  --help     show this text\n"
    "  --version  show the version\n";

// A board command: --daily, --code or --grade, and what it takes.
enum class BoardCommand { None, Daily, Code, Grade };

struct Options {
  BoardCommand board = BoardCommand::None;
  generator::CalendarDate date;
  std::string boardArgument;  // the code or the level file
  int order = 0;
  bool single = false;
  std::optional<int> seed;
  std::string outPath;
  bool help = false;
  bool version = false;
};

using ParseResult = std::variant<Options, std::string>;  // the options or an error

std::optional<int> parseOrder(std::string_view arg) {
  if (arg == "3" || arg == "4" || arg == "5") return arg[0] - '0';
  return std::nullopt;
}

// The argument after argv[i], stepping i past it; nothing when argv[i] is the last one.
std::optional<std::string> takeValue(int& i, int argc, char** argv) {
  if (i + 1 >= argc) return std::nullopt;
  return std::string(argv[++i]);
}

std::optional<std::string> checkCombination(const Options& o) {
  if (o.help || o.version) return std::nullopt;
  if (o.board != BoardCommand::None) {
    const bool daily = o.board == BoardCommand::Daily;
    if ((!daily && o.order != 0) || o.single || o.seed || !o.outPath.empty()) {
      return "--daily, --code and --grade take no other options";
    }
    return std::nullopt;
  }
  if (o.order == 0) return "missing order (3, 4 or 5)";
  if (o.single && o.order != 5) return "--single works with order 5 only";
  if (o.seed && o.order != 5) return "--seed works with order 5 only";
  return std::nullopt;
}

// --daily ORDER DATE: the order and the date after argv[i], stepping i past them.
std::optional<std::string> takeDaily(Options& o, int& i, int argc, char** argv) {
  const auto order = takeValue(i, argc, argv);
  const auto date = takeValue(i, argc, argv);
  if (!order || !date) return "--daily needs an order and a date (YYYY-MM-DD)";
  const auto parsedOrder = parseOrder(*order);
  if (!parsedOrder) return "bad order '" + *order + "' (expected 3, 4 or 5)";
  const auto parsedDate = generator::parseCalendarDate(*date);
  if (!parsedDate) return "bad date '" + *date + "' (expected YYYY-MM-DD from 2000-01-01)";
  o.order = *parsedOrder;
  o.date = *parsedDate;
  return std::nullopt;
}

// One board command per run.
std::optional<std::string> takeBoardCommand(Options& o, std::string_view arg, int& i, int argc, char** argv) {
  if (o.board != BoardCommand::None) return "--daily, --code and --grade take no other options";
  if (arg == "--daily") {
    o.board = BoardCommand::Daily;
    if (o.order != 0) return std::string("--daily takes its order after it");
    return takeDaily(o, i, argc, argv);
  }
  o.board = arg == "--code" ? BoardCommand::Code : BoardCommand::Grade;
  const auto value = takeValue(i, argc, argv);
  if (!value || value->empty()) return std::string(arg) + (arg == "--code" ? " needs a code" : " needs a level file");
  o.boardArgument = *value;
  return std::nullopt;
}

ParseResult parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--daily" || arg == "--code" || arg == "--grade") {
      if (auto error = takeBoardCommand(o, arg, i, argc, argv)) return *error;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--single") {
      o.single = true;
    } else if (arg == "--seed") {
      const auto value = takeValue(i, argc, argv);
      if (!value) return std::string("--seed needs a number");
      o.seed = platform::text::parseDigits(*value);
      if (!o.seed) return "bad seed '" + *value + "' (expected 0 to " + std::to_string(kMaxSeed) + ")";
    } else if (arg == "-o") {
      const auto value = takeValue(i, argc, argv);
      if (!value || value->empty()) return std::string("-o needs a file name");
      o.outPath = *value;
    } else if (const auto order = parseOrder(arg); order && o.order == 0) {
      o.order = *order;
    } else {
      return "unexpected argument '" + std::string(arg) + "'";
    }
  }
  if (auto error = checkCombination(o)) return *error;
  return o;
}

std::string generate(const Options& o) {
  if (o.order == 3) return MagicSquareGenerator::getMagicSquare3();
  if (o.order == 4) return MagicSquareGenerator::getMagicSquare4();
  std::optional<generator::SeededRandomSource> seeded;
  if (o.seed) {
    seeded.emplace(static_cast<std::uint64_t>(*o.seed));
    platform::setRandomSource(&*seeded);
  }
  std::string list = o.single ? MagicSquareGenerator::getSingleSquare5()
                              : MagicSquareGenerator::getMagicSquare5();
  platform::setRandomSource(nullptr);
  return list;
}

// stdout is buffered: a full disk may show only at the flush, so both it and the error flag count.
int print(const std::string& list) {
  errno = 0;
  std::fputs(list.c_str(), stdout);
  std::fputc('\n', stdout);
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  std::fprintf(stderr, "velmora-gen: cannot write the list: %s\n", errno ? std::strerror(errno) : "write error");
  return kExitWriteFailed;
}

// The file a write to `path` replaces: a symbolic link is followed to the file it names (which
// may not exist yet), so the link stays and its file gets the list.
struct OutputFile {
  std::string path;
  std::string refusal;  // why the list cannot replace it; empty when it can
};

OutputFile resolveOutput(const std::string& path) {
  namespace fs = std::filesystem;
  constexpr int kMaxLinks = 40;  // as many as the system follows before it gives up
  std::error_code ec;
  fs::path file = path;
  for (int links = 0; fs::is_symlink(fs::symlink_status(file, ec)); ++links) {
    const fs::path next = fs::read_symlink(file, ec);
    if (ec || links == kMaxLinks) return {"", "cannot follow the link"};
    file = next.is_absolute() ? next : file.parent_path() / next;
  }
  const fs::file_type type = fs::status(file, ec).type();
  // A missing file is made; a status that cannot be read is left to the write to report.
  if (type == fs::file_type::not_found || type == fs::file_type::none || type == fs::file_type::regular) {
    return {file.string(), ""};
  }
  return {"", type == fs::file_type::directory ? "a folder, not a file" : "not a regular file"};
}

// Writes the list to `file`, the resolved -o path, or prints it when there is none.
int emit(const Options& o, const std::string& file, const std::string& list, bool outputClosed) {
  if (o.outPath.empty() && outputClosed) {
    std::fputs("velmora-gen: cannot write the list: standard output is closed\n", stderr);
    return kExitWriteFailed;
  }
  if (o.outPath.empty()) return print(list);
  const platform::WriteResult written = platform::writeFileAtomic(file, list);
  if (written) return 0;
  std::fprintf(stderr, "velmora-gen: cannot write %s: %s\n", o.outPath.c_str(), written.error.c_str());
  return kExitWriteFailed;
}

int runBoardCommand(const Options& o, bool outputClosed) {
  const gen_boards::Output output = o.board == BoardCommand::Daily ? gen_boards::dailyBoardText(o.order, o.date)
                                    : o.board == BoardCommand::Code ? gen_boards::codeBoardText(o.boardArgument)
                                                                    : gen_boards::levelGradeText(o.boardArgument);
  if (const auto* failure = std::get_if<gen_boards::Failure>(&output)) {
    std::fprintf(stderr, "velmora-gen: %s\n", failure->line.c_str());
    return failure->status;
  }
  return emit(o, "", std::get<std::string>(output), outputClosed);
}

}  // namespace

int main(int argc, char** argv) {
  // No file it opens may take the number of a closed stdout; the list is still not printed there.
  const std::optional<platform::ClosedStreams> closed = platform::openMissingStandardStreams();
  if (!closed) return kExitWriteFailed;
  const platform::Context context;  // the random source and the log
  const ParseResult parsed = parse(argc, argv);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "velmora-gen: %s\n%s", error->c_str(), kUsage);
    return kExitUsage;
  }
  const Options& o = std::get<Options>(parsed);
  if (o.help) {
    std::fputs(kUsage, stdout);
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (o.version) {
    std::puts("velmora-gen " VELMORA_VERSION);
    return 0;
  }
  if (o.board != BoardCommand::None) return runBoardCommand(o, (*closed)[STDOUT_FILENO]);
  // The file is checked before the squares are made, which for order 5 takes a while.
  const OutputFile out = o.outPath.empty() ? OutputFile{} : resolveOutput(o.outPath);
  if (!out.refusal.empty()) {
    std::fprintf(stderr, "velmora-gen: will not write %s: %s\n", o.outPath.c_str(), out.refusal.c_str());
    return kExitUsage;
  }
  return emit(o, out.path, generate(o), (*closed)[STDOUT_FILENO]);
}
