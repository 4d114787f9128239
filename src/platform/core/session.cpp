/*
 * Tracks the one live session through a file-wide pointer that its constructor sets and its
 * destructor clears. Code that can do without a session asks for the pointer and gets null; code
 * that cannot is stopped with a message naming the caller.
 */
#include "platform/core/session.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/session_parts.h"

namespace platform {
namespace {

// The parts of the session now current: set by a session's constructor, cleared by its destructor.
SessionParts* current = nullptr;

[[noreturn]] void fault(const std::string& what) {
  std::fprintf(stderr, "platform: %s\n", what.c_str());
  std::abort();
}

}  // namespace

SessionParts* currentSessionParts() { return current; }

SessionParts& requiredSessionParts(const char* caller) {
  if (!current) fault(std::string(caller) + " needs a session (platform/core/session.h), and none is current");
  return *current;
}

Session::Session() : parts_(std::make_unique<SessionParts>()) {
  if (current) fault("a session was made while another is current");
  current = parts_.get();
}

Session::~Session() {
  endRun();
  destroyNewestFirst(parts_->sessionObjects);
  // Cleared only after the kept objects are gone, so their destructors still find the session;
  // parts_ itself is freed after this body.
  current = nullptr;
}

std::unique_ptr<Session> Session::unlessOneIsCurrent() {
  return current ? nullptr : std::make_unique<Session>();
}

bool Session::oneIsCurrent() { return current != nullptr; }

}  // namespace platform
