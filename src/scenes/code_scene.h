// The code screen "code": the code as typed over a key pad of the code's characters with Paste,
// erase and Open keys, a line under the code for why a text is no code, and a back button to the
// start screen.
#pragma once

namespace scenes {

void registerCodeScene();

}  // namespace scenes
