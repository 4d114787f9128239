// The sum ring round a board: which line each ring slot shows and the mark of a line sum.
#pragma once

#include "rules/board_model.h"

enum class SumMark { Smaller, Equal, Larger };

// The line of `board` shown at ring slot (i, j), i and j from 0 to n + 1: diagonals in the
// corners, columns above and below, rows to the left and right. An inner slot (no indicator)
// or one outside the ring gives -1.
int lineOfRingSlot(int i, int j, const BoardModel& board);

SumMark markOf(BoardModel::Sum sum, BoardModel::Sum magic);

// The sprite of a mark in the sheet "main".
const char* markSpriteName(SumMark mark);

