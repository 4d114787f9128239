// The play scene at every window shape: in the real scene every control and tile is at least a
// finger's width, nothing overlaps or leaves the window, a tall window stacks the board over the
// free panel over the commands, and turning the window keeps the player's placements. The
// pictures land in the build folder's "screens/board" for review.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "board/world_point.h"
#include "board/board_fixture.h"
#include "board/board_sprites.h"
#include "rules/play_layout.h"
#include "platform/ui.h"
#include "platform/world.h"

#include "ui_geometry.h"

namespace board_test {
namespace {

using platform::SceneObject;
using play_layout::kMinTarget;

struct Shape {
  int width, height;
};

struct Level {
  int order, number;  // order 5 level 5 has eighteen tiles to place
};

// The desktop's smallest window, and phones' browsers held either way.
const Shape kShapes[] = {{1280, 720}, {720, 1280}, {2560, 1080}, {720, 405}, {480, 854}, {360, 640},
                         {640, 360},  {360, 800},  {390, 844},   {412, 915}, {844, 390}, {480, 320},
                         {568, 320}};
const Level kLevels[] = {{3, 3}, {4, 1}, {5, 5}};

// 320 high a board with its ring and a button column at each edge leaves the free panel too
// little room for tiles of kMinTarget; there a tile's box is at least `least`.
struct SmallTiles {
  int width, height, order;
  float least;
};
const SmallTiles kSmallTiles[] = {{480, 320, 4, 47.7f}, {480, 320, 5, 32.8f}, {568, 320, 5, 41.6f}};

float leastTile(const Shape& s, int order) {
  for (const SmallTiles& t : kSmallTiles) {
    if (t.width == s.width && t.height == s.height && t.order == order) return t.least;
  }
  return kMinTarget;
}

// A named box in window pixels, (x, y) its top left corner.
using Named = ui_geometry::Labelled;

platform::Rect drawnRect(const SceneObject& o) {
  const auto* renderer = o.get<platform::SpriteRenderer>();
  const platform::Vec2 c = platform::mainCamera().worldToScreen(o.worldPosition());
  const float pixelsPerUnit = platform::windowPoints().y / 10;
  const float w = o.worldScale().x * board_sprites::widthOf(renderer->sprite) * pixelsPerUnit;
  const float h = o.worldScale().y * board_sprites::heightOf(renderer->sprite) * pixelsPerUnit;
  return {c.x - w / 2, c.y - h / 2, w, h};
}

class PlayLayoutTest : public BoardTest {
 protected:
  std::vector<SceneObject*> controlObjects() const {
    return {logic().BackButton, logic().HowToPlayButton, logic().HintButton, logic().StepButton, logic().EyeButton,
            logic().ColorButton, logic().ClearButton, logic().UndoButton, logic().RedoButton};
  }
  std::vector<Named> controls() const { return ui_geometry::labelled(controlObjects()); }
  // The tiles a player can pick up: the free ones and those placed on the board.
  std::vector<SceneObject*> tileObjects() const {
    std::vector<SceneObject*> out = logic().freeTiles();
    for (SceneObject* t : logic().blocks()) {
      if (t) out.push_back(t);
    }
    return out;
  }
  std::vector<Named> tiles() const {
    std::vector<Named> out;
    for (const SceneObject* t : logic().freeTiles()) out.push_back({"free " + std::to_string(shownNumber(t)), drawnRect(*t)});
    for (const SceneObject* t : logic().blocks()) {
      if (t) out.push_back({"cell tile " + std::to_string(shownNumber(t)), drawnRect(*t)});
    }
    return out;
  }
  std::vector<Named> ring() const {
    std::vector<Named> out;
    for (const SceneObject* s : logic().sumIndicators()) {
      if (s) out.push_back({"badge", drawnRect(*s)});
    }
    return out;
  }
  void expectFitsAndHits(const Shape& s, int order) {
    harness->step();
    const platform::Rect window{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    std::vector<Named> all = controls();
    const std::vector<Named> pieces = tiles();
    ui_geometry::expectTargets(controlObjects(), kMinTarget);
    ui_geometry::expectTouchable(ui_geometry::desktopShape() ? ui_geometry::faces(tileObjects()) : pieces,
                                 leastTile(s, order));
    all.insert(all.end(), pieces.begin(), pieces.end());
    const std::vector<Named> badges = ring();
    all.insert(all.end(), badges.begin(), badges.end());
    // Within the window to a hundredth; the ring's badges are not checked against one another.
    auto twoBadges = [](const Named& a, const Named& b) { return a.name == "badge" && b.name == "badge"; };
    ui_geometry::expectApart(all, window, "the window", {0.01f, 0}, twoBadges);
  }
};

TEST_F(PlayLayoutTest, EveryTargetIsLargeEnoughAndNothingOverlapsOrLeavesTheWindow) {
  for (const Shape& s : kShapes) {
    for (const Level& l : kLevels) {
      SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + " order " + std::to_string(l.order));
      startHarness(s.width, s.height);
      openLevel(l.order, l.number);
      EXPECT_EQ(logic().layout().portrait, s.height > s.width);
      expectFitsAndHits(s, l.order);
    }
  }
}

// The step hint's strip lies inside the window, clear of the board with its ring and of every
// button, at every shape.
TEST(PlayLayoutHintStrip, StaysInsideTheWindowAndClearOfTheBoardAndTheButtons) {
  auto rect = [](const play_layout::Box& b) { return platform::Rect{b.left(), b.top(), b.size.x, b.size.y}; };
  for (const Shape& s : kShapes) {
    for (const Level& l : kLevels) {
      SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + " order " + std::to_string(l.order));
      const play_layout::PlayLayout p =
          play_layout::layOut(static_cast<float>(s.width), static_cast<float>(s.height), l.order, 18);
      std::vector<Named> parts{{"hint strip", rect(p.hintStrip)}, {"board", rect(p.boardExtent(l.order))},
                               {"back", rect(p.back)},           {"header", rect(p.header)},
                               {"help", rect(p.help)}};
      for (const play_layout::Box& c : p.commands) parts.push_back({"command", rect(c)});
      const platform::Rect window{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
      ui_geometry::expectApart(parts, window, "the window", {0.01f, 0.01f},
                               [](const Named& a, const Named& b) { return a.name != "hint strip" && b.name != "hint strip"; });
    }
  }
}

// The board above the free panel above the commands, and a tile no smaller than the same
// window turned on its side gives.
TEST_F(PlayLayoutTest, ATallWindowStacksBoardFreePanelAndCommands) {
  for (const Shape& s : kShapes) {
    if (s.height <= s.width) continue;
    for (const Level& l : kLevels) {
      SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + " order " + std::to_string(l.order));
      startHarness(s.width, s.height);
      openLevel(l.order, l.number);
      harness->step();
      float boardBottom = 0, freeTop = 1e9f, freeBottom = 0, commandsTop = 1e9f;
      for (const Named& b : ring()) boardBottom = std::max(boardBottom, b.rect.y + b.rect.h);
      for (const SceneObject* t : logic().freeTiles()) {
        const platform::Rect r = drawnRect(*t);
        freeTop = std::min(freeTop, r.y);
        freeBottom = std::max(freeBottom, r.y + r.h);
      }
      for (SceneObject* c : {logic().UndoButton, logic().RedoButton}) {  // a narrow one puts hint and eye up top
        commandsTop = std::min(commandsTop, c->get<platform::UiRect>()->screenRect().y);
      }
      EXPECT_LT(boardBottom, freeTop);
      EXPECT_LT(freeBottom, commandsTop);
      const play_layout::PlayLayout turned =
          play_layout::layOut(static_cast<float>(s.height), static_cast<float>(s.width), l.order, 0);
      EXPECT_GE(logic().layout().cell, turned.cell);
    }
  }
}

// What a player sees of the play scene's targets as shares of the boxes the layout gives them,
// measured on the real scene: the smallest side of a button's face over its box's side (the help
// button's over its box's height), of a tile's face over its slot.
struct SeenShares {
  float button = 1, help = 1, tile = 1;
};

class PlayLayoutSizes : public PlayLayoutTest {
 protected:
  SeenShares measure() {
    openLevel(5, 5);
    place(24, 1);
    harness->step();
    const play_layout::PlayLayout& p = logic().layout();
    SeenShares shares;
    auto side = [](const Named& n) { return std::min(n.rect.w, n.rect.h); };
    for (const Named& b : ui_geometry::faces(controlObjects())) {
      if (b.name == "HowToPlayButton") shares.help = b.rect.h / p.help.size.y;
      else shares.button = std::min(shares.button, side(b) / p.button);
    }
    for (const Named& t : ui_geometry::faces(logic().freeTiles())) shares.tile = std::min(shares.tile, side(t) / p.freeSlot);
    for (SceneObject* t : logic().blocks()) {
      if (t) shares.tile = std::min(shares.tile, side({"", platform::drawnFace(*t)}) / p.cell);
    }
    return shares;
  }
};

// Every window from the smallest the desktop allows, wide or tall, shows every button and tile
// at a finger's width or more, for the fullest free panel of each order.
TEST_F(PlayLayoutSizes, EveryWindowFromTheMinimumShowsTheTargetsLargeEnough) {
  const SeenShares seen = measure();
  const int fullest[] = {8, 15, 18};
  for (int w = play_layout::kMinWindowWidth; w <= 4000; w += w < play_layout::kMinWindowWidth + 120 ? 1 : w < 2000 ? 7 : 101) {
    for (int h = play_layout::kMinWindowHeight; h <= 4000; h += h < play_layout::kMinWindowHeight + 120 ? 1 : h < 2000 ? 9 : 101) {
      for (int n = 3; n <= 5; ++n) {
        const play_layout::PlayLayout p = play_layout::layOut(static_cast<float>(w), static_cast<float>(h), n, fullest[n - 3]);
        const float button = p.button * seen.button, help = p.help.size.y * seen.help;
        const float cell = p.cell * seen.tile, free = p.freeSlot * seen.tile;
        ASSERT_GE(std::min({button, help, cell, free}), kMinTarget)
            << w << "x" << h << " order " << n << ": a button seen at " << button << ", the help button at " << help
            << ", a placed tile at " << cell << ", a free tile at " << free;
      }
    }
  }
}

TEST_F(PlayLayoutTest, TurningTheWindowKeepsThePlacements) {
  openLevel(5, 5);
  place(24, 1);
  place(7, 13);
  const std::vector<int> board = boardNumbers();
  const std::vector<int> panel = freePanelNumbers();
  for (const Shape& s : {Shape{720, 1280}, Shape{360, 640}, Shape{1280, 720}}) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    harness->resize(s.width, s.height);
    harness->step();
    EXPECT_EQ(boardNumbers(), board);
    EXPECT_EQ(freePanelNumbers(), panel);
    for (int k : {1, 13}) {
      const platform::Vec3 at = logic().blocks()[static_cast<size_t>(k)]->position();
      EXPECT_NEAR(at.x, cellCentre(k).x, 1e-4);
      EXPECT_NEAR(at.y, cellCentre(k).y, 1e-4);
    }
    expectFitsAndHits(s, 5);
  }
}

