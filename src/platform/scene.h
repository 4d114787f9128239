// Scenes, scene objects, components and behaviours.
//
// A scene is built by a registered builder function that creates its objects. loadScene(name)
// switches at the end of the current frame: the old scene's objects are destroyed (except those
// marked keepAcrossScenes), then the builder runs. While a builder runs, awake/onEnable calls are
// held back and made, in creation order, when it returns, so builders can wire fields after
// add<T>(); objects created at any other time get awake/onEnable at once inside add<T>().
//
// Objects own their children and components. Plain pointers stay valid until the object is
// destroyed; destroy() only marks it, and the end of the frame deletes it with its children, so a
// pointer taken this frame stays valid this frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/routine.h"

namespace platform {

class SceneObject;
class ContactCircle;
class Component;

// The mark of a component class: its address stands for the class (SceneObject::add records it).
template <class T>
inline constexpr char kComponentClass = 0;

// `c` as a T, or nullptr. The frame walks every component several times a frame: for Behaviour
// and for the engine's own final component classes this is one comparison, for other classes (the
// game's behaviours) a dynamic_cast.
template <class T>
T* componentAs(Component* c);
template <class T>
const T* componentAs(const Component* c);

// Base of everything attached to a scene object.
class Component {
 public:
  virtual ~Component() = default;
  SceneObject& object() const { return *object_; }

  bool enabled() const { return enabled_; }
  // Behaviours get onEnable/onDisable when this changes their active-and-enabled state.
  void setEnabled(bool on);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

 protected:
  // Hooks for the engine; behaviours override the public ones of Behaviour.
  virtual void enabledChanged() {}

 private:
  friend class SceneObject;
  friend class Scene;
  friend class Behaviour;
  template <class T>
  friend const T* componentAs(const Component* c);
  SceneObject* object_ = nullptr;
  const char* class_ = nullptr;  // the class it was added as
  bool enabled_ = true;
  bool behaviour_ = false;  // it is a Behaviour
};

struct PointerEvent {
  Vec2 screen;  // window pixels, origin top left, y down
  Vec3 world;   // through the main camera, z = 0
  // The press has gone further than the tap slop from where it went down (drag and release):
  // it is a drag, and its release is no tap.
  bool travelled = false;
};

// The game's code: one class per behaviour, attached to a scene object.
class Behaviour : public Component {
 public:
  Behaviour() { behaviour_ = true; }
  // Once, when attached (or when its object first becomes active).
  virtual void awake() {}
  // Each time it becomes active and enabled (also right after awake).
  virtual void onEnable() {}
  virtual void onDisable() {}
  // Once, before its first update: in the frame after it was created.
  virtual void start() {}
  // Every frame while active and enabled.
  virtual void update() {}
  // When its object is deleted at the end of a frame (or the scene unloads).
  virtual void onDestroy() {}

  // Pointer input on this behaviour's object (a world object under the pointer or a UI element).
  // Drag and release go to the object that got the press.
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerDrag(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}

  // This object's contact circle started or stopped overlapping `other`.
  virtual void onContactBegin(ContactCircle& /*other*/) {}
  virtual void onContactEnd(ContactCircle& /*other*/) {}

  // Timed routines, kept by name. Starting runs the routine up to its first wait. Routines stop
  // when stopped by name, when the object is deactivated or destroyed.
  void startRoutine(std::string name, Routine routine);
  void stopRoutine(const std::string& name);
  bool isRoutineRunning(const std::string& name) const;

  // For the frame loop: resumes the routines whose wait is over; the earliest wake time left.
  void resumeRoutines(float now, std::uint64_t frame);
  bool hasRoutines() const { return !routines_.empty(); }
  float earliestWake() const;
  void stopAllRoutines();

  // Engine bookkeeping.
  bool awoken = false;
  bool started = false;
  bool enableSent = false;         // onEnable was the last of onEnable/onDisable it got
  std::uint64_t bornFrame = 0;     // start() waits for a later frame

 private:
  void enabledChanged() override;
  // A routine may stop itself (or others) while it runs: those are parked here and destroyed
  // once no routine of this behaviour is running any more.
  void retire(std::vector<std::pair<std::string, Routine>>::iterator first,
              std::vector<std::pair<std::string, Routine>>::iterator last);
  void sweepRoutines();
  std::vector<std::pair<std::string, Routine>> routines_;
  std::vector<Routine> retired_;
  int resuming_ = 0;
};

class SceneObject {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Active flag of its own, and active in the hierarchy (itself and every ancestor active).
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool on);

