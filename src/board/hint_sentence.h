// The step hint's sentence, built from the texts of a language table: why to look at the marked
// line or cell (by the rule the step uses), the number once it is shown, or that the board is at
// a dead end. Lines are named as a player names them ("row 2", "the diagonal from top left").
// Every front end that says the hint (the play scene's strip, a screen reader) builds it here.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "session/step_hint.h"

namespace hint_sentence {

// The text of a language table's key.
using TextOf = std::function<std::string(const std::string& key)>;

// Every key the sentences are built from; each language table holds them all.
std::span<const char* const> keys();

// The name of line `line` (numbered as BoardModel numbers them) of a board of `order`.
std::string lineName(int line, int order, const TextOf& textOf);

// The sentence for `hint` on a board of `order`; empty when no hint shows. At a dead end it
// offers the undo back when `canUndo`, else a fresh start.
std::string of(const StepHint& hint, int order, bool canUndo, const TextOf& textOf);

}  // namespace hint_sentence
