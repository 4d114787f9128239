// The debug log. Lines go to standard error, or to the engine's log once it runs;
// tests install a sink to read them back. Every sink gets a line with its control characters
// escaped (text::printable). The sink and what logOnce has seen belong to the
// current context (context.h).
#pragma once

#include <functional>
#include <string_view>

namespace platform {

using LogSink = std::function<void(std::string_view line)>;

void log(std::string_view line);

// Logs `line` only the first time `key` is seen in this run (for faults that repeat every frame);
// every time when no context is current.
void logOnce(std::string_view key, std::string_view line);

// A new run logs every key again (called when the run ends).
void forgetLoggedOnce();

// Replaces where lines go; an empty sink restores standard error.
void setLogSink(LogSink sink);

// The debug level: the steps of the start and what opens late, each line
// "debug <monotonic ms> +<ms since the program began> <line>" (CLOCK_MONOTONIC, as a measuring
// script reads it before it starts the game). Written only while debug logging is on: from the
// start when VELMORA_DEBUG is set to anything but "" or "0", else after setDebugLogging(true).
void debugLog(std::string_view line);
bool debugLogging();
void setDebugLogging(bool on);

}  // namespace platform
