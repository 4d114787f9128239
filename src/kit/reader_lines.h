// The lines of the reader's description (platform/reader_page.h) that every screen shares: each
// button the player can press, named by its ReaderName, from the language tables ("reader_" and
// the button's name) or by its caption; each card shown with its texts; and ScreenReader, which
// describes a menu screen.
#pragma once

#include <string>
#include <utility>

#include "platform/core/geometry.h"
#include "platform/scene.h"

namespace reader_lines {

// "KIND\tX\tY\tW\tH\tNAME\n" for a part at `rect` (window points).
std::string part(const char* kind, platform::Rect rect, const std::string& name);
// One line for every active button that a press works ("dimmed" for one that takes no press now).
std::string buttons();
// For every card shown (ReaderCard): "card\tTITLE\n", then "text\tTEXT\n" for each of its other
// texts that shows, depth first; the captions of its buttons are the buttons' own.
std::string cards();
// "note\tTEXT\n" for every ReaderNote whose text shows.
std::string notes();
// Names `button` for the reader as one of a choice: its own name, ", chosen" after it when it is.
void nameChoice(platform::SceneObject& button, bool chosen);
// Hands `lines` to the page when they differ from `last`, which then holds them.
void handOver(std::string lines, std::string& last);

}  // namespace reader_lines

// On a button's object: what the reader calls it where its caption says too little (a level's
// number without its state).
class ReaderName final : public platform::Component {
 public:
  explicit ReaderName(std::string name) : name(std::move(name)) {}
  std::string name;
};

// On a text's object outside any card: the reader reads what it shows, after the name the
// language tables hold under `nameKey` where the text alone says too little (a streak's figure).
class ReaderNote final : public platform::Component {
 public:
  explicit ReaderNote(std::string nameKey = {}) : nameKey(std::move(nameKey)) {}
  std::string nameKey;
};

// On a card's object: while it shows, the reader meets it as a dialog named by its "Title" text.
class ReaderCard final : public platform::Component {};

// On a menu screen's object: its notes and buttons, described whenever they change.
class ScreenReader : public platform::Behaviour {
 public:
  void update() override;

 private:
  std::string mLast;
};
