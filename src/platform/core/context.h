// A context: what the core keeps while a program, a test or a tool works. Where log lines go and
// what logOnce has seen, the random source, the clock, the data folders and the objects kept for
// the game's run (run_objects.h) all belong to the current context and go with it, so nothing one
// context set is left for the next.
//
// One context is current at a time. Its owner makes it and holds it: the game's main and each
// tool for as long as they run, every test of the test programs (tests/support), a test harness
// when no context is current, and startEngine when none is current (stopEngine then ends it).
// Runs of the game, from startEngine to stopEngine or to endRun(), come and go inside a context.
//
// With no context current the core still answers what needs nothing kept: log lines go to
// standard error and logOnce logs every time, the clock reads 0, randomRange draws from the
// system's random device and findRunObject finds nothing. Whatever would have to keep something
// (the setters, keepForRun, keepForContext) or would pick a data folder is a fault of the program:
// it names itself on standard error and aborts.
#pragma once

#include <memory>

namespace platform {

struct ContextParts;

class Context {
 public:
  // Aborts when another context is current.
  Context();
  // Ends the run (endRun()), then destroys the context's own kept objects, newest first.
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // A new context when none is current, else nothing: the caller then works inside the current one.
  static std::unique_ptr<Context> unlessOneIsCurrent();
  static bool oneIsCurrent();

 private:
  std::unique_ptr<ContextParts> parts_;
};

}  // namespace platform
