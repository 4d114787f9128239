// What lives for one run of the game (the game state, for one) is kept here rather than in
// class-wide fields: its Instance() accessor creates it on first use and hands it over, and
// endRun() destroys everything kept, newest first. The engine ends the run when it stops, so a
// harness or a test that stops it starts the next run with nothing left over. What must outlast
// a run but not its context (the scenes registered before the engine starts) is kept for the
// context instead. Both live in the current context (context.h).
#pragma once

#include <memory>
#include <typeindex>
#include <utility>

namespace platform {

namespace run_detail {
enum class Until { RunEnds, ContextEnds };
using Deleter = void (*)(void*);
void* find(Until until, std::type_index type);
void keep(Until until, std::type_index type, void* object, Deleter deleter);

template <class T>
T& keep(Until until, std::unique_ptr<T> object) {
  T* raw = object.release();
  keep(until, std::type_index(typeid(T)), raw, [](void* p) { delete static_cast<T*>(p); });
  return *raw;
}
}  // namespace run_detail

// The object of type T kept for this run, or nullptr (also when no context is current).
template <class T>
T* findRunObject() {
  return static_cast<T*>(run_detail::find(run_detail::Until::RunEnds, std::type_index(typeid(T))));
}

// Keeps `object` until endRun(); returns it.
template <class T>
T& keepForRun(std::unique_ptr<T> object) {
  return run_detail::keep(run_detail::Until::RunEnds, std::move(object));
}

// The object of type T kept for this context, or nullptr (also when no context is current).
template <class T>
T* findContextObject() {
  return static_cast<T*>(run_detail::find(run_detail::Until::ContextEnds, std::type_index(typeid(T))));
}

// Keeps `object` until the context ends, across endRun(); returns it.
template <class T>
T& keepForContext(std::unique_ptr<T> object) {
  return run_detail::keep(run_detail::Until::ContextEnds, std::move(object));
}

// Destroys every object kept for the run, newest first, and forgets what logOnce has seen.
// Nothing to do when no context is current.
void endRun();

}  // namespace platform
