// Why a text is no board code, in one sentence in the player's language.
#pragma once

#include <string>

#include "rules/board_code.h"

std::string boardCodeSentence(BoardCodeFault fault);
