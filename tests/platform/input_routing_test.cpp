// Pointer routing: the UI first, then the front-most world object; drag and release follow the
// press; button clicks; keys per frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_sprites.h"
#include "platform/harness.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace {

using platform::PointerEvent;
using platform::Vec2;
using platform::Vec3;

// Records the order of pointer events as words, so a test can compare a whole gesture with one
// list. The position is kept for drags only, and each drag overwrites the last.
class PointerLog : public platform::Behaviour {
 public:
  std::vector<std::string> events;
  void onPointerDown(const PointerEvent&) override { events.push_back("down"); }
  void onPointerDrag(const PointerEvent& e) override {
    events.push_back("drag");
    lastWorld = e.world;
  }
  void onPointerUp(const PointerEvent&) override { events.push_back("up"); }
  Vec3 lastWorld{};
};

class InputRouting : public ::testing::Test {
 protected:
  // Comes before `pack`, which needs the harness's folder when it is constructed.
  platform::Harness h;
  fixture::SpritePack pack{h.persistentPath()};

  // A one-unit square sprite at `at` with the given draw order.
  PointerLog& tile(const std::string& name, Vec3 at, int order) {
    auto& o = platform::createObject(name);
    o.setPosition(at);
    auto& sr = o.add<platform::SpriteRenderer>();
    // The square art is one world unit wide, so a tile at x covers x - 0.5 to x + 0.5; the tests
    // choose their press points from that.
    sr.sprite = pack.square();
    sr.sortingOrder = order;
    return o.add<PointerLog>();
  }

  // A 200 x 100 button at the canvas centre; counts its signals.
  platform::UiButton& button(platform::SceneObject& canvas, const std::string& name, Vec2 position) {
    auto& o = platform::createUiObject(name, &canvas);
    o.get<platform::UiRect>()->place({0.5f, 0.5f}, position, {200, 100});
    // A plain filled rectangle, so the button needs no sprite.
    o.add<platform::UiImage>().fill = true;
    auto& b = o.add<platform::UiButton>();
    // The name is captured by value because the handler outlives this call. All buttons append to
    // the one `clicks` list, which therefore also shows the order.
    b.onClick.add([this, name] { clicks.push_back(name); });
    return b;
  }
  std::vector<std::string> clicks;
};

TEST_F(InputRouting, TheFrontMostWorldObjectGetsThePressAndKeepsDragAndRelease) {
  auto& back = tile("back", {0, 0, 0}, 0);
  auto& front = tile("front", {0.3f, 0, 0}, 5);
  auto& later = tile("later", {-0.3f, 0, 0}, 0);  // same order as back, created after it
  // At x = 0.1 all three tiles overlap: back covers -0.5 to 0.5, front -0.2 to 0.8, later -0.8 to
  // 0.2. Front wins by its order of 5, and still gets the drags and the release at (4, 3), far
  // outside its square.
  h.dragWorld({0.1f, 0, 0}, {4, 3, 0}, 3);
  EXPECT_EQ(front.events, (std::vector<std::string>{"down", "drag", "drag", "drag", "up"}));
  EXPECT_NEAR(front.lastWorld.x, 4, 1e-3);
  EXPECT_NEAR(front.lastWorld.y, 3, 1e-3);
  EXPECT_TRUE(back.events.empty());
  // Front starts at -0.2, so only back and later, both of order 0, lie under this point.
  h.pressWorld({-0.4f, 0, 0});
  EXPECT_EQ(later.events, (std::vector<std::string>{"down"})) << "ties go to the later object";
  EXPECT_TRUE(back.events.empty());
}

TEST_F(InputRouting, APressedObjectDeletedMidDragTakesNoMoreEvents) {
  auto& doomed = tile("doomed", {0, 0, 0}, 0);
  auto& survivor = tile("survivor", {3, 0, 0}, 0);
  h.pressWorld({0, 0, 0});
  // The object is only marked here and goes away with a later frame. After that `doomed` refers to
  // a deleted component, so the checks below use the survivor's log and a lookup by name.
  doomed.object().destroy();
  h.moveWorld({1, 0, 0});  // still alive this frame: it may see the drag
  h.moveWorld({2, 0, 0});  // deleted now
  h.releaseWorld({3, 0, 0});
  EXPECT_TRUE(survivor.events.empty()) << "the release does not fall through to what lies under it";
  EXPECT_EQ(platform::findObject("doomed"), nullptr);
}

