#include "platform/engine.h"
#include "scenes/scenes.h"

int main() {
  scenes::registerAllScenes();
  if (!platform::startEngine({})) return 1;
  int status = platform::runEngine();
  platform::stopEngine();
  return status;
}
