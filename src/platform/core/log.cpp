#include "platform/core/log.h"

#include <cstdio>
#include <set>
#include <string>

namespace platform {
namespace {
LogSink& sink() {
  static LogSink s;
  return s;
}
}  // namespace

void log(std::string_view line) {
  if (sink()) {
    sink()(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

namespace {
std::set<std::string, std::less<>>& seenKeys() {
  static std::set<std::string, std::less<>> seen;
  return seen;
}
}  // namespace

void logOnce(std::string_view key, std::string_view line) {
  if (seenKeys().insert(std::string(key)).second) log(line);
}

void forgetLoggedOnce() { seenKeys().clear(); }

void setLogSink(LogSink s) { sink() = std::move(s); }

}  // namespace platform
