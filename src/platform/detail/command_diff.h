// Which draw commands two frames share: the longest common subsequence of the two lists (the
// shortest edit between them), so that a command inserted, removed or changed is told apart from
// those that only moved up or down the list.
#pragma once

#include <cstddef>
#include <vector>

#include "draw_commands.h"

namespace platform {

// More changes than this between two frames (a new scene, a page of a list scrolled) and the
// frames are taken as having nothing in common.
constexpr size_t kMaxFrameEdits = 256;

struct CommandMatch {
  std::vector<bool> inA;  // per command of `a`: it is also in `b`
  std::vector<bool> inB;  // per command of `b`: it is also in `a`
};

// The commands common to `a` and `b`; false when they differ by more than `maxEdits` insertions
// and removals (then `match` says nothing is common).
bool matchCommands(const DrawCommands& a, const DrawCommands& b, size_t maxEdits, CommandMatch& match);

}  // namespace platform
