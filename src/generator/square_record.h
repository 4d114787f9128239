// Writes square records, the unit of every square list: numbers joined by "," and closed by ";".
#pragma once

#include <initializer_list>
#include <span>
#include <string>

namespace generator {

// Appends the record of `numbers`, at most 25 of them, given in board order.
void appendRecord(std::string& out, std::span<const int> numbers);
void appendRecord(std::string& out, std::initializer_list<int> numbers);

}  // namespace generator
