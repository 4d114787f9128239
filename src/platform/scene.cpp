/*
 * Implements the object tree: activation, parenting, local and world transforms, lookup by name
 * and marking for deletion. An object sits in one owning list, its parent's children or one of two
 * root lists, and Scene picks that list from the parent and the kept mark. Changes to activation
 * or parent compare the active state before and after, and Scene calls the hooks when it differs.
 * Destroying only sets marks; Scene deletes later.
 */
#include "platform/scene.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/engine.h"

#include "scene_store.h"

namespace platform {

// --- Component and Behaviour

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  bool was = isActiveAndEnabled();
  enabled_ = on;
  // Under an inactive object both answers are false, so flipping the flag calls no hook.
  if (was != isActiveAndEnabled()) enabledChanged();
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Behaviour::enabledChanged() { Scene::syncBehaviour(*this); }

// --- SceneObject

SceneObject::SceneObject(std::string name) : name_(std::move(name)), serial_(Scene::nextSerial()) {}

SceneObject::~SceneObject() {
  // Components go first: their destructors may still look at the children.
  components_.clear();
  children_.clear();
}

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (!o->active_) return false;
  }
  return true;
}

void SceneObject::setActive(bool on) {
  if (active_ == on) return;
  bool was = activeInHierarchy();
  active_ = on;
  activationChanged(was);
}

void SceneObject::activationChanged(bool wasActive) { Scene::activationChanged(*this, wasActive); }

namespace {
// The walk starts at `of` itself, so setParent also refuses to make an object its own parent.
bool isSelfOrAncestor(const SceneObject* candidate, const SceneObject* of) {
  for (const SceneObject* o = of; o; o = o->parent()) {
    if (o == candidate) return true;
  }
  return false;
}

// Under a parent scale of zero the value is kept undivided, which keeps infinities and NaN from a
// zero division out of the transform.
float safeDivide(float a, float b) { return b == 0 ? a : a / b; }
}  // namespace

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  if (parent && isSelfOrAncestor(this, parent)) {
    log("cannot make " + name_ + " a child of its own descendant " + parent->name());
    return;
  }
  // World values and the active state are worked out through parent_, so they are read before it
  // changes.
  Vec3 worldPos = worldPosition();
  Vec3 worldScl = worldScale();
  bool was = activeInHierarchy();
  // Detaching also needs the old parent_, which leads to the owning list. Until a list takes it
  // again, `owned` alone keeps this object alive.
  std::unique_ptr<SceneObject> owned = Scene::detach(*this);
  if (!owned) return;
  parent_ = parent;
  if (parent) {
    kept_ = false;
    parent->children_.push_back(std::move(owned));
  } else {
    (kept_ ? Scene::kept() : Scene::roots()).push_back(std::move(owned));
  }
  // A world scale of 6 under a parent scale of 2 is stored as 3. Without keepWorld the local
  // values stay, so the object may move on screen.
  if (keepWorld) {
    Vec3 ps = parent ? parent->worldScale() : Vec3{1, 1, 1};
    scale_ = {safeDivide(worldScl.x, ps.x), safeDivide(worldScl.y, ps.y), safeDivide(worldScl.z, ps.z)};
    setWorldPosition(worldPos);
  }
  activationChanged(was);
  requestFrame();
}

int SceneObject::siblingIndex() const {
  auto& owner = Scene::ownerOf(*this);
  for (size_t i = 0; i < owner.size(); ++i) {
    if (owner[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void SceneObject::setSiblingIndex(int index) {
  auto& owner = Scene::ownerOf(*this);
  int from = siblingIndex();
  // Out-of-range indices go to the nearest end. `to` is the final place: moving A from 0 to 2 in A
  // B C D leaves B C D after the erase, then B C A D.
  int to = std::clamp(index, 0, static_cast<int>(owner.size()) - 1);
  if (from == to) return;
  auto owned = std::move(owner[from]);
  owner.erase(owner.begin() + from);
  owner.insert(owner.begin() + to, std::move(owned));
  requestFrame();
}

SceneObject* SceneObject::findChild(const std::string& name) const {
  for (auto& c : children_) {
    // An object marked for deletion is passed over, so a replacement of the same name is found in
    // the same frame.
    if (!c->destroyed_ && c->name_ == name) return c.get();
  }
  return nullptr;
}

SceneObject* SceneObject::findDescendant(const std::string& name) const {
  for (auto& c : children_) {
    if (c->destroyed_) continue;
    if (c->name_ == name) return c.get();
    if (SceneObject* found = c->findDescendant(name)) return found;
  }
  return nullptr;
}

Vec3 SceneObject::worldPosition() const {
  if (!parent_) return position_;
  Vec3 pp = parent_->worldPosition();
  Vec3 ps = parent_->worldScale();
  return {pp.x + ps.x * position_.x, pp.y + ps.y * position_.y, pp.z + ps.z * position_.z};
}

void SceneObject::setWorldPosition(Vec3 p) {
  if (!parent_) {
    position_ = p;
    return;
  }
  // Inverse of worldPosition: with the parent at x 10 and scale 2, world x 16 is stored as 3, and
  // 10 + 2 * 3 gives 16 again.
  Vec3 pp = parent_->worldPosition();
  Vec3 ps = parent_->worldScale();
  position_ = {safeDivide(p.x - pp.x, ps.x), safeDivide(p.y - pp.y, ps.y), safeDivide(p.z - pp.z, ps.z)};
}

Vec3 SceneObject::worldScale() const {
  if (!parent_) return scale_;
  Vec3 ps = parent_->worldScale();
  return {ps.x * scale_.x, ps.y * scale_.y, ps.z * scale_.z};
}

void SceneObject::attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  // The owner must be set before Scene hears of the component, since awake and onEnable may run
  // inside that call.
  ref.object_ = this;
  components_.push_back(std::move(c));
  Scene::componentAttached(ref);
}

void SceneObject::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  Scene::objectDestroyed();
  for (auto& c : children_) c->destroy();
  requestFrame();
}

void SceneObject::keepAcrossScenes() {
  if (kept_ && !parent_) return;
  if (parent_) setParent(nullptr, true);
  // The kept mark selects the list to search, so it is set only after the object has left the
  // scene's roots.
  std::unique_ptr<SceneObject> owned = Scene::detach(*this);
  kept_ = true;
  if (owned) Scene::kept().push_back(std::move(owned));
}

}  // namespace platform
