// The engine's side of the scene objects: who owns the roots, the held-back awake/onEnable calls
// of a running scene builder, end-of-frame deletion and the scene switch. Not for game code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace platform {

class Scene {
 public:
  using Owned = std::vector<std::unique_ptr<SceneObject>>;

  // Roots of the current scene, and the roots kept across scene changes.
  static Owned& roots();
  static Owned& kept();
  static std::uint64_t nextSerial();

  static SceneObject& create(std::string name, SceneObject* parent);
  // Moves an object out of whatever owns it (a parent, the scene or the kept roots).
  static std::unique_ptr<SceneObject> detach(SceneObject& o);
  static Owned& ownerOf(const SceneObject& o);

  // Brings a component in line with its object's state: awake, onEnable/onDisable (held back
  // while a builder runs).
  static void componentAttached(Component& c);
  static void syncBehaviour(Behaviour& b);
  // The object's active-in-hierarchy state went from `wasActive` to whatever it is now.
  static void activationChanged(SceneObject& o, bool wasActive);

  // An object was marked destroyed: the end of this frame looks for what to delete (a frame
  // without one does not walk the scene).
  static void objectDestroyed();
  // End of frame: deletes what was destroyed, then makes a requested switch (true when either
  // changed anything).
  static bool deleteDestroyed();
  static bool switchPendingScene();
  static void requestScene(const std::string& name);
  static bool hasPendingScene();

  // Every object, kept ones included, with onDisable/onDestroy (engine shutdown).
  static void clearAll();

 private:
  static void propagate(SceneObject& o, bool nowActive);
  static void retire(SceneObject& o);
  static void deleteAll(Owned& list);
  static void beginBuild();
  static void endBuild();
};

// The scene objects of the running engine (a member of its state) and where its scene switch
// stands; the registered scenes are kept for the context (they outlast a stop of the engine).
struct SceneState {
  Scene::Owned roots;
  Scene::Owned kept;
  std::string current;
  std::string pending;
  bool hasPending = false;
  bool anyDestroyed = false;  // an object was marked destroyed since the last deletion
  bool building = false;
  std::vector<Behaviour*> heldBack;
  std::uint64_t serial = 0;
};

}  // namespace platform
