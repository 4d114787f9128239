/*
 * Chooses a text key from the hint's stage and, for a reason, from the step's rule, then fills in
 * line names and numbers. The number stage nests a whole reason sentence inside a second text.
 * Nothing is cached: texts come through the caller's textOf at each call.
 */
#include "board/hint_sentence.h"

#include <string_view>
#include <vector>

#include "platform/core/text.h"

namespace hint_sentence {
namespace {

// Keep in step with the keys used below: one missing here would go unnoticed by code that goes
// through keys().
constexpr const char* kKeys[] = {
    "hint_row",         "hint_column",          "hint_main_diagonal", "hint_anti_diagonal",   "hint_last_in_line",
    "hint_only_cell",   "hint_only_cell_alone", "hint_only_number",   "hint_only_number_alone", "hint_forced_pair",
    "hint_search",      "hint_number",          "hint_dead_end",      "hint_dead_end_clear",
};

// A sentence may open with a line's name: its first letter is written as a capital.
std::string opening(std::string sentence) {
  // Only a to z change; the first byte of a multi-byte UTF-8 letter lies outside that range and
  // stays intact.
  if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z') sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
  return sentence;
}

std::string filled(const TextOf& textOf, const char* key, const std::vector<std::string>& args) {
  return opening(platform::text::format(textOf(key), args));
}

// Why the step's line or cell is the one to look at.
std::string reason(const SolveStep& step, int order, const TextOf& textOf) {
  // A negative line means the step names none. It must not reach lineName(), where -1 would pass
  // as a row and read as number 0.
  const bool hasLine = step.line >= 0;
  const std::string line = hasLine ? lineName(step.line, order, textOf) : "";
  const std::string needs = std::to_string(step.lineNeeds);
  switch (step.rule) {
    case SolveRule::LastInLine: return filled(textOf, "hint_last_in_line", {line, needs});
    case SolveRule::OnlyCell:
      return hasLine ? filled(textOf, "hint_only_cell", {line, needs}) : filled(textOf, "hint_only_cell_alone", {});
    case SolveRule::OnlyNumber:
      return hasLine ? filled(textOf, "hint_only_number", {line, needs}) : filled(textOf, "hint_only_number_alone", {});
    case SolveRule::ForcedPair:
      return filled(textOf, "hint_forced_pair", {line, needs, lineName(step.crossLine, order, textOf)});
    case SolveRule::Search: break;
  }
  return filled(textOf, "hint_search", {});
}

}  // namespace

std::span<const char* const> keys() { return kKeys; }

std::string lineName(int line, int order, const TextOf& textOf) {
  if (line < order) return platform::text::format(textOf("hint_row"), {std::to_string(line + 1)});
  if (line < 2 * order) return platform::text::format(textOf("hint_column"), {std::to_string(line - order + 1)});
  return textOf(line == 2 * order ? "hint_main_diagonal" : "hint_anti_diagonal");
}

std::string of(const StepHint& hint, int order, bool canUndo, const TextOf& textOf) {
  switch (hint.stage) {
    case HintStage::None: return {};
    case HintStage::Look: return reason(hint.step, order, textOf);
    case HintStage::Number:
      return platform::text::format(textOf("hint_number"), {reason(hint.step, order, textOf), std::to_string(hint.step.number)});
    case HintStage::DeadEnd: break;
  }
  return textOf(canUndo ? "hint_dead_end" : "hint_dead_end_clear");
}

}  // namespace hint_sentence
