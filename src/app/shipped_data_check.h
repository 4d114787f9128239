// The packs and fonts no start of the game can do without, looked at before any window opens:
// without them the player would get a blank window and no word of why.
#pragma once

namespace platform {
class PackIndexes;
}

// True when the shipped data folder holds them all. Otherwise says what is missing or damaged,
// in the log always and in a message box where there is a display, and gives false. The pack
// indexes it reads stay in `indexes`, so that the loaders need not read them again.
bool checkShippedData(platform::PackIndexes& indexes);
