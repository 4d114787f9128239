/*
 * Runs a behaviour's named coroutines: startRoutine drives one to its first wait, resumeRoutines
 * continues those whose wait is over, and finished ones are swept afterwards. A routine can start
 * or stop routines of its own behaviour while it runs, so resuming_ counts the nested runs and
 * coroutine frames are destroyed only while it is zero.
 */
#include <algorithm>
#include <limits>

#include "platform/engine.h"
#include "platform/scene.h"

namespace platform {

void Behaviour::startRoutine(std::string name, Routine routine) {
  routines_.emplace_back(std::move(name), std::move(routine));
  size_t index = routines_.size() - 1;
  ++resuming_;
  // The vector may grow while it runs; the coroutine frame itself never moves.
  Routine* r = &routines_[index].second;
  r->resume();
  --resuming_;
  sweepRoutines();
  requestFrame();
}

void Behaviour::retire(std::vector<std::pair<std::string, Routine>>::iterator first,
                       std::vector<std::pair<std::string, Routine>>::iterator last) {
  // Destroying a coroutine that is still executing is undefined behaviour, so its handle moves to
  // retired_ and the erase below only drops an empty Routine.
  if (resuming_ > 0) {
    for (auto it = first; it != last; ++it) retired_.push_back(std::move(it->second));
  }
  routines_.erase(first, last);
}

void Behaviour::stopRoutine(const std::string& name) {
  // Gathers every routine of this name at the back; names need not be unique, and the others keep
  // their order.
  auto keep = std::stable_partition(routines_.begin(), routines_.end(),
                                    [&](const auto& r) { return r.first != name; });
  retire(keep, routines_.end());
}

void Behaviour::stopAllRoutines() { retire(routines_.begin(), routines_.end()); }

bool Behaviour::isRoutineRunning(const std::string& name) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](const auto& r) { return r.first == name && !r.second.done(); });
}

void Behaviour::resumeRoutines(float now, std::uint64_t frame) {
  ++resuming_;
  // Index loop: a routine may start or stop routines of this behaviour while it runs.
  for (size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i].second.ready(now, frame)) routines_[i].second.resume();
  }
  --resuming_;
  sweepRoutines();
}

void Behaviour::sweepRoutines() {
  // A nested startRoutine arrives with the outer count still above zero and leaves the cleanup to
  // the outermost call.
  if (resuming_ > 0) return;
  retired_.clear();
  std::erase_if(routines_, [](const auto& r) { return r.second.done(); });
}

float Behaviour::earliestWake() const {
  // Stays infinite when no routine is waiting.
  float earliest = std::numeric_limits<float>::infinity();
  for (const auto& r : routines_) {
    if (!r.second.done()) earliest = std::min(earliest, r.second.wakeAt());
  }
  return earliest;
}

}  // namespace platform
