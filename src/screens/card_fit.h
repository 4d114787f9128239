// Dialog cards sized from the window rather than from the landscape canvas alone: each card has
// one or more arrangements of its parts (in its own design units) for windows wider than tall and
// for taller ones, and takes the first arrangement that, scaled to fit the window, keeps its
// buttons at a finger's width and its smallest text readable; a larger window scales it up as
// the play layout scales its controls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene.h"

namespace card_fit {

inline constexpr float kMinTarget = 48;    // window pixels, the smallest side a button is seen at
inline constexpr float kFaceShare = 0.86f;  // of a button's box its picture covers (the rest: its shadow)
inline constexpr float kMinTextSize = 14;  // window pixels, the smallest font size
inline constexpr float kWindowMargin = 16;  // window pixels kept clear around a card

// Where one part of the card goes: `path` names it from the card down ("Tip_1/Text/Heading"), its
// rect is put at `at` of its parent, `position` away, `size` large, drawn at `scale`; a font
// size above 0 replaces its text's.
struct Place {
  std::string path;
  platform::Vec2 at{0.5f, 0.5f};
  platform::Vec2 position{};
  platform::Vec2 size{};
  float scale = 1;
  float fontSize = 0;
};

struct Arrangement {
  platform::Vec2 size;        // the card's, in design units
  std::vector<Place> places;  // the parts that move from one arrangement to another
  float smallestTarget = 0;   // the smallest button side, in design units (0: no buttons)
  float smallestText = 0;     // the smallest font size, in design units
  // Lays out what fixed places cannot (parts sized to their text), given the window pixels per
  // design unit the card takes; may be empty.
  std::function<void(float pixelsPerUnit)> arrange;
};

// The window pixels per design unit an arrangement takes in a window of `window` points: the play
// layout's scale for that shape, raised to keep the targets and the text at their minimum, but
// never so far that the card leaves the window.
float pixelsPerUnit(platform::Vec2 window, const Arrangement& a);
// Whether the arrangement at that scale keeps its targets and text at their minimum.
bool keepsMinimums(platform::Vec2 window, const Arrangement& a);
// The first of `candidates` that keeps its minimums in the window, else the last.
std::size_t choose(platform::Vec2 window, const std::vector<Arrangement>& candidates);

}  // namespace card_fit

// Lays its object (the card) out for the window whenever the window changes shape and when it is
// shown: the chosen arrangement's size and places, and the scale on the card that turns the
// canvas's reference units into the arrangement's pixels.
class CardFitter : public platform::Behaviour {
 public:
  std::vector<card_fit::Arrangement> wide;  // for windows wider than tall, in order of preference
  std::vector<card_fit::Arrangement> tall;  // for taller ones (the wide ones when empty)

  void onEnable() override;
  void update() override;
  // Lays the card out now.
  void fit();

 private:
  bool mFitted = false;
  std::uint64_t mFittedShape = 0;
};
