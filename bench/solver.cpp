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

using Solve = void (*)(const SolverBoard&);

void nextStepOn(const SolverBoard& board) { benchmark::DoNotOptimize(nextStep(board)); }
void gradeOf(const SolverBoard& board) { benchmark::DoNotOptimize(gradeBoard(board)); }
void completionsOf(const SolverBoard& board) { benchmark::DoNotOptimize(countCompletions(board)); }

// Seconds of one call of `solve` on `board`, the best of three.
double bestOfThree(Solve solve, const SolverBoard& board) {
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    const auto began = std::chrono::steady_clock::now();
    solve(board);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
  }
  return best;
}

enum class Figure { Median, Worst };

double figureOver(const std::vector<SolverBoard>& boards, Solve solve, Figure figure) {
  std::vector<double> times;
  times.reserve(boards.size());
  for (const SolverBoard& board : boards) times.push_back(bestOfThree(solve, board));
  std::sort(times.begin(), times.end());
  return figure == Figure::Median ? times[times.size() / 2] : times.back();
}

// A figure over a set of boards: each iteration times every board, and its time is the figure.
struct FigureBench {
  const char* name;
  const std::vector<SolverBoard>& (*boards)();
  Solve solve;
  Figure figure;
  const char* what;
};

const std::vector<SolverBoard>& everyShippedBoard() {
  static const std::vector<SolverBoard> all = [] {
    std::vector<SolverBoard> boards;
    for (int order = 3; order <= 5; ++order) {
      for (const ShippedBoard& level : levelsOf(order)) boards.push_back(level.board);
    }
    return boards;
  }();
  return all;
}

const std::vector<SolverBoard>& order5Boards() {
  static const std::vector<SolverBoard> all = [] {
    std::vector<SolverBoard> boards;
    for (const ShippedBoard& level : levelsOf(5)) boards.push_back(level.board);
    return boards;
  }();
  return all;
}

const FigureBench kFigures[] = {
    {"BM_SolverNextStepOrder5_Median", order5Prefixes, nextStepOn, Figure::Median,
     "order-5 boards and prefixes, budget 1 ms"},
    {"BM_SolverNextStepOrder5_Worst", order5Prefixes, nextStepOn, Figure::Worst,
     "order-5 boards and prefixes, budget 5 ms"},
    {"BM_SolverGradeEachLevel_Median", everyShippedBoard, gradeOf, Figure::Median, "shipped levels of orders 3 to 5"},
    {"BM_SolverGradeEachLevel_Worst", everyShippedBoard, gradeOf, Figure::Worst, "shipped levels of orders 3 to 5"},
    {"BM_SolverCountOrder5_Median", order5Boards, completionsOf, Figure::Median, "order-5 levels, stopping at 2"},
    {"BM_SolverCountOrder5_Worst", order5Boards, completionsOf, Figure::Worst,
     "order-5 levels, stopping at 2, budget 5 ms"},
};

void registerFigures() {
  for (const FigureBench& bench : kFigures) {
    benchmark::RegisterBenchmark(bench.name, [&bench](benchmark::State& state) {
      const std::vector<SolverBoard>& boards = bench.boards();
      for (auto _ : state) state.SetIterationTime(figureOver(boards, bench.solve, bench.figure));
      state.SetLabel(std::to_string(boards.size()) + " " + bench.what);
    })->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
  }
}

// Each iteration grades every shipped level once, one after another.
void BM_SolverGradeAllLevels(benchmark::State& state) {
  const std::vector<SolverBoard>& boards = everyShippedBoard();
  for (auto _ : state) {
    for (const SolverBoard& board : boards) gradeOf(board);
  }
  state.SetLabel(std::to_string(boards.size()) + " shipped levels, budget 1 s");
}
BENCHMARK(BM_SolverGradeAllLevels)->Unit(benchmark::kMillisecond);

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
  registerFigures();
  return runBenchmarksInOneContext(argc, argv);
}