// Standing upright, a tile dropped below the board goes back to the free panel and one dropped
// on a cell lands there.
TEST_F(PlayLayoutTest, DropsWorkStandingUpright) {
  startHarness(360, 640);
  openLevel(5, 5);
  place(24, 1);
  EXPECT_EQ(boardNumbers()[1], 24);
  const platform::Vec3 below = world(logic().geometry().freeSlot(0, 1)) + platform::Vec3{0, -0.2f, 0};
  dropAt(freeTile(24), below);
  EXPECT_EQ(boardNumbers()[1], 0);
  EXPECT_EQ(freePanelNumbers().back(), 24);
  EXPECT_EQ(freePanelNumbers().size(), 18u);
}

// Held over a command button the tile stays under the pointer; released there it goes back to its
// slot and nothing moves.
TEST_F(PlayLayoutTest, ADraggedTileFollowsThePointerOverAButton) {
  openLevel(5, 5);
  SceneObject* tile = freeTile(1);
  const platform::Vec3 slot = tile->position();
  const platform::Rect clear = logic().ClearButton->get<platform::UiRect>()->screenRect();
  const platform::Vec3 over = platform::mainCamera().screenToWorld({clear.x + clear.w / 2, clear.y + clear.h / 2});
  harness->pressWorld(slot);
  harness->moveWorld(over);
  EXPECT_NEAR(tile->position().x, over.x, 1e-3);
  EXPECT_NEAR(tile->position().y, over.y, 1e-3);
  harness->releaseWorld(over);
  EXPECT_NEAR(tile->position().x, slot.x, 1e-4);
  EXPECT_NEAR(tile->position().y, slot.y, 1e-4);
  EXPECT_EQ(freePanelNumbers().size(), 18u);
}

