// A later start's call on the game that holds the player's folder: "bring your window forward".
// The running game listens on an abstract Unix socket named after the folder (its device and
// inode) and the user, so nothing is left on disk and a killed game leaves no stale address. The
// call carries nothing: connecting is the question. Each side takes the other for real only when
// the kernel says it runs as the same user, and the caller reads a bounded answer it knows or
// none at all.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class RaiseAnswer {
  Raised,       // the running game brings its window forward
  CannotRaise,  // it runs where its window cannot be brought forward (no X window)
  NoAnswer,     // nothing listens, another user's process does, or no answer it knows came in time
};

struct RaiseReply {
  RaiseAnswer answer = RaiseAnswer::NoAnswer;
  std::string detail;  // why there was no answer, for the log
};

// The name in the abstract namespace (after its leading NUL) that calls on `folder` go to,
// "window-call/<uid>/<device>/<inode>": the same for every process of this user on the folder,
// whatever path it takes there. Empty, with the reason in `error`, when the folder cannot be
// looked at.
std::string raiseCallName(const std::string& folder, std::string* error = nullptr);

// Calls the game that listens for `folder`, waiting at most `timeout` for its answer.
RaiseReply callToRaise(const std::string& folder, std::chrono::milliseconds timeout = std::chrono::seconds(2));

class RaiseCallListener {
 public:
  // Listens for calls on `folder` on a thread of its own, which answers each of this user's calls
  // at once with `canRaise` (so a busy frame loop keeps no caller waiting) and, before the answer,
  // runs `wake` when no earlier call is still to be taken: a flood of calls wakes the owner once.
  RaiseCallListener(const std::string& folder, bool canRaise, std::function<void()> wake);
  ~RaiseCallListener();  // stops and joins the thread
  RaiseCallListener(const RaiseCallListener&) = delete;
  RaiseCallListener& operator=(const RaiseCallListener&) = delete;

  bool listening() const;
  // Why it does not listen (the folder cannot be looked at, the address is taken).
  const std::string& reason() const;
  // On the owner's thread, after a wake: true once for the calls since the last take.
  bool takeCall();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace platform
