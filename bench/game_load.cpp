// Start-up of the game state over a full catalogue (8 + 200 + 200 level files already in the
// persistent folder, warm cache) and the user data; and the cost of writing one level.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "game/game.h"
#include "game/pack_fixture.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

constexpr int kOrders[][3] = {{3, 8, 9}, {4, 200, 16}, {5, 200, 25}};  // order, levels, cells

// The data of a player who has started before: packs shipped, every level file and the user
// data in place. Made once per run.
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
  platform::setShippedDataPath(shipped);
  platform::setPersistentDataPath(persistent);
  made = true;
  return root;
}

// One start in a child process (the game state is created once per process); the child reports
// how long Game::Instance() took and how many levels it read.
std::pair<double, size_t> timedStart() {
  int ends[2];
  if (pipe(ends) != 0) return {0, 0};
  pid_t child = fork();
  if (child == 0) {
    platform::setLogSink([](std::string_view) {});
    auto begin = std::chrono::steady_clock::now();
    Game::Instance();
    std::pair<double, size_t> result{std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(),
                                     Game::Instance().mAllLevelDatas3.size() + Game::Instance().mAllLevelDatas4.size() +
                                         Game::Instance().mAllLevelDatas5.size()};
    _exit(write(ends[1], &result, sizeof result) == sizeof result ? 0 : 1);
  }
  close(ends[1]);
  std::pair<double, size_t> result{0, 0};
  if (read(ends[0], &result, sizeof result) != sizeof result) result = {0, 0};
  close(ends[0]);
  waitpid(child, nullptr, 0);
  return result;
}

void BM_StartUpLoad(benchmark::State& state) {
  installedGame();
  timedStart();  // warms the page cache
  size_t levels = 0;
  for (auto _ : state) {
    auto [seconds, count] = timedStart();
    state.SetIterationTime(seconds);
    levels = count;
  }
  state.counters["levels"] = static_cast<double>(levels);
  if (levels != 408) state.SkipWithError("the catalogue is not full");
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

BENCHMARK_MAIN();
