// The pixel size a UI text is drawn at under the player's text size (internal to src/platform).
#pragma once

#include "platform/ui.h"

namespace platform {

// `basePixels` is the text's own size in output pixels, its rect `boxWidth` x `boxHeight` output
// pixels (it wraps to the width when the text wraps). Under a text scale above 1 the largest size
// up to base x scale at which the text neither runs wider than its rect nor takes more lines than
// it takes at its own size, unless its rect is tall enough for them; the base size otherwise.
int fittedTextPixels(const UiText& text, int basePixels, float boxWidth, float boxHeight);

}  // namespace platform
