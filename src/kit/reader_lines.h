// The lines of the reader's description (platform/reader_page.h) that every screen shares: each
// button the player can press, named from the language tables ("reader_" and the button's name)
// or by its caption; and ScreenReader, which describes a menu screen.
#pragma once

#include <string>

#include "platform/core/geometry.h"
#include "platform/scene.h"

namespace reader_lines {

// "KIND\tX\tY\tW\tH\tNAME\n" for a part at `rect` (window points).
std::string part(const char* kind, platform::Rect rect, const std::string& name);
// One line for every active button that a press works ("dimmed" for one that takes no press now).
std::string buttons();
// Hands `lines` to the page when they differ from `last`, which then holds them.
void handOver(std::string lines, std::string& last);

}  // namespace reader_lines

// On a menu screen's object: its buttons, described whenever they change.
class ScreenReader : public platform::Behaviour {
 public:
  void update() override;

 private:
  std::string mLast;
};
