// What a Context holds, for the core's own files (the log, the random source, the clock, the data
// folders and the run registry); nothing else reaches it.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/run_objects.h"

namespace platform {

struct KeptObject {
  std::type_index type;
  void* object;
  run_detail::Deleter deleter;
};

struct ContextParts {
  LogSink logSink;  // empty: standard error
  std::set<std::string, std::less<>> loggedOnce;  // the keys logOnce has seen this run
  RandomSource* randomSource = nullptr;  // a test's; nullptr: builtInRandom
  std::unique_ptr<RandomSource> builtInRandom;  // made on the first draw
  float gameTime = 0;
  double realTime = 0;
  std::uint64_t frames = 0;
  std::string dataFolderName = "game";
  std::string shippedPath;     // empty until set or first asked for
  std::string persistentPath;  // the same
  std::string writesRefusal;   // why nothing may be written; empty: writes go ahead
  std::vector<KeptObject> runObjects;      // until endRun()
  std::vector<KeptObject> contextObjects;  // until the context ends
};

// Destroys the objects, newest first (the run registry's end of a run, and a context's end).
void destroyNewestFirst(std::vector<KeptObject>& objects);

// The current context's parts; nullptr when no context is current.
ContextParts* currentContextParts();
// The same for a call that cannot do without a context: with none current it names `caller` on
// standard error and aborts.
ContextParts& requiredContextParts(const char* caller);

}  // namespace platform
