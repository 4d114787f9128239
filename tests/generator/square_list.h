// Reads square lists back into numbers and checks the magic property.
#pragma once

#include <string>
#include <vector>

#include "platform/core/text.h"

namespace square_list {

using Square = std::vector<int>;

// The records of a list; a record's text is kept beside its numbers.
inline std::vector<std::string> records(const std::string& list) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t end; (end = list.find(';', start)) != std::string::npos; start = end + 1) {
    out.push_back(list.substr(start, end + 1 - start));
  }
  return out;
}

inline Square numbers(const std::string& record) {
  Square out;
  std::string body = record.substr(0, record.size() - 1);
  for (const std::string& piece : platform::text::split(body, ',')) {
    out.push_back(platform::text::parseInt(piece).value_or(-1));
  }
  return out;
}

inline Square squareFromText(const std::string& spaced) {
  Square out;
  for (const std::string& piece : platform::text::split(spaced, ' ')) {
    out.push_back(platform::text::parseInt(piece).value_or(-1));
  }
  return out;
}

// Every number 1..n*n once, and all rows, columns and both diagonals at the magic sum.
inline bool isMagic(const Square& cells, int n) {
  if (static_cast<int>(cells.size()) != n * n) return false;
  std::vector<bool> seen(n * n + 1, false);
  for (int v : cells) {
    if (v < 1 || v > n * n || seen[v]) return false;
    seen[v] = true;
  }
  const int magic = n * (n * n + 1) / 2;
  int diagonal = 0, anti = 0;
  for (int i = 0; i < n; ++i) {
    int row = 0, column = 0;
    for (int j = 0; j < n; ++j) {
      row += cells[i * n + j];
      column += cells[j * n + i];
    }
    if (row != magic || column != magic) return false;
    diagonal += cells[i * n + i];
    anti += cells[i * n + n - 1 - i];
  }
  return diagonal == magic && anti == magic;
}

}  // namespace square_list
