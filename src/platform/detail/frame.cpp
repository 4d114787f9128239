/*
 * Advances the game by one frame without drawing. beginFrame sets the clock first; runFrameLogic
 * then feeds queued input to the pointer routing, runs behaviours and contacts, and only
 * afterwards deletes destroyed objects and switches scenes. The remaining functions tell an idle
 * loop whether, and by when, another frame is needed.
 */
#include "frame.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/core/clock.h"
#include "platform/engine.h"
#include "platform/ui.h"

#include "contacts.h"
#include "engine_state.h"
#include "input_queue.h"
#include "pointer_routing.h"
#include "scene_store.h"

namespace platform {
namespace {

// Behaviours of active objects, in hierarchy order, as they stand when the pass begins.
void collectBehaviours(SceneObject& o, std::vector<Behaviour*>& out) {
  if (o.destroyed() || !o.activeSelf()) return;
  for (auto& c : o.components()) {
    if (auto* b = componentAs<Behaviour>(c.get())) out.push_back(b);
  }
  for (size_t i = 0; i < o.childCount(); ++i) collectBehaviours(*o.child(i), out);
}

std::vector<Behaviour*> activeBehaviours() {
  std::vector<Behaviour*> out;
  for (SceneObject* root : rootObjects()) collectBehaviours(*root, out);
  return out;
}

bool runnable(const Behaviour& b) { return !b.object().destroyed() && b.isActiveAndEnabled(); }

void updateBehaviours() {
  // One list serves all three passes, so a behaviour added meanwhile waits for a later frame.
  // Since game code may destroy or disable others on the way, each pass checks again before
  // calling.
  std::vector<Behaviour*> list = activeBehaviours();
  std::uint64_t frame = frameCount();
  for (Behaviour* b : list) {
    if (!b->started && b->bornFrame < frame && runnable(*b)) {
      b->started = true;
      b->start();
    }
  }
  for (Behaviour* b : list) {
    if (b->started && runnable(*b)) b->update();
  }
  float now = gameTime();
  // Routines need only an active object: unlike update(), they don't ask for isActiveAndEnabled().
  for (Behaviour* b : list) {
    if (b->hasRoutines() && !b->object().destroyed() && b->object().activeInHierarchy()) b->resumeRoutines(now, frame);
  }
}

}  // namespace

void requestFrame() {
  if (EngineState* engine = currentEngine()) engine->frameRequested = true;
}

bool takeFrameRequest() { return std::exchange(engineState().frameRequested, false); }

void beginFrame(float game, double real) { setFrameTimes(game, real, frameCount() + 1); }

void runFrameLogic() {
  beginInputFrame();
  for (const InputEvent& e : takeQueuedInput()) {
    recordInput(e);
    routePointer(e);
  }
  updateBehaviours();
  runContactPass();
  Scene::deleteDestroyed();
  Scene::switchPendingScene();
}

bool anyAnimationPlaying() {
  for (Animator* a : findAll<Animator>()) {
    if (a->playing()) return true;
  }
  return false;
}

// Routines on inactive objects are left out, as updateBehaviours would not resume them.
float earliestRoutineWake() {
  float earliest = std::numeric_limits<float>::infinity();
  for (Behaviour* b : activeBehaviours()) {
    if (b->hasRoutines()) earliest = std::min(earliest, b->earliestWake());
  }
  return earliest;
}

}  // namespace platform
