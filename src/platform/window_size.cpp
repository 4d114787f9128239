#include "platform/window_size.h"

namespace platform {
namespace {
WindowSize& current() {
  static WindowSize size;
  return size;
}
}  // namespace

WindowSize windowSizeInPoints() { return current(); }
void setWindowSize(WindowSize size) { current() = size; }

}  // namespace platform
