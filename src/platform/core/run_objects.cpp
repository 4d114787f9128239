/*
 * Keeps type-erased objects in two lists of the current context, one emptied by endRun() and one
 * that outlasts it. Each entry carries its type for lookup and a deleter that knows the real type
 * behind the void pointer.
 */
#include "platform/core/run_objects.h"

#include <vector>

#include "platform/core/context_parts.h"
#include "platform/core/log.h"

namespace platform {
namespace {

std::vector<KeptObject>& objectsOf(ContextParts& parts, run_detail::Until until) {
  return until == run_detail::Until::RunEnds ? parts.runObjects : parts.contextObjects;
}

}  // namespace

void* run_detail::find(Until until, std::type_index type) {
  ContextParts* parts = currentContextParts();
  if (!parts) return nullptr;
  for (const KeptObject& k : objectsOf(*parts, until)) {
    // If a type was kept twice, the older object is the one found.
    if (k.type == type) return k.object;
  }
  return nullptr;
}

void run_detail::keep(Until until, std::type_index type, void* object, Deleter deleter) {
  objectsOf(requiredContextParts("keeping an object for the run"), until).push_back({type, object, deleter});
}

void destroyNewestFirst(std::vector<KeptObject>& objects) {
  // The list is read afresh each round, so an object that a destructor adds is destroyed too.
  while (!objects.empty()) {
    KeptObject last = objects.back();
    objects.pop_back();  // before the delete, so a destructor that looks itself up finds nothing
    last.deleter(last.object);
  }
}

void endRun() {
  ContextParts* parts = currentContextParts();
  if (!parts) return;
  destroyNewestFirst(parts->runObjects);
  // Comes last, so messages the destructors logged once are forgotten as well.
  forgetLoggedOnce();
}

}  // namespace platform
