// The generator's searches against the plain transcription they must match: the whole order-4
// list, and 500 order-5 searches from a fixed seed.
#include <benchmark/benchmark.h>

#include "generator/magic_square_generator.h"
#include "generator/reference_generator.h"
#include "generator/seeded_random_source.h"
#include "context_main.h"

namespace {

void BM_MagicSquare4_Fast(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MagicSquareGenerator::getMagicSquare4());
}
BENCHMARK(BM_MagicSquare4_Fast)->Unit(benchmark::kMillisecond);

void BM_MagicSquare4_Reference(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(reference::magicSquare4());
}
BENCHMARK(BM_MagicSquare4_Reference)->Unit(benchmark::kMillisecond);

// Each iteration starts from the same seed, so both sides do the same 500 searches.
template <std::string (*Search)()>
void run500Searches(benchmark::State& state) {
  for (auto _ : state) {
    generator::SeededRandomSource source(5);
    platform::setRandomSource(&source);
    benchmark::DoNotOptimize(Search());
    platform::setRandomSource(nullptr);
  }
}

void BM_MagicSquare5_500Searches_Fast(benchmark::State& state) {
  run500Searches<MagicSquareGenerator::getMagicSquare5>(state);
}
BENCHMARK(BM_MagicSquare5_500Searches_Fast)->Unit(benchmark::kMillisecond);

void BM_MagicSquare5_500Searches_Reference(benchmark::State& state) {
  run500Searches<reference::magicSquare5>(state);
}
BENCHMARK(BM_MagicSquare5_500Searches_Reference)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksInOneContext(argc, argv); }
