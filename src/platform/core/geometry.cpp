/*
 * Turns "#" and six or eight hex digits into a Color of 0 to 1 floats; null or malformed text
 * gives a default Color.
 */
#include "platform/core/geometry.h"

#include <cstring>

namespace platform {
namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

Color colorFromHex(const char* hex) {
  if (!hex || hex[0] != '#') return {};
  size_t n = std::strlen(hex + 1);
  if (n != 6 && n != 8) return {};
  // With six digits the loop leaves the fourth channel at 1.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < n / 2; ++i) {
    int hi = hexDigit(hex[1 + 2 * i]);
    int lo = hexDigit(hex[2 + 2 * i]);
    if (hi < 0 || lo < 0) return {};
    // "80" gives 8 * 16 + 0 = 128, so about 0.502.
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace platform
