// Which commands of a frame the cached layer holds and which are drawn over it each frame. A
// command that changed since the last frame after it changed there too (a dragged tile, an
// animation) is moving; it and whatever is drawn after it and overlaps it stay out of the layer.
// The rest goes into the layer, also what is in front of a moving command but clear of it: a
// layer copied whole under the moving commands then gives the pixels of drawing all in order.
#pragma once

#include <cstdint>
#include <vector>

#include "command_diff.h"
#include "draw_commands.h"

namespace platform {

enum class Motion : std::uint8_t {
  Still,   // as in the last frame
  Fresh,   // changed, where the last frame was still
  Moving,  // changed again
};

struct FrameSplit {
  std::vector<Motion> motion;  // per command of the frame
  std::vector<bool> inLayer;   // per command
};

// Splits `commands` given the last frame, its motion and what the two have in common (`match`
// between `previous` and `commands`).
FrameSplit splitFrame(const DrawCommands& previous, const std::vector<Motion>& previousMotion,
                      const DrawCommands& commands, const CommandMatch& match);

}  // namespace platform
