// Draw orders of the board's objects (larger in front): cells and indicators at the back, tiles
// above them, the keys' focus ring, the solution view and a held tile in front.
#pragma once

namespace draw_order {

inline constexpr int kCell = -5;
inline constexpr int kIndicator = -5;
inline constexpr int kIndicatorLabel = -4;
inline constexpr int kTile = -3;
inline constexpr int kTileLabel = -2;
inline constexpr int kSolution = -1;
inline constexpr int kSolutionLabel = 0;
// A held tile rises to the solution tiles' level.
inline constexpr int kHeldTile = -1;
inline constexpr int kHeldTileLabel = 0;
// The keys' focus ring lies around a tile's number, behind a held tile.
inline constexpr int kFocusRing = -2;
// The step hint's rings and ghost number lie over the tiles and badges, behind a held tile.
inline constexpr int kHintMark = -2;

}  // namespace draw_order
