// How many levels an order has. The level editor can save a list shorter than the shipped one; it
// then writes the list's length into "level_count.txt" of the order's folder (one decimal number),
// so that the game reads level 1 to that number, and never seeds a level file after it again.
// Without the file an order has every level up to its bound (levelBound).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/files.h"

inline constexpr std::string_view kLevelCountFileName = "level_count.txt";
inline constexpr std::size_t kMaxLevelCountBytes = 64;  // a number and a line end take a few bytes

// "<persistent folder>/ms<order>/level_count.txt"; empty for an order other than 3, 4 or 5.
std::string levelCountPath(int order);

// The number in the order's file, when it is one from 1 to the order's bound; else (no file, or
// a file that holds no such number, which is logged) the bound.
int levelCount(int order);

// Writes `count` as the order's number of levels; the folder is synced by the caller.
platform::WriteResult saveLevelCount(int order, int count);
