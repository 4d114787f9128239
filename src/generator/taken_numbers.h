// The numbers 1..N a magic-square search has placed, kept twice: as a bit mask (number v at bit
// v) and as the free numbers mirrored in a 64-bit word (number u at bit 63 - u), so that shifting
// the mirror right by 63 - s brings each free u to bit s - u, its partner towards the sum s.
#pragma once

#include <algorithm>
#include <cstdint>

namespace taken_numbers {

using Mask = std::uint32_t;

constexpr Mask bit(int v) { return Mask{1} << v; }

// The numbers lo..hi, clipped to 1..N; without a branch, as the searches ask for millions.
template <int N>
constexpr Mask span(int lo, int hi) {
  const Mask atLeast = ~Mask{0} << std::clamp(lo, 1, N + 1);
  const Mask atMost = (Mask{2} << std::clamp(hi, 0, N)) - 1;
  return atLeast & atMost;
}

constexpr std::uint64_t mirrored(int u) { return std::uint64_t{1} << (63 - u); }

template <int N>
struct TakenNumbers {
  static_assert(N >= 1 && N <= 31);

  Mask used = 0;
  std::uint64_t mirroredFree = std::uint64_t{span<N>(1, N)} << (62 - N);  // bits 63 - N .. 62

  void take(int v) {
    used |= bit(v);
    mirroredFree &= ~mirrored(v);
  }

  void release(int v) {
    used &= ~bit(v);
    mirroredFree |= mirrored(v);
  }

  // The values v (up to 31) whose partner sum - v is free. The shift is masked so that a sum
  // outside 0..63 stays defined; what it gives is then meaningless, for the caller to mask off.
  Mask partnersOf(int sum) const { return static_cast<Mask>(mirroredFree >> ((63 - sum) & 63)); }
};

}  // namespace taken_numbers
