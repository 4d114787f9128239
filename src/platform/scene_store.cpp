/*
 * Holds the scenes' lists and registered builders, and decides when behaviours get their lifecycle
 * calls. Attaching, enabling and activating all end in syncBehaviour, which compares the wanted
 * state with the last one sent; during a build it queues the behaviour, and endBuild works through
 * the queue. Deletion takes objects out of their lists first, then makes their last calls, and
 * frees them last. A scene switch deletes the old roots, clears marked objects, then runs the new
 * builder between beginBuild and endBuild.
 */
#include "scene_store.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/run_objects.h"
#include "platform/engine.h"

#include "engine_state.h"
#include "pointer_routing.h"

namespace platform {
namespace {

SceneState& state() { return engineState().scenes; }

// The scenes registered so far: the game registers them before the engine starts, and they serve
// every start of it within the context.
struct SceneBuilders {
  std::map<std::string, SceneBuilder> byName;
};

// Created on first use, so scenes can be registered before an engine exists.
SceneBuilders& builders() {
  if (SceneBuilders* kept = findContextObject<SceneBuilders>()) return *kept;
  return keepForContext(std::make_unique<SceneBuilders>());
}

// Depth first: every object marked destroyed whose ancestors are not.
void findDestroyed(SceneObject& o, std::vector<SceneObject*>& out) {
  // The walk stops here because the children leave with their owner; listing them too would detach
  // them separately from their parent.
  if (o.destroyed()) {
    out.push_back(&o);
    return;
  }
  for (size_t i = 0; i < o.childCount(); ++i) findDestroyed(*o.child(i), out);
}

}  // namespace

Scene::Owned& Scene::roots() { return state().roots; }
Scene::Owned& Scene::kept() { return state().kept; }
std::uint64_t Scene::nextSerial() { return ++state().serial; }

SceneObject& Scene::create(std::string name, SceneObject* parent) {
  auto owned = std::make_unique<SceneObject>(std::move(name));
  SceneObject& ref = *owned;
  if (parent) {
    ref.parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    state().roots.push_back(std::move(owned));
  }
  requestFrame();
  return ref;
}

// Must be asked before parent_ or kept_ changes, as both decide the answer.
Scene::Owned& Scene::ownerOf(const SceneObject& o) {
  if (o.parent_) return o.parent_->children_;
  return o.kept_ ? state().kept : state().roots;
}

std::unique_ptr<SceneObject> Scene::detach(SceneObject& o) {
  Owned& owner = ownerOf(o);
  auto it = std::find_if(owner.begin(), owner.end(), [&](auto& p) { return p.get() == &o; });
  if (it == owner.end()) {
    // A kept object may have been filed as a scene root before it was marked.
    Owned& other = &owner == &state().kept ? state().roots : state().kept;
    it = std::find_if(other.begin(), other.end(), [&](auto& p) { return p.get() == &o; });
    if (it == other.end()) return nullptr;
    auto owned = std::move(*it);
    other.erase(it);
    return owned;
  }
  auto owned = std::move(*it);
  owner.erase(it);
  return owned;
}

void Scene::componentAttached(Component& c) {
  if (auto* b = componentAs<Behaviour>(&c)) {
    // Set before the sync, because awake may already run inside it.
    b->bornFrame = frameCount();
    requestFrame();
    syncBehaviour(*b);
  } else if (c.isActiveAndEnabled()) {
    c.enabledChanged();
  }
}

// Safe to repeat: when nothing has changed since the last call, no hook runs. An inactive object's
// behaviour is not awoken until a later sync finds the object active.
void Scene::syncBehaviour(Behaviour& b) {
  SceneState& s = state();
  if (s.building) {
    s.heldBack.push_back(&b);
    return;
  }
  bool objectActive = b.object().activeInHierarchy();
  if (objectActive && !b.awoken) {
    b.awoken = true;
    b.awake();
  }
  // Worked out after awake, which may have disabled the behaviour; then onEnable is not sent.
  bool want = b.awoken && b.isActiveAndEnabled();
  if (want == b.enableSent) return;
  // Recorded before the hook runs, so an onEnable that disables its own behaviour gets the
  // matching onDisable from the nested call.
  b.enableSent = want;
  if (want) b.onEnable();
  else b.onDisable();
}

void Scene::propagate(SceneObject& o, bool nowActive) {
  // Loops by index because a hook may add components or children, and growing the vector would
  // invalidate iterators.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (auto* b = componentAs<Behaviour>(&c); b && !nowActive) b->stopAllRoutines();
    if (c.enabled()) c.enabledChanged();
  }
  for (size_t i = 0; i < o.children_.size(); ++i) {
    SceneObject& ch = *o.children_[i];
    // A child switched off by its own flag was inactive before and stays so, and with it
    // everything below.
    if (ch.active_) propagate(ch, nowActive);
  }
}

void Scene::activationChanged(SceneObject& o, bool wasActive) {
  bool now = o.activeInHierarchy();
  if (now == wasActive) return;
  requestFrame();
  propagate(o, now);
}

