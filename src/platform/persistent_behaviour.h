// The game's long-lived managers (texts, sound, adverts) are behaviours on objects that survive
// scene changes. Creating one replaces any copy placed in the loaded scenes, so exactly one lives.
#pragma once

#include <string>

#include "platform/scene.h"

namespace platform {

template <class T>
T& createPersistentBehaviour(const std::string& objectName) {
  for (T* placed : findAll<T>()) placed->object().destroy();
  SceneObject& holder = createObject(objectName);
  T& created = holder.add<T>();
  holder.keepAcrossScenes();
  return created;
}

}  // namespace platform
