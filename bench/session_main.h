// The main of a benchmark program whose benchmarks use the platform core without a harness: they
// all run in one session (platform/core/session.h), so what one sets up (the data folders, a
// random source) serves the next.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/core/session.h"

inline int runBenchmarksInOneSession(int argc, char** argv) {
  const platform::Session session;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
