// What a program of the game does to its process before anything else.
#pragma once

#include <array>
#include <optional>

namespace platform {

// Which of the standard descriptors 0, 1 and 2 were found closed.
using ClosedStreams = std::array<bool, 3>;

// Opens /dev/null on whichever of the standard descriptors a launcher left closed, so that the
// next file opened (the folder's lock, a level, the display's connection) cannot take one of their
// numbers and receive what is printed or logged. Gives those it opened; nothing when /dev/null
// cannot be opened.
std::optional<ClosedStreams> openMissingStandardStreams();

// A write to a pipe or socket whose reader has gone fails with EPIPE instead of ending the process.
// A handler that does nothing rather than SIG_IGN: a handler goes back to the default at exec, so
// the programs the game starts (sync, the desktop's opener) still end on a broken pipe as usual.
void surviveBrokenPipes();

}  // namespace platform
