// A board code that came with the browser page's address (#b=CODE), at the start or on a change
// of the address while the game runs: its board opens; a text that is no code says why in the
// player's language over the start screen.
#pragma once

#include <string_view>

void openAddressCode(std::string_view code);
