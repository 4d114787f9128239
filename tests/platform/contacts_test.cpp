// The contact pass: begin and end on both objects' behaviours, from positions each frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_sprites.h"
#include "platform/harness.h"
#include "platform/world.h"

namespace {

using platform::ContactCircle;

// Keeps the callbacks as text in arrival order, so a test can compare the whole sequence and catch
// a repeated or missing event, not just a final state.
class ContactLog : public platform::Behaviour {
 public:
  std::vector<std::string> events;
  void onContactBegin(ContactCircle& other) override { events.push_back("begin " + other.object().name()); }
  void onContactEnd(ContactCircle& other) override { events.push_back("end " + other.object().name()); }
};

class Contacts : public ::testing::Test {
 protected:
  platform::Harness h;
  // Returns the log rather than the object; tests reach the object and its circle through
  // object(). With no sprite and unit scale the radius is 0.5 times radiusFactor.
  ContactLog& make(const std::string& name, platform::Vec3 at, float radiusFactor = 1) {
    auto& o = platform::createObject(name);
    o.setPosition(at);
    o.add<ContactCircle>().radiusFactor = radiusFactor;
    return o.add<ContactLog>();
  }
};

TEST_F(Contacts, BeginAndEndReachBothObjectsOnce) {
  auto& tile = make("tile", {-3, 0, 0});
  auto& cell = make("cell", {0, 0, 0});
  h.step();
  EXPECT_TRUE(tile.events.empty());
  tile.object().setPosition({0.9f, 0, 0});  // radii 0.5 + 0.5
  // The circles still overlap in the second frame, so a begin sent per frame instead of per
  // contact would show up as a duplicate.
  h.step(2);
  EXPECT_EQ(tile.events, (std::vector<std::string>{"begin cell"}));
  EXPECT_EQ(cell.events, (std::vector<std::string>{"begin tile"}));
  tile.object().setPosition({1.1f, 0, 0});
  h.step();
  EXPECT_EQ(tile.events.back(), "end cell");
  EXPECT_EQ(cell.events.back(), "end tile");
}

TEST_F(Contacts, RadiusFollowsTheSpriteWidthScaleAndFactor) {
  fixture::SpritePack pack(h.persistentPath());
  auto& o = platform::createObject("sized");
  o.setScale({2, 2, 1});
  auto& circle = o.add<ContactCircle>();
  EXPECT_FLOAT_EQ(circle.radius(), 1.0f) << "no sprite: half the x scale";
  auto& sprite = o.add<platform::SpriteRenderer>();
  sprite.sprite = pack.square();
  circle.radiusFactor = 0.5f;
  // The sprite's width now counts: a width of 1 times scale 2, halved, times the factor 0.5 gives
  // 0.5.
  EXPECT_FLOAT_EQ(circle.radius(), 0.5f);
}

// No frame is stepped here, so the answers cannot come from the contact pass. The radii add up to
// 0.45, and the distances 0.44 and 0.46 fall on either side of it.
TEST_F(Contacts, TouchingIsFromCurrentPositionsWithoutWaitingForThePass) {
  auto& a = make("a", {0, 0, 0}, 0.45f);
  auto& b = make("b", {3, 0, 0}, 0.45f);
  auto* ca = a.object().get<ContactCircle>();
  auto* cb = b.object().get<ContactCircle>();
  EXPECT_FALSE(ca->touching(*cb));
  b.object().setPosition({0.44f, 0, 0});  // radii 0.225 each
  EXPECT_TRUE(ca->touching(*cb));
  b.object().setPosition({0.46f, 0, 0});
  EXPECT_FALSE(ca->touching(*cb));
}

TEST_F(Contacts, DestroyedPartnersEndSilentlyAndDeactivatedOnesEnd) {
  auto& a = make("a", {0, 0, 0});
  auto& b = make("b", {0.5f, 0, 0});
  auto& c = make("c", {-0.5f, 0, 0});
  h.step();
  // Both neighbours are 0.5 away from a, within the summed radii of 1.0, hence two begins.
  ASSERT_EQ(a.events.size(), 2u);
  b.object().destroy();
  c.object().setActive(false);
  h.step(2);
  // Only c's end arrives, though b went in the same frame. b's log is not read here, as it goes
  // with its destroyed object.
  EXPECT_EQ(a.events, (std::vector<std::string>{"begin b", "begin c", "end c"}));
}

}  // namespace
