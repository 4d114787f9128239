// Start-up of the game state over a full catalogue (8 + 200 + 200 level files already in the
// persistent folder, warm cache), the user data and a best time for every level's puzzle; and the
// cost of writing one level.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "game/game.h"
#include "game/level_puzzle.h"
#include "game/pack_fixture.h"
#include "context_main.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace {

constexpr int kOrders[][3] = {{3, 8, 9}, {4, 200, 16}, {5, 200, 25}};  // order, levels, cells

std::optional<std::string> identityOf(const Level& level, int order) {
  const std::optional<Puzzle> puzzle = puzzleOfLevel(level, order);
  if (!puzzle) return std::nullopt;
  return puzzle->identity;
}

// A best time for the puzzle of every seed level, one entry per puzzle: the seeds of one order
// repeat their puzzles every `cells` levels.
std::string statsOfEverySeed() {
  std::map<std::string, int> orders;  // by identity
  for (const auto& [order, levels, cells] : kOrders) {
    for (const auto& [name, bytes] : fixture::seedFiles(levels, cells)) {
      orders.emplace(identityOf(*Level::fromFileString(bytes, name), order).value(), order);
    }
  }
  std::string stats = "<stats>\n";
  for (const auto& [id, order] : orders) {
    stats += "  <board id=\"" + id + "\" order=\"" + std::to_string(order) +
             "\" best_time_ms=\"65400\" fewest_moves=\"" + std::to_string(order * order) + "\"/>\n";
  }
  return stats + "</stats>\n";
}

// The data of a player who has started before: packs shipped, every level file, the user data
// and the best times in place. Made once per run.
const fixture::TempFolder& installedGame() {
  static fixture::TempFolder root;
  static bool made = false;
  if (made) return root;
  const std::string shipped = root.path() + "/shipped";
  const std::string persistent = root.path() + "/persistent";
  fixture::writePack(shipped + "/atlas", {});
  fixture::writePack(shipped + "/music", {});
  for (const auto& [order, levels, cells] : kOrders) {
    const fixture::PackFiles seeds = fixture::seedFiles(levels, cells);
    const std::string folder = "/ms" + std::to_string(order);
    fixture::writePack(shipped + folder, seeds);
    for (const auto& [name, bytes] : seeds) fixture::writeFile(persistent + folder + "/" + name, bytes);
  }
  fixture::writeFile(persistent + "/user_data.xml",
                     "<root><coin>5</coin><grid>1</grid><music>1</music><sound>1</sound><rating>0</rating>"
                     "<guided>1</guided><eye>0</eye></root>");
  fixture::writeFile(persistent + "/stats.xml", statsOfEverySeed());
  platform::setShippedDataPath(shipped);
  platform::setPersistentDataPath(persistent);
  made = true;
  return root;
}

struct Start {
  double seconds = 0;
  size_t levels = 0;  // in the catalogue
  size_t bests = 0;   // levels whose puzzle has a best time
};

size_t levelsWithABestTime() {
  const Game& game = Game::Instance();
  size_t found = 0;
  for (const auto& [order, levels, cells] : kOrders) {
    for (int n = 1; n <= levels; ++n) {
      const Level* level = game.getLevel(n, order);
      const std::optional<std::string> identity = level ? identityOf(*level, order) : std::nullopt;
      found += identity && game.mStats.best(*identity).has_value();
    }
  }
  return found;
}

// One start in a child process (the game state is created once per process); the child reports
// how long Game::Instance() took and what it read.
Start timedStart() {
  int ends[2];
  if (pipe(ends) != 0) return {};
  pid_t child = fork();
  if (child == 0) {
    platform::setLogSink([](std::string_view) {});
    auto begin = std::chrono::steady_clock::now();
    Game::Instance();
    const Start result{std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(),
                       Game::Instance().mAllLevelDatas3.size() + Game::Instance().mAllLevelDatas4.size() +
                           Game::Instance().mAllLevelDatas5.size(),
                       levelsWithABestTime()};
    _exit(write(ends[1], &result, sizeof result) == sizeof result ? 0 : 1);
  }
  close(ends[1]);
  Start result;
  if (read(ends[0], &result, sizeof result) != sizeof result) result = {};
  close(ends[0]);
  waitpid(child, nullptr, 0);
  return result;
}

void BM_StartUpLoad(benchmark::State& state) {
  installedGame();
  timedStart();  // warms the page cache
  Start last;
  for (auto _ : state) {
    last = timedStart();
    state.SetIterationTime(last.seconds);
  }
  state.counters["levels"] = static_cast<double>(last.levels);
  if (last.levels != 408) state.SkipWithError("the catalogue is not full");
  if (last.bests != 408) state.SkipWithError("the best times were not all read");
}
BENCHMARK(BM_StartUpLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

Level orderFiveLevel() {
  installedGame();
  return *Level::getLevelFromFile(platform::persistentDataPath() + "/ms5/level_7.txt");
}

void BM_ToFileString(benchmark::State& state) {
  const Level lv = orderFiveLevel();
  for (auto _ : state) benchmark::DoNotOptimize(lv.toFileString());
}
BENCHMARK(BM_ToFileString);

void BM_ReadLevelText(benchmark::State& state) {
  const std::string text = orderFiveLevel().toFileString();
  for (auto _ : state) benchmark::DoNotOptimize(Level::fromFileString(text, "level_7.txt"));
}
BENCHMARK(BM_ReadLevelText);

// toFileString and the atomic write (temporary file, fsync, rename, fsync of the folder).
void BM_SaveOneLevel(benchmark::State& state) {
  const Level lv = orderFiveLevel();
  for (auto _ : state) {
    if (!Level::saveLevel(lv)) state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_SaveOneLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksInOneContext(argc, argv); }
