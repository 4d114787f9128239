// Line breaking for drawn text. SDL_ttf only breaks at spaces, so Chinese would never wrap:
// this breaks between words of Latin text and between any two CJK characters, keeping closing
// punctuation on the line before and opening punctuation with what follows. A paragraph's last
// line never holds a single character alone: it takes the last piece of the line before.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Width in pixels of a piece of text in the font being laid out.
using TextMeasure = std::function<int(std::string_view)>;

// The lines of `text`: its own '\n' breaks, and more where a line would grow wider than
// `maxWidth` (no wrapping when maxWidth <= 0). A word wider than a line is broken between letters.
std::vector<std::string> wrapText(std::string_view text, int maxWidth, const TextMeasure& measure);

}  // namespace platform
