/*
 * Collects typed digits and hands them over once no longer free number begins with them.
 */
#include "rules/typed_number.h"

#include <algorithm>

namespace {

// Another free number begins with `digits`.
bool startsLongerNumber(const std::string& digits, const std::vector<int>& freeNumbers) {
  return std::any_of(freeNumbers.begin(), freeNumbers.end(), [&digits](int number) {
    const std::string text = std::to_string(number);
    // Strictly longer, so the number typed in full does not keep itself waiting.
    return text.size() > digits.size() && text.compare(0, digits.size(), digits) == 0;
  });
}

}  // namespace

std::optional<std::string> TypedNumber::type(int digit, float now, const std::vector<int>& freeNumbers) {
  mDigits += static_cast<char>('0' + digit);
  mTypedAt = now;
  if (startsLongerNumber(mDigits, freeNumbers)) return std::nullopt;
  return settle();
}

std::string TypedNumber::settle() {
  std::string digits;
  // The swap also empties mDigits for the next number.
  digits.swap(mDigits);
  return digits;
}
