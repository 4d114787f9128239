// The progress of a catalogue level: its board in the level file's CURRENT (rewritten after
// every move), its time and moves and its best figures in the stats file, and the win's marks
// (the level solved, the next one opened).
#pragma once

#include <string>

#include "session/progress_store.h"

class Game;
class Level;

class CatalogueProgress : public ProgressStore {
 public:
  // Level `number` of `order` in `game`'s catalogue; its record is looked up on every call, so
  // a catalogue read again meanwhile is honoured.
  CatalogueProgress(Game& game, int order, int number) : game_(game), order_(order), number_(number) {}

  KeptProgress load(const Puzzle& puzzle) override;
  void keep(const Puzzle& puzzle, const KeptProgress& progress) override;
  void forget(const Puzzle& puzzle) override;
  WinRecord recordWin(const Puzzle& puzzle, double seconds, int moves, const HelpUsed& help) override;

 private:
  Level* record() const;
  // The record's CURRENT becomes `current`; the file is written only when it changes.
  void keepBoardText(Level& level, const std::string& current) const;

  Game& game_;
  int order_;
  int number_;
};
