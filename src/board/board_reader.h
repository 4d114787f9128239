// The play scene for a screen reader: every cell with its number or what its row and column
// still need, the free tiles, the commands, and a sentence for what each move did (placed,
// returned, moved, swapped, cleared; the lines it completed; the win) and where the keys' focus
// ring is, handed to the page
// (platform/reader_page.h) whenever the description changed. The sentences are also read aloud
// where the player turned that on (platform/voice.h).
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"
#include "rules/board_model.h"

class GameLogic;

class BoardReader : public platform::Behaviour {
 public:
  void attach(GameLogic& board) { mBoard = &board; }
  void update() override;
  // The last description handed to the page, and the last sentence said ("" before the first
  // move), for a test.
  const std::string& description() const { return mLast; }
  const std::string& sentence() const { return mSentence; }

 private:
  // The board as the last description saw it.
  struct Seen {
    std::vector<int> numbers;     // by cell, 0 for empty
    std::vector<bool> givens;     // by cell: another board when these differ
    std::vector<bool> complete;   // by line: full and at the magic sum
    bool solved = false;
  };

  Seen look(const BoardModel& model) const;
  // The sentence for what changed since the last look, said aloud while reading aloud is on.
  void followMoves(const BoardModel& model);
  std::string moveSentence(const BoardModel& model, const Seen& now) const;
  std::string cells(const BoardModel& model) const;
  std::string tiles(const BoardModel& model) const;

  GameLogic* mBoard = nullptr;
  Seen mSeen;
  std::string mSentence;
  int mSerial = 0;
  std::string mLast;
};
