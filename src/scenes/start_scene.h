// The start screen "start": title, the three order buttons, music and sound, exit.
#pragma once

namespace scenes {

void registerStartScene();

}  // namespace scenes
