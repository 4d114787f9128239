// The system's wish for reduced motion: the browser's prefers-reduced-motion, or on the desktop
// the animation switch of the freedesktop settings portal (org.gnome.desktop.interface
// enable-animations), asked once a run of `gdbus` when a session bus is there: named by its full
// path, a fixed argument list and no shell, its answer capped in size and waited for at most
// kPortalWait, after which it is killed. No answer, or no gdbus, counts as full motion.
#include "platform/engine.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <string>
#endif

#include "platform/core/log.h"

#include "engine_state.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace platform {
namespace {

#ifdef __EMSCRIPTEN__
bool askSystem() {
  return EM_ASM_INT({
           return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
         }) != 0;
}
#else
constexpr auto kPortalWait = std::chrono::milliseconds(1500);
constexpr std::size_t kMaxAnswerBytes = 4096;  // the answer is "(<<false>>,)"
constexpr const char* kGdbus = "/usr/bin/gdbus";

// Whether a session bus is there to ask: without one gdbus would start a bus of its own (D-Bus's
// autolaunch), which outlives the game.
bool sessionBusThere() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && *runtime && ::access((std::string(runtime) + "/bus").c_str(), F_OK) == 0;
}

// What `gdbus` wrote before it ended or the wait ran out; "" when it could not be started.
std::string portalAnswer() {
  std::array<int, 2> out{};
  if (!sessionBusThere() || ::access(kGdbus, X_OK) != 0 || ::pipe2(out.data(), O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::string args[] = {kGdbus, "call", "--session", "--timeout", "1", "--dest", "org.freedesktop.portal.Desktop",
                        "--object-path", "/org/freedesktop/portal/desktop", "--method",
                        "org.freedesktop.portal.Settings.Read", "org.gnome.desktop.interface", "enable-animations"};
  std::array<char*, std::size(args) + 1> argv{};
  for (std::size_t i = 0; i < std::size(args); ++i) argv[i] = args[i].data();
  pid_t pid = -1;
  const bool started = ::posix_spawn(&pid, kGdbus, &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string answer;
  const auto deadline = std::chrono::steady_clock::now() + kPortalWait;
  while (started && answer.size() < kMaxAnswerBytes) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{out[0], POLLIN, 0};
    if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
    std::array<char, 512> chunk{};
    const ssize_t got = ::read(out[0], chunk.data(), chunk.size());
    if (got <= 0) break;
    answer.append(chunk.data(), static_cast<std::size_t>(got));
  }
  ::close(out[0]);
  if (started) {
    ::kill(pid, SIGKILL);  // ended already, or out of time
    ::waitpid(pid, nullptr, 0);
  }
  return answer;
}

bool askSystem() {
  const std::string answer = portalAnswer();
  const bool off = answer.find("false") != std::string::npos;
  log(answer.empty() ? "no answer from the settings portal on the desktop's animations; full motion"
                     : std::string("the desktop's animations are ") + (off ? "off: reduced motion" : "on"));
  return off;
}
#endif

}  // namespace

bool systemPrefersReducedMotion() {
  EngineState* engine = currentEngine();
  if (!engine) return false;
  if (!engine->systemReducedMotion) engine->systemReducedMotion = askSystem();
  return *engine->systemReducedMotion;
}

void setSystemPrefersReducedMotion(bool reduced) {
  if (EngineState* engine = currentEngine()) engine->systemReducedMotion = reduced;
}

}  // namespace platform