// The object has no sprite, so the circle alone must catch a press 0.4 units from its centre.
TEST_F(InputRouting, AContactCircleAloneMakesAnObjectPressable) {
  auto& o = platform::createObject("circle");
  o.setPosition({2, 2, 0});
  o.add<platform::ContactCircle>();
  auto& log = o.add<PointerLog>();
  h.pressWorld({2.4f, 2, 0});
  h.releaseWorld({2.4f, 2, 0});
  EXPECT_EQ(log.events, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(platform::pointerHeld(), false);
}

TEST_F(InputRouting, TheUiBlocksTheWorldBehindIt) {
  // Order 100 counts only among world objects; it does not lift the tile above the canvas.
  auto& world = tile("under", {0, 0, 0}, 100);
  auto& canvas = platform::createUiObject("canvas", nullptr);
  button(canvas, "cover", {0, 0});
  h.click(*canvas.findChild("cover"));
  EXPECT_TRUE(world.events.empty());
  EXPECT_EQ(clicks, (std::vector<std::string>{"cover"}));
}

TEST_F(InputRouting, AClickNeedsPressAndReleaseOnTheSameInteractableButton) {
  auto& canvas = platform::createUiObject("canvas", nullptr);
  auto& left = button(canvas, "left", {-300, 0});
  button(canvas, "right", {300, 0});
  int exits = 0;
  left.onPointerExit.add([&] { ++exits; });
  h.pressScreen(h.screenCenterOf(left.object()));
  EXPECT_TRUE(left.pressed);
  // The two centres are 600 apart and each button is 200 wide, so the pointer has clearly left the
  // first one. That fires its exit signal once, and the release over the second button clicks
  // neither.
  h.moveScreen(h.screenCenterOf(*canvas.findChild("right")));
  EXPECT_EQ(exits, 1);
  h.releaseScreen(h.screenCenterOf(*canvas.findChild("right")));
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(left.pressed);

  left.interactable = false;
  h.click(left.object());
  EXPECT_TRUE(clicks.empty()) << "not interactable";
  // Switched back on so that the next click can fail only because the object is inactive.
  left.interactable = true;
  left.object().setActive(false);
  h.click(left.object());
  EXPECT_TRUE(clicks.empty()) << "inactive";
}

TEST_F(InputRouting, AnIconInsideAButtonPassesThePressToTheButton) {
  auto& canvas = platform::createUiObject("canvas", nullptr);
  auto& b = button(canvas, "withIcon", {0, 0});
  auto& icon = platform::createUiObject("icon", &b.object());
  icon.get<platform::UiRect>()->stretch(10);
  icon.add<platform::UiImage>();  // a raycast target in front of the button
  // The icon has no button of its own, so the press has to reach the one on its parent.
  h.click(icon);
  EXPECT_EQ(clicks, (std::vector<std::string>{"withIcon"}));
}

TEST_F(InputRouting, UiHitTestListsTargetsFrontMostFirstAcrossCanvases) {
  auto& low = platform::createUiObject("low", nullptr, 0);
  auto& high = platform::createUiObject("high", nullptr, 10);
  button(low, "lowButton", {0, 0});
  auto& dim = platform::createUiObject("dim", &high);
  // Covers the whole canvas, so it lies over the button on the lower canvas at any point.
  dim.get<platform::UiRect>()->stretch();
  dim.add<platform::UiImage>().fill = true;
  auto& text = platform::createUiObject("label", &high);
  text.add<platform::UiText>().text = "not a target";
  Vec2 centre{640, 360};
  auto hits = platform::uiHitTest(centre);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0]->name(), "dim");
  EXPECT_EQ(hits[1]->name(), "lowButton");
  // With the cover no longer a target, the centre still hits the lower button, while (5, 5) hits
  // nothing: that button spans only 540 to 740 across and 310 to 410 down.
  dim.get<platform::UiImage>()->raycastTarget = false;
  EXPECT_EQ(platform::uiHitTest(centre).size(), 1u);
  EXPECT_TRUE(platform::uiHitTest({5, 5}).empty());
}

TEST_F(InputRouting, KeysArePressedAndReleasedForOneFrame) {
  struct KeyWatch : platform::Behaviour {
    std::vector<std::string> seen;
    // The order of these checks matters: a press and release seen in one frame would log
    // "released" before "held". The expected list has "held" first, so the release must arrive in
    // a later frame, when the key no longer counts as held.
    void update() override {
      if (platform::keyPressed(platform::Key::Back)) seen.push_back("pressed");
      if (platform::keyReleased(platform::Key::Back)) seen.push_back("released");
      if (platform::keyHeld(platform::Key::Back)) seen.push_back("held");
    }
  };
  auto& watch = platform::createObject("watch").add<KeyWatch>();
  h.step();
  h.tapKey(platform::Key::Back);
  h.step();
  EXPECT_EQ(watch.seen, (std::vector<std::string>{"pressed", "held", "released"}));
}

}  // namespace
