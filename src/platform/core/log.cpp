#include "platform/core/log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/context_parts.h"
#include "platform/core/text.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Set while the program's statics are, before main.
const Clock::time_point programBegan = Clock::now();

bool debugAskedFor() {
  const char* value = std::getenv("VELMORA_DEBUG");
  return value && *value && std::string_view(value) != "0";
}

std::atomic<bool> debugOn = debugAskedFor();

double millisecondsOf(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

// Whatever a line quotes from a file or the command line reaches every sink with its control
// characters escaped: a terminal that shows the log never obeys one.
void log(std::string_view line) {
  const std::string shown = text::printable(line);
  if (ContextParts* parts = currentContextParts(); parts && parts->logSink) {
    parts->logSink(shown);
    return;
  }
  std::fprintf(stderr, "%s\n", shown.c_str());
}

void logOnce(std::string_view key, std::string_view line) {
  ContextParts* parts = currentContextParts();
  if (!parts || parts->loggedOnce.insert(std::string(key)).second) log(line);
}

void forgetLoggedOnce() {
  if (ContextParts* parts = currentContextParts()) parts->loggedOnce.clear();
}

void setLogSink(LogSink sink) { requiredContextParts("setLogSink").logSink = std::move(sink); }

}  // namespace platform

namespace platform {

void debugLog(std::string_view line) {
  if (!debugLogging()) return;
  const Clock::time_point now = Clock::now();
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "debug %.3f +%.3f ", millisecondsOf(now.time_since_epoch()),
                millisecondsOf(now - programBegan));
  log(stamp + std::string(line));
}

bool debugLogging() { return debugOn.load(std::memory_order_relaxed); }

void setDebugLogging(bool on) { debugOn.store(on, std::memory_order_relaxed); }

}  // namespace platform
