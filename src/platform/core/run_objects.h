// What lives for one run of the game (the game state, for one) is kept here rather than in
// class-wide fields: its Instance() accessor creates it on first use and hands it over, and
// endRun() destroys everything kept, newest first. The engine ends the run when it stops, so a
// harness or a test that stops it starts the next run with nothing left over.
#pragma once

#include <memory>
#include <typeindex>
#include <utility>

namespace platform {

namespace run_detail {
using Deleter = void (*)(void*);
void* find(std::type_index type);
void keep(std::type_index type, void* object, Deleter deleter);
}  // namespace run_detail

// The object of type T kept for this run, or nullptr.
template <class T>
T* findRunObject() {
  return static_cast<T*>(run_detail::find(std::type_index(typeid(T))));
}

// Keeps `object` until endRun(); returns it.
template <class T>
T& keepForRun(std::unique_ptr<T> object) {
  T* raw = object.release();
  run_detail::keep(std::type_index(typeid(T)), raw, [](void* p) { delete static_cast<T*>(p); });
  return *raw;
}

// Destroys every kept object, newest first, and forgets what logOnce has seen.
void endRun();

}  // namespace platform