// While the solution shows, the hint button is lit and the blocked commands fade, icons too.
TEST_F(PlayLayoutTest, TheHintButtonShowsItsOnState) {
  openLevel(5, 5);
  place(24, 1);
  auto face = [&] { return logic().HintButton->get<platform::UiImage>()->color; };
  auto iconAlpha = [](SceneObject* b) { return b->findChild("Icon")->get<platform::UiImage>()->color.a; };
  const platform::Color off = face();
  logic().hint();
  EXPECT_NE(face().b, off.b);
  for (SceneObject* blocked : {logic().ClearButton, logic().ColorButton, logic().EyeButton, logic().UndoButton}) {
    EXPECT_FALSE(blocked->get<platform::UiButton>()->interactable) << blocked->name();
    EXPECT_LT(iconAlpha(blocked), 0.5f) << blocked->name();
  }
  EXPECT_TRUE(logic().HintButton->get<platform::UiButton>()->interactable);
  logic().hint();
  EXPECT_EQ(face().b, off.b);
  for (SceneObject* open : {logic().ClearButton, logic().ColorButton, logic().EyeButton, logic().UndoButton}) {
    EXPECT_EQ(iconAlpha(open), 1) << open->name();
  }
}

// A badge's number sits away from its chevron: up on "smaller" (chevron below), down on
// "larger", centred on "equal".
TEST_F(PlayLayoutTest, SumBadgeNumbersClearTheirChevrons) {
  openLevel(5, 5);
  place(24, 1);
  struct Mark {
    const char* name;
    int side;  // the sign of the number's offset from the badge's centre
    int seen;
  };
  Mark marks[] = {{"smaller", 1, 0}, {"equal", 0, 0}, {"larger", -1, 0}};
  for (const SceneObject* badge : logic().sumIndicators()) {
    if (!badge) continue;
    const float y = badge->child(0)->position().y;
    for (Mark& m : marks) {
      if (badge->get<platform::SpriteRenderer>()->sprite != board_sprites::named(m.name, "main")) continue;
      ++m.seen;
      EXPECT_EQ((y > 0) - (y < 0), m.side) << m.name;
    }
  }
  EXPECT_GT(marks[0].seen, 0);
  EXPECT_GT(marks[1].seen, 0);
  logic().hint();
  for (const SceneObject* badge : logic().sumIndicators()) {
    if (badge) {
      EXPECT_EQ(badge->child(0)->position().y, 0);
    }
  }
}

TEST_F(PlayLayoutTest, ScreenshotsAtEveryShape) {
  const std::filesystem::path folder = std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / "board";
  std::filesystem::create_directories(folder);
  for (const Shape& s : kShapes) {
    for (const Level& l : kLevels) {
      startHarness(s.width, s.height);
      openLevel(l.order, l.number);
      place(shownNumber(logic().freeTiles().back()), l.order == 3 ? 1 : 4);
      harness->step();
      const std::string name = "play_" + std::to_string(s.width) + "x" + std::to_string(s.height) + "_order" +
                               std::to_string(l.order) + ".png";
      ASSERT_TRUE(harness->screenshot((folder / name).string()));
    }
  }
}

}  // namespace
}  // namespace board_test