  // Hierarchy. setParent(nullptr) makes it a root of the current scene. keepWorld keeps its world
  // position and scale.
  SceneObject* parent() const { return parent_; }
  void setParent(SceneObject* parent, bool keepWorld = false);
  size_t childCount() const { return children_.size(); }
  SceneObject* child(size_t i) const { return children_[i].get(); }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  // The first direct child with this name, or nullptr.
  SceneObject* findChild(const std::string& name) const;
  // Depth first through all descendants (not itself), or nullptr.
  SceneObject* findDescendant(const std::string& name) const;

  // Transform, relative to the parent (world units for world objects). z is kept but only the
  // draw order sorts drawing.
  Vec3 position() const { return position_; }
  void setPosition(Vec3 p) { position_ = p; }
  Vec3 scale() const { return scale_; }
  void setScale(Vec3 s) { scale_ = s; }
  Vec3 worldPosition() const;
  void setWorldPosition(Vec3 p);
  Vec3 worldScale() const;

  // Components.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    owned->class_ = &kComponentClass<T>;
    T& ref = *owned;
    attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* get() const {
    for (auto& c : components_) {
      if (auto* t = componentAs<T>(c.get())) return t;
    }
    return nullptr;
  }
  // Itself first, then its descendants depth first; inactive descendants only when asked.
  template <class T>
  T* getInChildren(bool includeInactive = false) const {
    if (auto* t = get<T>()) return t;
    for (auto& ch : children_) {
      if (!includeInactive && !ch->activeSelf()) continue;
      if (auto* t = ch->getInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  // Itself first, then its ancestors.
  template <class T>
  T* getInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
      if (auto* t = o->get<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Marks it (and its children) for deletion at the end of the frame.
  void destroy();
  bool destroyed() const { return destroyed_; }

  // It (a root object; a child is moved to the root first) survives scene changes.
  void keepAcrossScenes();
  bool keptAcrossScenes() const { return kept_; }

  // Engine bookkeeping: creation order breaks draw-order ties.
  std::uint64_t serial() const { return serial_; }

 private:
  friend class Scene;
  friend class Component;
  void attach(std::unique_ptr<Component> c);
  void activationChanged(bool wasActive);

  std::string name_;
  bool active_ = true;
  bool destroyed_ = false;
  bool kept_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{};
  Vec3 scale_{1, 1, 1};
  std::uint64_t serial_ = 0;
};

// Creates an object: a child of `parent`, or a root of the current scene.
SceneObject& createObject(std::string name, SceneObject* parent = nullptr);

// The first object with this name (active or not), searching the current scene's roots and then
// the objects kept across scenes, depth first; nullptr if there is none.
SceneObject* findObject(const std::string& name);

// Every component of type T in the loaded scenes (kept objects included), in hierarchy order.
template <class T>
std::vector<T*> findAll();

// Every root object (current scene first, then the kept ones).
std::vector<SceneObject*> rootObjects();

// Scenes.
using SceneBuilder = std::function<void()>;
void registerScene(const std::string& name, SceneBuilder builder);
// Switches at the end of this frame; a second call in the same frame wins.
void loadScene(const std::string& name);
const std::string& currentSceneName();

template <class T>
const T* componentAs(const Component* c) {
  using Class = std::remove_cv_t<T>;
  static_assert(std::is_base_of_v<Component, Class>);
  if constexpr (std::is_same_v<Class, Behaviour>) {
    return c->behaviour_ ? static_cast<const T*>(c) : nullptr;
  } else if constexpr (std::is_final_v<Class>) {
    return c->class_ == &kComponentClass<Class> ? static_cast<const T*>(c) : nullptr;
  } else {
    return dynamic_cast<const T*>(c);
  }
}

template <class T>
T* componentAs(Component* c) {
  return const_cast<T*>(componentAs<T>(static_cast<const Component*>(c)));
}

template <class T>
std::vector<T*> findAll() {
  std::vector<T*> out;
  std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
    if (o.destroyed()) return;
    for (auto& c : o.components()) {
      if (auto* t = componentAs<T>(c.get())) out.push_back(t);
    }
    for (size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
  };
  for (SceneObject* root : rootObjects()) walk(*root);
  return out;
}

}  // namespace platform
