#include "scenes/scenes.h"

namespace scenes {

void registerAllScenes() {}

}  // namespace scenes
