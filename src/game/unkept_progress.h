// Whether this run has failed to keep some of the player's progress on disk: a level file, the
// settings or the best times that could not be written (a read-only folder, a full disk, a link or
// a folder in a file's place), or a damaged file the game leaves as it is and so never writes.
// The game plays on from memory; the screens tell the player once (UnkeptProgressNotice).
#pragma once

// Called where such a write fails or is given up; the run remembers it until it ends.
void noteProgressNotKept();

bool progressNotKept();
