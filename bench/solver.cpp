// The solver on the shipped levels: the next step on order-5 boards (every level and every
// prefix of its solution), grading every level of every order, and the completion count
// (stopping at two) on order-5 levels, each as the median and the worst over the boards. Each
// board's time is the best of three calls, so a figure is the solver's, not the machine's other
// work. `bench_solver --grades` prints instead the grades the shipped levels get (how many of each
// order at each grade, how many have more than one completion, how often the grade goes down
// from one level to the next) as rows of the `make bench` table (scripts/measure-solver-grades).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "context_main.h"
#include "rules/solver.h"
#include "solver_levels.h"

namespace {

using solver_bench::ShippedBoard;

const std::vector<ShippedBoard>& levelsOf(int order) {
  static const std::vector<ShippedBoard> levels[] = {solver_bench::shippedBoards(3), solver_bench::shippedBoards(4),
                                                     solver_bench::shippedBoards(5)};
  return levels[order - 3];
}

// Every order-5 level's board and every prefix of its solution down to the full board.
const std::vector<SolverBoard>& order5Prefixes() {
  static const std::vector<SolverBoard> boards = [] {
    std::vector<SolverBoard> all;
    for (const ShippedBoard& level : levelsOf(5)) {
      const auto empty = std::count(level.board.cells.begin(), level.board.cells.end(), 0);
      for (int placed = 0; placed <= empty; ++placed) all.push_back(solver_bench::prefixOf(level, placed));
    }
    return all;
  }();
  return boards;
}

std::vector<SolverBoard> everyShippedBoard() {
  std::vector<SolverBoard> all;
  for (int order = 3; order <= 5; ++order) {
    for (const ShippedBoard& level : levelsOf(order)) all.push_back(level.board);
  }
  return all;
}

std::vector<SolverBoard> order5Boards() {
  std::vector<SolverBoard> all;
  for (const ShippedBoard& level : levelsOf(5)) all.push_back(level.board);
  return all;
}

// Seconds of one call of `solve` on `board`, the best of three.
template <class Solve>
double bestOfThree(Solve solve, const SolverBoard& board) {
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    const auto began = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(solve(board));
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
  }
  return best;
}

enum class Figure { Median, Worst };

template <class Solve>
double figureOver(const std::vector<SolverBoard>& boards, Solve solve, Figure figure) {
  std::vector<double> times;
  times.reserve(boards.size());
  for (const SolverBoard& board : boards) times.push_back(bestOfThree(solve, board));
  std::sort(times.begin(), times.end());
  return figure == Figure::Median ? times[times.size() / 2] : times.back();
}

// Each iteration times every board; the iteration's time is the figure.
template <class Solve>
void timeFigure(benchmark::State& state, const std::vector<SolverBoard>& boards, Solve solve, Figure figure,
                const char* what) {
  for (auto _ : state) state.SetIterationTime(figureOver(boards, solve, figure));
  state.SetLabel(std::to_string(boards.size()) + " " + what);
}

const auto kNextStep = [](const SolverBoard& b) { return nextStep(b); };
const auto kGrade = [](const SolverBoard& b) { return gradeBoard(b); };
const auto kCount = [](const SolverBoard& b) { return countCompletions(b); };

void BM_SolverNextStepOrder5_Median(benchmark::State& state) {
  timeFigure(state, order5Prefixes(), kNextStep, Figure::Median, "order-5 boards and prefixes, budget 1 ms");
}
void BM_SolverNextStepOrder5_Worst(benchmark::State& state) {
  timeFigure(state, order5Prefixes(), kNextStep, Figure::Worst, "order-5 boards and prefixes, budget 5 ms");
}
void BM_SolverGradeEachLevel_Median(benchmark::State& state) {
  timeFigure(state, everyShippedBoard(), kGrade, Figure::Median, "shipped levels of orders 3 to 5");
}
void BM_SolverGradeEachLevel_Worst(benchmark::State& state) {
  timeFigure(state, everyShippedBoard(), kGrade, Figure::Worst, "shipped levels of orders 3 to 5");
}
void BM_SolverCountOrder5_Median(benchmark::State& state) {
  timeFigure(state, order5Boards(), kCount, Figure::Median, "order-5 levels, stopping at 2");
}
void BM_SolverCountOrder5_Worst(benchmark::State& state) {
  timeFigure(state, order5Boards(), kCount, Figure::Worst, "order-5 levels, stopping at 2, budget 5 ms");
}

// Each iteration grades every shipped level once, one after another.
void BM_SolverGradeAllLevels(benchmark::State& state) {
  const std::vector<SolverBoard> boards = everyShippedBoard();
  for (auto _ : state) {
    for (const SolverBoard& board : boards) benchmark::DoNotOptimize(gradeBoard(board));
  }
  state.SetLabel(std::to_string(boards.size()) + " shipped levels, budget 1 s");
}

BENCHMARK(BM_SolverNextStepOrder5_Median)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_SolverNextStepOrder5_Worst)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_SolverGradeAllLevels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolverGradeEachLevel_Median)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_SolverGradeEachLevel_Worst)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_SolverCountOrder5_Median)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_SolverCountOrder5_Worst)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void printRow(const std::string& figure, int value, const char* unit) {
  std::printf("%-58s %14d %s\n", figure.c_str(), value, unit);
}

// The grades of each order's levels in level order.
int printGradeReport() {
  for (int order = 3; order <= 5; ++order) {
    int atGrade[6] = {};
    int several = 0;
    int drops = 0;
    int previous = 0;
    for (const ShippedBoard& level : levelsOf(order)) {
      const std::optional<Grade> grade = gradeBoard(level.board);
      if (!grade) {
        std::fprintf(stderr, "level %d of order %d has no grade\n", level.number, order);
        return 1;
      }
      ++atGrade[grade->level];
      several += countCompletions(level.board) == Completions::Many;
      drops += grade->level < previous;
      previous = grade->level;
    }
    const std::string of = "solver: order " + std::to_string(order) + " levels ";
    for (int g = 1; g <= 5; ++g) printRow(of + "graded " + std::to_string(g), atGrade[g], "levels");
    printRow(of + "with more than one completion", several, "levels");
    printRow(of + "1.." + std::to_string(levelsOf(order).size()) + ": grade lower than before", drops, "times");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--grades") == 0) {
    const platform::Context context;
    return printGradeReport();
  }
  return runBenchmarksInOneContext(argc, argv);
}
