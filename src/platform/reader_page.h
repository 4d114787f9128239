// The page's document mirror of the screen, for a screen reader (the browser build): the game
// hands it a description whenever one changed; elsewhere nothing reads it yet.
#pragma once

#include <string>

namespace platform {

// One line a part, tab-separated: "board\tNAME", then "cell|tile|button|dimmed\tX\tY\tW\tH\tNAME" with
// the part's rect in window points (what a tap there takes), then "say\tSERIAL\tSENTENCE", the
// sentence a polite live region speaks (a new serial each time it should be spoken).
void describeForReader(const std::string& description);

}  // namespace platform
