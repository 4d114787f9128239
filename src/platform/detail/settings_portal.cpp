/*
 * Runs gdbus as a short-lived child and collects what it prints through a pipe. A call checks that
 * a bus and gdbus exist, spawns the child, reads until end of output or a limit, then kills and
 * reaps it. No child or descriptor outlives the call.
 */
#include "settings_portal.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace platform {
namespace {

constexpr std::size_t kMaxAnswerBytes = 4096;
constexpr const char* kGdbus = "/usr/bin/gdbus";

// A non-empty address variable is enough; otherwise a socket file named bus must exist in the
// runtime directory.
bool sessionBusThere() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && *runtime && ::access((std::string(runtime) + "/bus").c_str(), F_OK) == 0;
}

// gdbus started with its output on `out`; -1 when it could not be.
pid_t startGdbus(int out, const char* group, const char* key) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pipe's own descriptors are close-on-exec, but the copy made by dup2 is not, so gdbus keeps
  // just its stdout.
  posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::string args[] = {kGdbus, "call", "--session", "--timeout", "1", "--dest", "org.freedesktop.portal.Desktop",
                        "--object-path", "/org/freedesktop/portal/desktop", "--method",
                        "org.freedesktop.portal.Settings.Read", group, key};
  // Holds pointers into args, which must live until the spawn returns. The extra slot stays null
  // and ends the list: 13 strings, 14 slots.
  std::array<char*, std::size(args) + 1> argv{};
  for (std::size_t i = 0; i < std::size(args); ++i) argv[i] = args[i].data();
  pid_t pid = -1;
  const bool started = ::posix_spawn(&pid, kGdbus, &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  return started ? pid : -1;
}

// What arrives on `in` until it closes, kMaxAnswerBytes are in or the wait runs out.
std::string answerOn(int in, std::chrono::milliseconds wait) {
  std::string answer;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  // The cap is tested before each read, so an answer of 4095 bytes can still grow by 512.
  while (answer.size() < kMaxAnswerBytes) {
    // Recomputed on each pass, so output that trickles in cannot stretch the total wait.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{in, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
    std::array<char, 512> chunk{};
    const ssize_t got = ::read(in, chunk.data(), chunk.size());
    if (got <= 0) break;
    answer.append(chunk.data(), static_cast<std::size_t>(got));
  }
  return answer;
}

}  // namespace

std::string readPortalSetting(const char* group, const char* key, std::chrono::milliseconds wait) {
  std::array<int, 2> out{};
  // The pipe is made last, so an early return leaves nothing to close.
  if (!sessionBusThere() || ::access(kGdbus, X_OK) != 0 || ::pipe2(out.data(), O_CLOEXEC) != 0) return {};
  // The parent's write end must be closed before reading, or end of output would never be seen.
  const pid_t pid = startGdbus(out[1], group, key);
  ::close(out[1]);
  const std::string answer = pid > 0 ? answerOn(out[0], wait) : std::string();
  ::close(out[0]);
  if (pid > 0) {
    ::kill(pid, SIGKILL);  // ended already, or out of time
    // Reaping leaves no zombie; a wait interrupted by a signal is retried.
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  return answer;
}

}  // namespace platform
#endif
