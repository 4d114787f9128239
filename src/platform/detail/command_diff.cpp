#include "command_diff.h"

#include <algorithm>

namespace platform {
namespace {

// The furthest x reached on each diagonal k = x - y, at index k + offset.
using Frontier = std::vector<long>;

bool stepsDown(const Frontier& v, long k, long d, long offset) {
  return k == -d || (k != d && v[k - 1 + offset] < v[k + 1 + offset]);
}

// Walks the edit path back from the end, marking the runs of common commands.
void markCommon(const std::vector<Frontier>& trace, long offset, long x, long y, CommandMatch& match) {
  for (long d = static_cast<long>(trace.size()) - 1; d >= 0; --d) {
    const Frontier& v = trace[d];
    const long k = x - y;
    const long prevK = d == 0 ? 0 : (stepsDown(v, k, d, offset) ? k + 1 : k - 1);
    const long prevX = d == 0 ? 0 : v[prevK + offset];
    const long prevY = prevX - prevK;
    while (x > prevX && y > prevY) {
      --x;
      --y;
      match.inA[x] = true;
      match.inB[y] = true;
    }
    x = prevX;
    y = prevY;
  }
}

}  // namespace

bool matchCommands(const DrawCommands& a, const DrawCommands& b, size_t maxEdits, CommandMatch& match) {
  const long n = static_cast<long>(a.size()), m = static_cast<long>(b.size());
  match.inA.assign(a.size(), false);
  match.inB.assign(b.size(), false);
  const long most = std::min(n + m, static_cast<long>(maxEdits));
  const long offset = most + 1;
  Frontier v(static_cast<size_t>(2 * most + 3), 0);
  std::vector<Frontier> trace;  // the frontier as each number of edits began
  for (long d = 0; d <= most; ++d) {
    trace.push_back(v);
    for (long k = -d; k <= d; k += 2) {
      long x = stepsDown(v, k, d, offset) ? v[k + 1 + offset] : v[k - 1 + offset] + 1;
      long y = x - k;
      while (x < n && y < m && a[x] == b[y]) {
        ++x;
        ++y;
      }
      v[k + offset] = x;
      if (x >= n && y >= m) {
        markCommon(trace, offset, n, m, match);
        return true;
      }
    }
  }
  return false;
}

}  // namespace platform
