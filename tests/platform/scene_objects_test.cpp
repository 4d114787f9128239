// Scene objects and behaviours: lifecycle order, deferred destroy, hierarchy, scene switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio_player.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace {

using platform::Behaviour;
using platform::SceneObject;

// Follows scene objects through their life and checks the order in which their hooks run.
// Recorders on different objects all write to this one list, so a test can compare the order
// across objects as well as within one. Tests build objects directly or through a registered scene
// builder, move time on with the harness, and then read the list or look objects up. Many effects,
// such as start, destruction and scene switches, come only with a later step, so where a step
// stands in a test is part of what it checks.
std::vector<std::string> calls;

// Records every lifecycle call as "<object>.<hook>".
class Recorder : public Behaviour {
 public:
  int wiredValue = 0;
  // The three possible values tell failures apart: -1 means awake never ran, 0 that it ran before
  // the value was wired, and 7 in the builder test that it ran afterwards.
  int valueSeenInAwake = -1;
  void awake() override {
    valueSeenInAwake = wiredValue;
    note("awake");
  }
  void onEnable() override { note("onEnable"); }
  void onDisable() override { note("onDisable"); }
  void start() override { note("start"); }
  // Updates are counted but not noted, so calls.back() stays the latest lifecycle hook however
  // many frames go by.
  void update() override { ++updates; }
  void onDestroy() override { note("onDestroy"); }
  int updates = 0;

 private:
  void note(const char* hook) { calls.push_back(object().name() + "." + hook); }
};

class SceneObjects : public ::testing::Test {
 protected:
  // The list outlives each fixture, so entries from an earlier test would otherwise show up in
  // this one.
  void SetUp() override { calls.clear(); }
  platform::Harness h;
};

TEST_F(SceneObjects, BuilderHoldsBackAwakeUntilItReturnsAndStartComesNextFrame) {
  Recorder* seen = nullptr;
  // The builder captures a local by reference, so the scene may only be loaded while this test
  // body is running.
  platform::registerScene("lifecycle", [&] {
    auto& a = platform::createObject("a");
    auto& r = a.add<Recorder>();
    r.wiredValue = 7;  // wired after add<T>(): awake must still see it
    seen = &r;
    platform::createObject("b").add<Recorder>();
    EXPECT_TRUE(calls.empty()) << "awake ran inside the builder";
  });
  h.loadScene("lifecycle");
  // Each object gets awake and onEnable together before the next object's turn; it is not all
  // awakes first.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.awake", "a.onEnable", "b.awake", "b.onEnable"}));
  EXPECT_EQ(seen->valueSeenInAwake, 7);
  // Loading the scene has not run an update yet; the step below brings both start and the first
  // update.
  EXPECT_EQ(seen->updates, 0);
  h.step();
  EXPECT_EQ(calls.back(), "b.start");
  EXPECT_EQ(seen->updates, 1);
}

TEST_F(SceneObjects, OutsideABuilderAwakeRunsInsideAddAndStartWaitsForTheNextFrame) {
  h.step();
  auto& r = platform::createObject("late").add<Recorder>();
  EXPECT_EQ(calls, (std::vector<std::string>{"late.awake", "late.onEnable"}));
  h.step();
  EXPECT_EQ(calls.back(), "late.start");
  EXPECT_EQ(r.updates, 1);
}

TEST_F(SceneObjects, DeactivatingAParentDisablesChildrenAndAwakeWaitsForActivation) {
  auto& parent = platform::createObject("parent");
  // The parent is switched off before the recorder is added, which is what holds the child's awake
  // back.
  parent.setActive(false);
  auto& child = platform::createObject("child", &parent);
  auto& r = child.add<Recorder>();
  EXPECT_TRUE(calls.empty()) << "an inactive object must not wake";
  parent.setActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"child.awake", "child.onEnable"}));
  parent.setActive(false);
  EXPECT_EQ(calls.back(), "child.onDisable");
  EXPECT_FALSE(child.activeInHierarchy());
  // activeSelf is the object's own flag, which the parent does not touch; activeInHierarchy also
  // takes the ancestors into account.
  EXPECT_TRUE(child.activeSelf());
  // The parent is inactive here, so the behaviour has already had its onDisable. Enabling it again
  // further down, with the parent active, calls onEnable at once.
  r.setEnabled(false);
  parent.setActive(true);
  EXPECT_EQ(calls.back(), "child.onDisable") << "a disabled behaviour stays quiet";
  r.setEnabled(true);
  EXPECT_EQ(calls.back(), "child.onEnable");
}

TEST_F(SceneObjects, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
  auto& parent = platform::createObject("parent");
  auto& child = platform::createObject("child", &parent);
  child.add<Recorder>();
  h.step();
  parent.destroy();
  // The mark reaches the children at once, although the objects themselves live on until the frame
  // ends.
  EXPECT_TRUE(child.destroyed());
  EXPECT_EQ(child.name(), "child") << "still valid in the frame of destroy()";
  EXPECT_EQ(platform::findObject("parent"), nullptr) << "marked objects are no longer found";
  // This step frees both objects, so parent and child must not be used after it.
  h.step();
  EXPECT_EQ(calls.back(), "child.onDestroy");
  EXPECT_TRUE(platform::rootObjects().empty());
}