// Last calls before deletion, for the object and everything below it.
void Scene::retire(SceneObject& o) {
  forgetPressedObject(o);
  for (size_t i = 0; i < o.components_.size(); ++i) {
    auto* b = componentAs<Behaviour>(o.components_[i].get());
    if (!b) continue;
    b->stopAllRoutines();
    // onDisable goes only to a behaviour whose last call was onEnable, and onDestroy only to one
    // that was awoken. An object that was never active gets neither.
    if (b->enableSent) {
      b->enableSent = false;
      b->onDisable();
    }
    if (b->awoken) b->onDestroy();
  }
  for (size_t i = 0; i < o.children_.size(); ++i) retire(*o.children_[i]);
}

void Scene::objectDestroyed() {
  // With no current engine there is no state to flag, and the call does nothing.
  if (EngineState* engine = currentEngine()) engine->scenes.anyDestroyed = true;
}

bool Scene::deleteDestroyed() {
  // The flag spares the tree walk in frames where nothing was destroyed. It is cleared first, so a
  // destroy() made by a hook below sets it again, and marks left after the last round are found by
  // the next call.
  if (!std::exchange(state().anyDestroyed, false)) return false;
  bool any = false;
  // onDestroy may destroy more objects: repeat until nothing is left marked.
  for (int round = 0; round < 16; ++round) {
    std::vector<SceneObject*> doomed;
    for (auto* list : {&state().roots, &state().kept}) {
      for (auto& o : *list) findDestroyed(*o, doomed);
    }
    if (doomed.empty()) break;
    any = true;
    // All doomed objects leave the tree before any hook runs, so hooks can change the lists. They
    // are freed only after the last hook, so one doomed object can still reach another.
    std::vector<std::unique_ptr<SceneObject>> owned;
    for (SceneObject* o : doomed) {
      if (auto p = detach(*o)) owned.push_back(std::move(p));
    }
    for (auto& o : owned) retire(*o);
    owned.clear();
  }
  return any;
}

void Scene::deleteAll(Owned& list) {
  // Emptying the list first means a root created by a hook lands in the live list, not in the one
  // being walked.
  Owned owned = std::move(list);
  list.clear();
  for (auto& o : owned) retire(*o);
  owned.clear();
}

void Scene::requestScene(const std::string& name) {
  state().pending = name;
  state().hasPending = true;
  requestFrame();
}

bool Scene::hasPendingScene() { return state().hasPending; }

bool Scene::switchPendingScene() {
  SceneState& s = state();
  if (!s.hasPending) return false;
  // Cleared before the builder runs, so a loadScene made by the builder stays pending for the next
  // switch.
  s.hasPending = false;
  auto it = builders().byName.find(s.pending);
  // Checked before anything is deleted: an unknown name leaves the current scene as it was.
  if (it == builders().byName.end()) {
    log("no scene is registered under the name \"" + s.pending + "\"");
    return false;
  }
  deleteAll(s.roots);
  // Kept objects already marked, and those marked by the old scene's last hooks, go before the new
  // scene is built.
  deleteDestroyed();
  s.current = s.pending;
  SceneBuilder builder = it->second;  // the builder may register scenes itself
  beginBuild();
  builder();
  endBuild();
  log("scene " + s.current);  // tests/e2e wait for this line before driving the new scene
  return true;
}

void Scene::beginBuild() { state().building = true; }

void Scene::endBuild() {
  SceneState& s = state();
  // Must be off before the queue is worked through, or syncBehaviour would only queue each
  // behaviour again.
  s.building = false;
  std::vector<Behaviour*> queue = std::move(s.heldBack);
  s.heldBack.clear();
  // A behaviour may be queued twice. One added and then disabled by the builder gets awake from
  // its first entry, no onEnable, and nothing from the second.
  for (Behaviour* b : queue) syncBehaviour(*b);
}

void Scene::clearAll() {
  SceneState& s = state();
  s.hasPending = false;
  // Scene objects go before the kept ones, so their last hooks can still use the long-lived
  // managers.
  deleteAll(s.roots);
  deleteAll(s.kept);
  s.current.clear();
  s.heldBack.clear();
  s.building = false;
}

// --- the public scene functions of scene.h

SceneObject& createObject(std::string name, SceneObject* parent) { return Scene::create(std::move(name), parent); }

namespace {
SceneObject* findIn(SceneObject& o, const std::string& name) {
  // Only the root needs this check; findDescendant passes over marked objects further down.
  if (o.destroyed()) return nullptr;
  if (o.name() == name) return &o;
  return o.findDescendant(name);
}
}  // namespace

SceneObject* findObject(const std::string& name) {
  for (auto* list : {&state().roots, &state().kept}) {
    for (size_t i = 0; i < list->size(); ++i) {
      if (SceneObject* found = findIn(*(*list)[i], name)) return found;
    }
  }
  return nullptr;
}

// Roots marked for deletion are included until they are deleted, so callers check destroyed()
// themselves, as findAll does.
std::vector<SceneObject*> rootObjects() {
  std::vector<SceneObject*> out;
  for (auto& o : state().roots) out.push_back(o.get());
  for (auto& o : state().kept) out.push_back(o.get());
  return out;
}

// Registering a name again replaces its builder.
void registerScene(const std::string& name, SceneBuilder builder) { builders().byName[name] = std::move(builder); }


void loadScene(const std::string& name) { Scene::requestScene(name); }

const std::string& currentSceneName() { return state().current; }

}  // namespace platform
