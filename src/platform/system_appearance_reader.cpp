// Where the system's preference for dark colours comes from: the browser's page, or the desktop
// portal on the session's D-Bus.
#include <string>

#include "platform/core/log.h"
#include "platform/core/system_appearance.h"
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

#include <cerrno>
#include <cstdlib>
#include <chrono>

extern char** environ;
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

void readSystemAppearance() {
  EM_ASM({
    if (Module.velmoraFollowColourScheme) Module.velmoraFollowColourScheme();
  });
}

#else

namespace {

constexpr int kAnswerMilliseconds = 1000;
constexpr size_t kMaxAnswerBytes = 4096;

// Whether a session bus is there to ask: without one, gdbus would start a bus of its own (D-Bus's
// autolaunch), which would outlive the game.
bool sessionBusKnown() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && *runtime && ::access((std::string(runtime) + "/bus").c_str(), F_OK) == 0;
}

// What gdbus printed on its standard output within the time, or nothing when it could not start.
std::string portalAnswer() {
  std::string program = "/usr/bin/gdbus";
  if (!sessionBusKnown() || ::access(program.c_str(), X_OK) != 0) return {};
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string args[] = {"call", "--session", "--timeout", "1", "--dest", "org.freedesktop.portal.Desktop",
                        "--object-path", "/org/freedesktop/portal/desktop", "--method",
                        "org.freedesktop.portal.Settings.Read", "org.freedesktop.appearance", "color-scheme"};
  char* argv[std::size(args) + 2];
  argv[0] = program.data();
  for (size_t i = 0; i < std::size(args); ++i) argv[i + 1] = args[i].data();
  argv[std::size(args) + 1] = nullptr;
  pid_t pid = -1;
  const bool started = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string answer;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerMilliseconds);
  while (started && answer.size() < kMaxAnswerBytes) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    pollfd p{out[0], POLLIN, 0};
    if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) break;
    char buffer[512];
    const ssize_t got = ::read(out[0], buffer, sizeof buffer);
    if (got <= 0) break;
    answer.append(buffer, static_cast<size_t>(got));
  }
  ::close(out[0]);
  if (started) {
    ::kill(pid, SIGKILL);  // gone already when it answered; stopped when it did not in time
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  return answer;
}

}  // namespace

// The portal answers "(<<uint32 1>>,)": 1 prefers dark, 2 prefers light, 0 says nothing.
void readSystemAppearance() {
  const std::string answer = portalAnswer();
  const size_t at = answer.find("uint32 ");
  if (at == std::string::npos || at + 7 >= answer.size()) {
    log("the desktop does not say whether it prefers dark colours; the light look follows it");
    return;
  }
  const char scheme = answer[at + 7];
  log(std::string("the desktop prefers ") + (scheme == '1' ? "dark" : scheme == '2' ? "light" : "no") + " colours");
  reportSystemPrefersDark(scheme == '1');
}

#endif

}  // namespace platform
