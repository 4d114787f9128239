// The digits typed for a free number. A number is complete as soon as no other free number
// starts with its digits; until then it waits for the next digit, which counts when it comes
// within kDigitWindow seconds of the one before. With 1 and 12 free, "1" waits: "1" "2" is 12,
// while "1" and a pause (or Enter) is 1.
#pragma once

#include <optional>
#include <string>
#include <vector>

class TypedNumber {
 public:
  static constexpr float kDigitWindow = 1;

  // Adds `digit` typed at game time `now`, with `freeNumbers` free. Returns the digits once they
  // are complete (free or not); nothing while they wait.
  std::optional<std::string> type(int digit, float now, const std::vector<int>& freeNumbers);
  // The digits that wait, taken (Enter, another key, the pause); empty when none wait.
  std::string settle();
  void cancel() { mDigits.clear(); }
  bool waiting() const { return !mDigits.empty(); }
  // Digits wait and the next one would come too late.
  bool expired(float now) const { return waiting() && now - mTypedAt >= kDigitWindow; }

 private:
  std::string mDigits;
  float mTypedAt = 0;
};
