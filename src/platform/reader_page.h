// The page's document mirror of the screen, for a screen reader (the browser build): the game
// hands it a description whenever one changed; elsewhere nothing reads it yet.
#pragma once

#include <optional>
#include <string>

namespace platform {

// One line a part, tab-separated: "board\tNAME", then "cell|tile|button|dimmed\tX\tY\tW\tH\tNAME" with
// the part's rect in window points (what a tap there takes), "ring\tcell|tile\tINDEX" while the
// keys' focus ring shows (a cell's index, or the free tile's place among the tiles), "card\tTITLE"
// for a card shown, followed by "text\tTEXT" for each of its texts, "note\tTEXT" for a text read
// outside any card, then
// "say\tSERIAL\tSENTENCE", the sentence a polite live region speaks (a new serial each time it
// should be spoken).
void describeForReader(const std::string& description);
// Whether anything takes those descriptions: the browser's page does; a desktop run has no mirror,
// so its scenes build none.
bool readerListening();

// Where the reader's focus went on the board since the last call: a cell, or a free tile by its
// place among the tiles; nothing when it did not move (and always outside the browser build).
struct ReaderFocus {
  bool tile = false;
  int index = 0;
};
std::optional<ReaderFocus> takeReaderFocus();
// The page's report of it (web_page.cpp).
void setReaderFocus(ReaderFocus focus);

}  // namespace platform