TEST_F(SceneObjects, SceneSwitchHappensAtTheEndOfTheFrameAndKeepsMarkedObjects) {
  platform::registerScene("one", [] { platform::createObject("fromOne"); });
  platform::registerScene("two", [] { platform::createObject("fromTwo"); });
  h.loadScene("one");
  auto& kept = platform::createObject("keeper", platform::findObject("fromOne"));
  // The keeper starts as a child of fromOne, which goes away with its scene, so it has to leave
  // that parent to survive.
  kept.keepAcrossScenes();
  EXPECT_EQ(kept.parent(), nullptr) << "a kept child moves to the root";
  // This call only asks for the switch, whereas the harness's loadScene above returns with the
  // scene already in place.
  platform::loadScene("two");
  EXPECT_NE(platform::findObject("fromOne"), nullptr) << "the switch waits for the end of the frame";
  EXPECT_EQ(platform::currentSceneName(), "one");
  h.step();
  EXPECT_EQ(platform::currentSceneName(), "two");
  EXPECT_EQ(platform::findObject("fromOne"), nullptr);
  EXPECT_NE(platform::findObject("fromTwo"), nullptr);
  // Comparing addresses shows that it is the same object and not a new one of that name.
  EXPECT_EQ(platform::findObject("keeper"), &kept);
}

TEST_F(SceneObjects, TheLastLoadSceneOfAFrameWinsAndAnUnknownSceneIsLoggedNotLoaded) {
  platform::registerScene("first", [] { platform::createObject("first"); });
  platform::registerScene("second", [] { platform::createObject("second"); });
  platform::loadScene("first");
  platform::loadScene("second");
  h.step();
  EXPECT_EQ(platform::currentSceneName(), "second");
  // The builder of the scene that lost never ran, so its object was never created.
  EXPECT_EQ(platform::findObject("first"), nullptr);
  h.loadScene("nowhere");
  EXPECT_EQ(platform::currentSceneName(), "second");
  EXPECT_TRUE(h.logged("nowhere"));
}

TEST_F(SceneObjects, SetParentKeepsTheWorldTransformWhenAsked) {
  auto& parent = platform::createObject("parent");
  parent.setPosition({2, 1, 0});
  parent.setScale({2, 2, 1});
  auto& child = platform::createObject("child");
  child.setPosition({4, 3, 0});
  child.setParent(&parent, true);
  EXPECT_EQ(child.worldPosition(), (platform::Vec3{4, 3, 0}));
  // The local position is the world offset divided by the parent's scale: (4 - 2) / 2 = 1 and (3 -
  // 1) / 2 = 1.
  EXPECT_EQ(child.position(), (platform::Vec3{1, 1, 0}));
  child.setParent(nullptr);
  EXPECT_EQ(child.position(), (platform::Vec3{1, 1, 0})) << "without keepWorld the local values stay";
}

TEST_F(SceneObjects, LookupsWalkChildrenAndAncestors) {
  auto& root = platform::createObject("root");
  auto& mid = platform::createObject("mid", &root);
  auto& leaf = platform::createObject("leaf", &mid);
  auto& r = root.add<Recorder>();
  leaf.add<Recorder>();
  // findChild looks at direct children only; findDescendant goes all the way down.
  EXPECT_EQ(root.findChild("leaf"), nullptr);
  EXPECT_EQ(root.findDescendant("leaf"), &leaf);
  // The search upwards begins at the object itself, so leaf finds its own recorder, while mid has
  // none and reaches the one on root.
  EXPECT_EQ(leaf.getInParent<Recorder>(), leaf.get<Recorder>());
  EXPECT_EQ(mid.getInParent<Recorder>(), &r);
  mid.setActive(false);
  // Downwards the search also begins at the object itself, so root's recorder is the answer
  // whether or not inactive children are included.
  EXPECT_EQ(root.getInChildren<Recorder>(), &r);
  EXPECT_EQ(root.getInChildren<Recorder>(true), &r);
  EXPECT_EQ(platform::findAll<Recorder>().size(), 2u) << "findAll includes inactive objects";
}

// A behaviour of a class derived from another game class: found by either and by Behaviour.
class Specialised : public Recorder {};

TEST_F(SceneObjects, ComponentsAreFoundByTheirOwnClassAndTheirBases) {
  auto& o = platform::createObject("mixed");
  auto& sprite = o.add<platform::SpriteRenderer>();
  auto& label = o.add<platform::TextLabel>();
  // Two engine components are added before this one, so a lookup for Behaviour has to pass over
  // them to get here.
  auto& special = o.add<Specialised>();
  auto& rect = o.add<platform::UiRect>();
  const SceneObject& seen = o;
  EXPECT_EQ(o.get<platform::SpriteRenderer>(), &sprite);
  EXPECT_EQ(o.get<platform::TextLabel>(), &label);
  EXPECT_EQ(o.get<platform::UiRect>(), &rect);
  EXPECT_EQ(seen.get<const platform::UiRect>(), &rect);
  EXPECT_EQ(o.get<Behaviour>(), &special) << "the first behaviour, past the engine's components";
  EXPECT_EQ(o.get<Recorder>(), &special);
  EXPECT_EQ(o.get<Specialised>(), &special);
  EXPECT_EQ(o.get<platform::ContactCircle>(), nullptr);
  EXPECT_EQ(o.get<platform::AudioPlayer>(), nullptr);
  EXPECT_EQ(platform::findAll<Behaviour>(), std::vector<Behaviour*>{&special});
  EXPECT_EQ(platform::findAll<platform::TextLabel>(), std::vector<platform::TextLabel*>{&label});
}

}  // namespace
