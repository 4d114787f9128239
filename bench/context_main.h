// The main of a benchmark program whose benchmarks use the platform core without a harness: they
// all run in one context (platform/core/context.h), so what one sets up (the data folders, a
// random source) serves the next.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/core/context.h"

inline int runBenchmarksInOneContext(int argc, char** argv) {
  const platform::Context context;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
