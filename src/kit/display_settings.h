// Puts the player's display choices (Game::mDisplay) into effect: the texts' language and font,
// reduced or full motion, and the text size. Screens built afterwards show them; the screen that
// changed one redraws its own texts.
#pragma once

namespace kit {

void applyDisplayChoices();

// While the player's look or motion follows the system, follows the system's changes of them
// as they happen (the desktop's settings portal); otherwise stops listening.
void followSystemChoices();

// Whether the motion is reduced now: the player's choice, or the system's wish where it follows
// the system.
bool motionReduced();

}  // namespace kit
