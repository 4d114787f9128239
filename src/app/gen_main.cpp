// velmora-gen: prints the magic squares of one order as a square list, the text the level
// editor reads from ms3.txt, ms4.txt and ms5.txt.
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
    "  --help     show this text\n"
    "  --version  show the version\n";

struct Options {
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
  if (o.order == 0) return "missing order (3, 4 or 5)";
  if (o.single && o.order != 5) return "--single works with order 5 only";
  if (o.seed && o.order != 5) return "--seed works with order 5 only";
  return std::nullopt;
}

ParseResult parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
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
  // The file is checked before the squares are made, which for order 5 takes a while.
  const OutputFile out = o.outPath.empty() ? OutputFile{} : resolveOutput(o.outPath);
  if (!out.refusal.empty()) {
    std::fprintf(stderr, "velmora-gen: will not write %s: %s\n", o.outPath.c_str(), out.refusal.c_str());
    return kExitUsage;
  }
  return emit(o, out.path, generate(o), (*closed)[STDOUT_FILENO]);
}
