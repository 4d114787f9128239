/*
 * The flag is the mere presence of one empty object among the run's objects, added at most once.
 */
#include "game/unkept_progress.h"

#include <memory>

#include "platform/core/run_objects.h"

namespace {

struct UnkeptProgress {};

}  // namespace

void noteProgressNotKept() {
  if (!progressNotKept()) platform::keepForRun(std::make_unique<UnkeptProgress>());
}

bool progressNotKept() { return platform::findRunObject<UnkeptProgress>() != nullptr; }
