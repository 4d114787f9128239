// A start that finds the player's folder held by a running game: it calls that game to bring its
// window forward, and where the window cannot come forward it says so in a message box (where
// there is a display to show one on). Either way it writes nothing and ends with its own status.
#pragma once

#include <string>

// The exit status of a start that another game on the same folder turned away (README).
inline constexpr int kAlreadyRunningStatus = 3;

// Does the above for the game that holds `folder`; returns kAlreadyRunningStatus.
int endSecondStart(const std::string& folder);
