#include "window_size.h"

#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/engine.h"

namespace platform {
namespace {
WindowSize& current() {
  static WindowSize size;
  return size;
}

std::uint64_t& shapeVersion() {
  static std::uint64_t version = 0;
  return version;
}

bool sameSize(const WindowSize& a, const WindowSize& b) {
  return a.width == b.width && a.height == b.height && a.pixelRatio == b.pixelRatio;
}
}  // namespace

WindowSize windowSizeInPoints() { return current(); }
// SDL reports one resize as several window events; only a real change counts, and says in the log
// which size the scenes lay out for from now on.
void setWindowSize(WindowSize size) {
  if (sameSize(current(), size)) return;
  current() = size;
  ++shapeVersion();
  log("layout " + std::to_string(std::lround(size.width)) + "x" + std::to_string(std::lround(size.height)));
}

std::uint64_t windowShapeVersion() { return shapeVersion(); }

}  // namespace platform
