// How far a press may move and still be a tap: ten CSS pixels, turned into window pixels by the
// screen's density.
#pragma once

namespace platform {

// CSS pixels a tap may move.
inline constexpr float kTapSlopCssPixels = 10;

// Window pixels per CSS pixel on a screen of `dotsPerInch` render output pixels per inch, shown at
// `pixelRatio` output pixels per window pixel: the window pixels per inch over 96, kept between 1
// (a screen of 96 or fewer, or one that tells no size) and 8 (a size no screen has, told wrongly).
float windowPixelsPerCssPixel(float dotsPerInch, float pixelRatio);

}  // namespace platform
