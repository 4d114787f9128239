// Making boards: a new board of each order and grade over 100 seeds and the daily board of each
// order over 100 days, each as the median and the worst; and writing and reading a board code.
// The order-3 and order-4 square lists are parsed once before the timing: a run's first board of
// those orders pays that once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "context_main.h"
#include "generator/daily_board.h"
#include "generator/graded_board.h"
#include "rules/board_code.h"

namespace {

constexpr int kBoards = 100;

double secondsOf(const std::function<void()>& make) {
  const auto began = std::chrono::steady_clock::now();
  make();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

enum class Figure { Median, Worst };

// The figure over kBoards boards, board i made by make(i).
double figureOf(const std::function<void(int)>& make, Figure figure) {
  std::vector<double> times;
  for (int i = 0; i < kBoards; ++i) times.push_back(secondsOf([&] { make(i); }));
  std::sort(times.begin(), times.end());
  return figure == Figure::Median ? times[times.size() / 2] : times.back();
}

void registerFigure(const std::string& name, std::function<void(int)> make, Figure figure, std::string label) {
  benchmark::RegisterBenchmark(name.c_str(), [make, figure, label](benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(figureOf(make, figure));
    state.SetLabel(label);
  })->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
}

void registerBoards() {
  for (int order = 3; order <= 5; ++order) {
    for (int grade = 1; grade <= 5; ++grade) {
      if (!generator::gradeReachable(order, grade)) continue;
      const auto make = [order, grade](int seed) {
        benchmark::DoNotOptimize(generator::newBoard(order, grade, static_cast<std::uint64_t>(seed)));
      };
      const std::string name = "BM_NewBoard_Order" + std::to_string(order) + "_Grade" + std::to_string(grade);
      registerFigure(name + "_Median", make, Figure::Median, "100 seeds, budget 50 ms");
      registerFigure(name + "_Worst", make, Figure::Worst, "100 seeds, budget 250 ms");
    }
    const auto daily = [order](int day) {
      const generator::CalendarDate date{2027 + day / 28 / 12, 1 + day / 28 % 12, 1 + day % 28};
      benchmark::DoNotOptimize(generator::dailyBoard(order, date));
    };
    const std::string name = "BM_DailyBoard_Order" + std::to_string(order);
    registerFigure(name + "_Median", daily, Figure::Median, "100 days, budget 50 ms");
    registerFigure(name + "_Worst", daily, Figure::Worst, "100 days, budget 250 ms");
  }
}

const Puzzle& order5Board() {
  static const Puzzle board = generator::newBoard(5, 3, 1).value();
  return board;
}

void BM_BoardCodeWrite_Order5(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(encodeBoardCode(order5Board()));
  state.SetLabel("budget 10 us");
}
BENCHMARK(BM_BoardCodeWrite_Order5)->Unit(benchmark::kMicrosecond);

void BM_BoardCodeRead_Order5(benchmark::State& state) {
  const std::string code = encodeBoardCode(order5Board()).value();
  for (auto _ : state) benchmark::DoNotOptimize(decodeBoardCode(code));
  state.SetLabel("budget 10 us");
}
BENCHMARK(BM_BoardCodeRead_Order5)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const platform::Context context;
  (void)generator::newBoard(3, 1, 0);  // the square lists, parsed once
  registerBoards();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
