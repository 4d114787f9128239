// Writes square records, the unit of every square list: numbers joined by "," and closed by ";".
#pragma once

#include <initializer_list>
#include <string>

namespace generator {

// Appends the record of `numbers`, given in board order.
void appendRecord(std::string& out, std::initializer_list<int> numbers);

}  // namespace generator
