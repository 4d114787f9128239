// A session: what the core keeps while a program, a test or a tool works. Where log lines go and
// what logOnce has seen, the random source, the clock, the data folders and the objects kept for
// the game's run (run_objects.h) all belong to the current session and go with it, so nothing one
// session set is left for the next.
//
// One session is current at a time. Its owner makes it and holds it: the game's main and each
// tool for as long as they run, every test of the test programs (tests/support), a test harness
// when no session is current, and startEngine when none is current (stopEngine then ends it).
// Runs of the game, from startEngine to stopEngine or to endRun(), come and go inside a session.
//
// With no session current the core still answers what needs nothing kept: log lines go to
// standard error and logOnce logs every time, the clock reads 0, randomRange draws from the
// system's random device and findRunObject finds nothing. Whatever would have to keep something
// (the setters, keepForRun, keepForSession) or would pick a data folder is a fault of the program:
// it names itself on standard error and aborts.
#pragma once

#include <memory>

namespace platform {

struct SessionParts;

class Session {
 public:
  // Aborts when another session is current.
  Session();
  // Ends the run (endRun()), then destroys the session's own kept objects, newest first.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // A new session when none is current, else nothing: the caller then works inside the current one.
  static std::unique_ptr<Session> unlessOneIsCurrent();
  static bool oneIsCurrent();

 private:
  std::unique_ptr<SessionParts> parts_;
};

}  // namespace platform
