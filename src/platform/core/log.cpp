#include "platform/core/log.h"

#include <cstdio>
#include <string>

#include "platform/core/context_parts.h"
#include "platform/core/text.h"

namespace platform {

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
