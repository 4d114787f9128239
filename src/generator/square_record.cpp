#include "generator/square_record.h"

#include <charconv>

namespace generator {

void appendRecord(std::string& out, std::initializer_list<int> numbers) {
  // 25 numbers of up to 11 characters each, plus separators, always fit.
  char buffer[25 * 12];
  char* end = buffer;
  for (int n : numbers) {
    if (end != buffer) *end++ = ',';
    end = std::to_chars(end, buffer + sizeof buffer - 1, n).ptr;
  }
  *end++ = ';';
  out.append(buffer, end);
}

}  // namespace generator
