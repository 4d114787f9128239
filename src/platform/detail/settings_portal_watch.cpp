#include "settings_portal_watch.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

namespace platform {
namespace {

constexpr const char* kGdbus = "/usr/bin/gdbus";
// A SettingChanged line of the two settings is under 200 bytes; a longer one is of no interest
// and is skipped up to its end.
constexpr std::size_t kMaxLineBytes = 4096;

// Between fork and exec only calls that are safe in a child of a threaded process: the child
// asks for SIGTERM when the game's frame loop thread (its parent) ends, gives up if that
// happened already, and takes its signals as a fresh process would.
[[noreturn]] void becomeMonitor(int out, pid_t game, char* const* argv) {
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (::getppid() != game) ::_exit(0);
  sigset_t none;
  ::sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::signal(SIGPIPE, SIG_DFL);
  ::dup2(out, STDOUT_FILENO);
  const int null = ::open("/dev/null", O_RDWR);
  ::dup2(null, STDIN_FILENO);
  ::dup2(null, STDERR_FILENO);
  ::execv(kGdbus, argv);
  ::_exit(127);
}

}  // namespace

SettingsPortalWatch::SettingsPortalWatch(std::function<void(DesktopSetting)> heard, std::function<void()> listening)
    : heard_(std::move(heard)), listening_(std::move(listening)) {
  std::array<int, 2> out{};
  if (::access(kGdbus, X_OK) != 0 || ::pipe2(out.data(), O_CLOEXEC) != 0) return;
  std::string args[] = {kGdbus,          "monitor",       "--session", "--dest", "org.freedesktop.portal.Desktop",
                        "--object-path", "/org/freedesktop/portal/desktop"};
  std::array<char*, std::size(args) + 1> argv{};
  for (std::size_t i = 0; i < std::size(args); ++i) argv[i] = args[i].data();
  const pid_t game = ::getpid();
  child_ = ::fork();
  if (child_ == 0) becomeMonitor(out[1], game, argv.data());
  ::close(out[1]);
  if (child_ < 0) {
    ::close(out[0]);
    return;
  }
  reader_ = std::thread([this, in = out[0]] { read(in); });
}

SettingsPortalWatch::~SettingsPortalWatch() {
  if (child_ <= 0) return;
  ::kill(child_, SIGTERM);  // its output closes, and the reader's read ends
  while (::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
  }
  reader_.join();
}

void SettingsPortalWatch::read(int in) {
  std::string line;
  bool skipping = false;
  std::array<char, 1024> chunk{};
  for (;;) {
    const ssize_t got = ::read(in, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    for (const char c : std::string_view(chunk.data(), static_cast<std::size_t>(got))) {
      if (c == '\n') {
        if (!skipping) take(line);
        line.clear();
        skipping = false;
      } else if (!skipping && line.size() < kMaxLineBytes) {
        line += c;
      } else {
        skipping = true;
        line.clear();
      }
    }
  }
  ::close(in);
}

// gdbus says who owns the portal's name once it has asked the bus for the portal's signals.
void SettingsPortalWatch::take(std::string_view line) {
  if (const auto setting = desktopSettingChangedIn(line)) {
    heard_(*setting);
  } else if (line.starts_with("The name org.freedesktop.portal.Desktop is owned by ")) {
    listening_();
  }
}

}  // namespace platform
#endif
