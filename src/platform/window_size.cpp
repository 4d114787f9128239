#include "window_size.h"

#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/engine.h"

#include "engine_state.h"

namespace platform {
namespace {
bool sameSize(const WindowSize& a, const WindowSize& b) {
  return a.width == b.width && a.height == b.height && a.pixelRatio == b.pixelRatio;
}
}  // namespace

WindowSize windowSizeInPoints() {
  const EngineState* engine = currentEngine();
  return engine ? engine->windowSize : WindowSize{};
}
// SDL reports one resize as several window events; only a real change counts, and says in the log
// which size the scenes lay out for from now on.
void setWindowSize(WindowSize size) {
  EngineState& engine = engineState();
  if (sameSize(engine.windowSize, size)) return;
  engine.windowSize = size;
  ++engine.windowShapeVersion;
  log("layout " + std::to_string(std::lround(size.width)) + "x" + std::to_string(std::lround(size.height)));
}

std::uint64_t windowShapeVersion() {
  const EngineState* engine = currentEngine();
  return engine ? engine->windowShapeVersion : 0;
}

}  // namespace platform
