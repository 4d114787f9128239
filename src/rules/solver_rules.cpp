#include "rules/solver_rules.h"

namespace solver {
namespace {

// The line through cell k whose own reach rules out the most free numbers; -1 when none rules
// out any.
int mostTellingLine(const SolveState& state, const Candidates& candidates, int k) {
  const LineTable& t = state.lines();
  int best = -1;
  int most = 0;
  for (int i = 0; i < t.lineCountOf[k]; ++i) {
    const int line = t.linesOf[k][i];
    const int ruledOut = bitCount(state.freeNumbers() & ~candidates.line[line]);
    if (ruledOut > most) {
      most = ruledOut;
      best = line;
    }
  }
  return best;
}

SolveStep cellStep(SolveRule rule, const SolveState& state, const Candidates& candidates, int k, int v) {
  const int line = mostTellingLine(state, candidates, k);
  return {rule, k, v, line, -1, line < 0 ? 0 : state.need(line)};
}

// The empty cells of a line, lowest first.
Mask emptyCellsOf(const SolveState& state, int line) { return state.lines().cellMask[line] & state.emptyCells(); }

// The line other than `line` through cell k that no longer reaches its sum, or -1.
int brokenCrossingLine(const SolveState& state, int line, int k) {
  const LineTable& t = state.lines();
  for (int i = 0; i < t.lineCountOf[k]; ++i) {
    const int cross = t.linesOf[k][i];
    if (cross != line && !state.lineReachable(cross)) return cross;
  }
  return -1;
}

// With x on cell a and y on cell b, the crossing line through a or b that can no longer reach
// its sum: the cell it runs through and the line, or nothing when the order stands.
struct Refutation {
  int cell;
  int line;
};
std::optional<Refutation> refute(SolveState& state, int line, int a, int x, int b, int y) {
  state.place(a, x);
  state.place(b, y);
  std::optional<Refutation> found;
  if (const int cross = brokenCrossingLine(state, line, a); cross >= 0) {
    found = Refutation{a, cross};
  } else if (const int crossB = brokenCrossingLine(state, line, b); crossB >= 0) {
    found = Refutation{b, crossB};
  }
  state.lift(b);
  state.lift(a);
  return found;
}

// The one pair of line `line` (two empty cells, one pair of free numbers at its sum) when a
// crossing line rules out one of its orders.
std::optional<SolveStep> forcedPairOn(SolveState& state, int line) {
  const int need = state.need(line);
  if (state.subsets().count(2, need) != 1) return std::nullopt;
  int x = 0;
  for (Mask m = state.freeNumbers(); m != 0 && x == 0; m &= m - 1) {
    const int v = lowestBit(m);
    if (need - v > v && need - v <= kMaxCells && (state.freeNumbers() & bit(need - v))) x = v;
  }
  const int y = need - x;
  const Mask cells = emptyCellsOf(state, line);
  const int a = lowestBit(cells);
  const int b = lowestBit(cells & (cells - 1));
  const std::optional<Refutation> first = refute(state, line, a, x, b, y);
  const std::optional<Refutation> second = refute(state, line, a, y, b, x);
  if (first.has_value() == second.has_value()) return std::nullopt;
  // The order that stands puts on the refuting line's cell the number the other order did not.
  const Refutation r = first ? *first : *second;
  const int number = (r.cell == a) == first.has_value() ? y : x;
  return SolveStep{SolveRule::ForcedPair, r.cell, number, line, r.line, need};
}

}  // namespace

std::optional<SolveStep> lastInLine(const SolveState& state) {
  const LineTable& t = state.lines();
  for (int line = 0; line < t.lineCount; ++line) {
    if (state.emptyIn(line) != 1) continue;
    const int k = lowestBit(emptyCellsOf(state, line));
    return SolveStep{SolveRule::LastInLine, k, state.need(line), line, -1, state.need(line)};
  }
  return std::nullopt;
}

std::optional<SolveStep> onlyCell(const SolveState& state, const Candidates& candidates) {
  for (Mask m = state.freeNumbers(); m != 0; m &= m - 1) {
    const int v = lowestBit(m);
    const Mask cells = cellsFitting(state, candidates, v);
    if (bitCount(cells) == 1) return cellStep(SolveRule::OnlyCell, state, candidates, lowestBit(cells), v);
  }
  return std::nullopt;
}

std::optional<SolveStep> onlyNumber(const SolveState& state, const Candidates& candidates) {
  for (Mask m = state.emptyCells(); m != 0; m &= m - 1) {
    const int k = lowestBit(m);
    if (bitCount(candidates.cell[k]) == 1) {
      return cellStep(SolveRule::OnlyNumber, state, candidates, k, lowestBit(candidates.cell[k]));
    }
  }
  return std::nullopt;
}

std::optional<SolveStep> forcedPair(SolveState& state) {
  const LineTable& t = state.lines();
  for (int line = 0; line < t.lineCount; ++line) {
    if (state.emptyIn(line) != 2) continue;
    if (std::optional<SolveStep> step = forcedPairOn(state, line)) return step;
  }
  return std::nullopt;
}

SolveStep searchStep(const SolveState& state, const Candidates& candidates, const Completion& completion) {
  int cell = -1;
  for (Mask m = state.emptyCells(); m != 0; m &= m - 1) {
    const int k = lowestBit(m);
    if (cell < 0 || bitCount(candidates.cell[k]) < bitCount(candidates.cell[cell])) cell = k;
  }
  return SolveStep{SolveRule::Search, cell, completion[cell], -1, -1, 0};
}

SolveStep easiestStep(SolveState& state, const Completion& completion) {
  if (std::optional<SolveStep> step = lastInLine(state)) return *step;
  const Candidates candidates = candidatesOf(state);
  if (std::optional<SolveStep> step = onlyCell(state, candidates)) return *step;
  if (std::optional<SolveStep> step = onlyNumber(state, candidates)) return *step;
  if (std::optional<SolveStep> step = forcedPair(state)) return *step;
  return searchStep(state, candidates, completion);
}

}  // namespace solver
