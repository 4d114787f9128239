// What a screen reader meets on a menu screen, as the page's mirror is handed it: each note's
// text, and each button's kind and name, without the rects.
#pragma once

#include <string>
#include <vector>

#include "kit/reader_lines.h"
#include "platform/core/text.h"

inline std::vector<std::string> readerParts() {
  std::vector<std::string> parts;
  for (const std::string& line : platform::text::split(reader_lines::notes() + reader_lines::buttons(), '\n')) {
    const std::vector<std::string> fields = platform::text::split(line, '\t');
    if (fields.size() == 2) parts.push_back(fields[0] + ' ' + fields[1]);
    if (fields.size() == 6) parts.push_back(fields[0] + ' ' + fields[5]);
  }
  return parts;
}
