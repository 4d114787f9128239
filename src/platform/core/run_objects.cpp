#include "platform/core/run_objects.h"

#include <vector>

#include "platform/core/log.h"

namespace platform {
namespace {

struct Kept {
  std::type_index type;
  void* object;
  run_detail::Deleter deleter;
};

// Never destroyed itself: a process that leaves without ending its run (a fuzzer, an exit from
// inside the frame loop) keeps its objects reachable instead of leaking them at exit.
std::vector<Kept>& kept() {
  static auto* objects = new std::vector<Kept>;
  return *objects;
}

}  // namespace

void* run_detail::find(std::type_index type) {
  for (const Kept& k : kept()) {
    if (k.type == type) return k.object;
  }
  return nullptr;
}

void run_detail::keep(std::type_index type, void* object, Deleter deleter) {
  kept().push_back({type, object, deleter});
}

void endRun() {
  std::vector<Kept>& objects = kept();
  while (!objects.empty()) {
    Kept last = objects.back();
    objects.pop_back();  // before the delete, so a destructor that looks itself up finds nothing
    last.deleter(last.object);
  }
  forgetLoggedOnce();
}

}  // namespace platform
