// The settings screen "settings": the language, motion, text size, music, sound and dead-end
// warning rows on a card, a back button to the start screen.
#pragma once

namespace scenes {

void registerSettingsScene();

}  // namespace scenes
