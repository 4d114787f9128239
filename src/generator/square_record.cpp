#include "generator/square_record.h"

#include <charconv>

namespace generator {

namespace {

// Board numbers are 1..25; two characters at most cover them without the general conversion,
// which takes about a sixth of the order-4 search otherwise.
char* writeNumber(char* out, char* limit, int n) {
  if (n >= 0 && n < 10) {
    *out++ = static_cast<char>('0' + n);
    return out;
  }
  if (n >= 10 && n < 100) {
    *out++ = static_cast<char>('0' + n / 10);
    *out++ = static_cast<char>('0' + n % 10);
    return out;
  }
  return std::to_chars(out, limit, n).ptr;
}

}  // namespace

void appendRecord(std::string& out, std::span<const int> numbers) {
  // 25 numbers of up to 11 characters each, plus separators, always fit.
  char buffer[25 * 12];
  char* end = buffer;
  for (int n : numbers) {
    if (end != buffer) *end++ = ',';
    end = writeNumber(end, buffer + sizeof buffer - 1, n);
  }
  *end++ = ';';
  out.append(buffer, end);
}

void appendRecord(std::string& out, std::initializer_list<int> numbers) {
  appendRecord(out, std::span<const int>(numbers.begin(), numbers.size()));
}

}  // namespace generator
