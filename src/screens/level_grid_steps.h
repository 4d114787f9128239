// Where the arrow keys take the level list's selection: over the levels that can be chosen,
// left and right through the list, up and down a row of its grid.
#pragma once

#include <optional>
#include <vector>

enum class GridStep { Left, Right, Up, Down };

// The level (numbered from 1) the selection reaches from level `from` in a grid of `columns`,
// where open[n - 1] tells whether level n can be chosen. Left and right go to the nearest open
// level that way. Up and down go to the nearest row that way holding an open level, and there to
// the open level nearest to the column of `from` (the left one of two as near). Nothing when no
// open level lies that way: the selection stays at the end it reached.
std::optional<int> steppedSelection(const std::vector<bool>& open, int columns, int from, GridStep step);
