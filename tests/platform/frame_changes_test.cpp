// Frames drawn only where they differ from what the window's surface holds, on the real screens
// of the game: they give the same pixels as drawing everything afresh; what changes (the colour
// set, the window's size, a tile placed) is drawn again, and a frame where only a dragged tile
// moves draws no more than the tile's old and new place. The window shows only what changed: a
// drag, an animation or a key presents a few rectangles of it, and what the window then holds is
// what drawing everything afresh gives, in both window shapes; a resize, a scene switch or an
// uncovered window presents it whole, and so does every frame of a window that keeps no pixels.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/world_point.h"
#include "rules/board_model.h"
#include "board/game_logic.h"
#include "game/game.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "scenes/scenes.h"

#include "engine_state.h"
#include "play_scene.h"
#include "renderer.h"

namespace {

// What the back buffer holds: the frame last presented, or the one just drawn.
std::vector<Uint32> backBufferPixels() {
  SDL_Renderer* renderer = platform::engineState().renderer;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  std::vector<Uint32> pixels(static_cast<size_t>(w) * h);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
  return pixels;
}

// The frame drawn afresh into a texture of the window's pixel format: the window keeps what it holds.
std::vector<Uint32> afreshPixels() {
  SDL_Renderer* renderer = platform::engineState().renderer;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  const Uint32 format = SDL_GetWindowSurface(platform::engineState().window)->format->format;
  SDL_Texture* target = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
  SDL_SetRenderTarget(renderer, target);
  platform::drawFrame(platform::FrameScope::Whole);
  std::vector<Uint32> pixels = backBufferPixels();
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(target);
  return pixels;
}

// The next frame drawn where it changed, as the game draws it.
std::vector<Uint32> changedFramePixels() {
  platform::drawFrame();
  return backBufferPixels();
}

// "" when two frames agree, else how many pixels differ and where first.
std::string difference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  size_t differing = 0, first = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && differing++ == 0) first = i;
  }
  if (differing == 0) return "";
  return std::to_string(differing) + " pixels differ, the first at index " + std::to_string(first);
}

// "" when the next frame, drawn where it changed, agrees with the same frame drawn afresh.
std::string differenceFromAfresh() {
  const std::vector<Uint32> changed = changedFramePixels();
  return difference(changed, afreshPixels());
}

// "" when the frame last presented agrees with the same frame drawn afresh.
std::string presentedDifferenceFromAfresh() {
  const std::vector<Uint32> presented = backBufferPixels();
  return difference(presented, afreshPixels());
}

platform::WindowDamage& damage() { return platform::engineState().damage; }

std::int64_t drawnPixels() { return damage().lastDrawnPixels(); }

GameLogic& logic() { return *platform::findObject("GameLogic")->get<GameLogic>(); }

class FrameChanges : public ::testing::Test {
 protected:
  void start(int width, int height) {
    platform::HarnessOptions options;
    options.width = width;
    options.height = height;
    harness.reset();  // one engine at a time
    harness = std::make_unique<platform::Harness>(options);
    scenes::registerAllScenes();
  }
  void openLevel(int order) {
    ASSERT_NE(play_scene::openPlayLevel(*harness, order, 1), nullptr);
    harness->advance(1);  // past the tiles' arrival
  }
  // The first empty cell of the board.
  int emptyCell() {
    const BoardModel& model = *logic().model();
    for (int k = 0; k < model.cellCount(); ++k) {
      if (model.tileOn(k) == BoardModel::kNone && !model.isGiven(k)) return k;
    }
    return -1;
  }

  std::unique_ptr<platform::Harness> harness;
};

TEST_F(FrameChanges, EveryScreenAtRestLooksAsWhenDrawnAfresh) {
  struct Case {
    const char* scene;
    int order;  // for the play scene
    int width, height;
  };
  const Case cases[] = {{"start", 0, 1280, 720},  {"start", 0, 720, 1280}, {"level", 0, 1280, 720},
                        {"level", 0, 720, 1280},  {"main", 3, 1280, 720},  {"main", 4, 720, 1280},
                        {"main", 5, 1280, 720},   {"main", 5, 720, 1280},  {"editor", 0, 1280, 720},
                        {"editor", 0, 720, 1280}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    start(c.width, c.height);
    if (c.order > 0) {
      openLevel(c.order);
    } else {
      harness->loadScene(c.scene);
      harness->advance(1);
    }
    harness->step(2);
    EXPECT_EQ(differenceFromAfresh(), "");
  }
}

TEST_F(FrameChanges, ADraggedTileOverTheLayerLooksAsWhenDrawnAfresh) {
  start(1280, 720);
  openLevel(5);
  platform::SceneObject* tile = logic().freeTiles().front();
  const platform::Vec3 from = tile->position();
  harness->pressWorld(from);
  for (int i = 1; i <= 8; ++i) harness->moveWorld({from.x + 0.05f * i, from.y + 0.05f * i, from.z});
  EXPECT_EQ(differenceFromAfresh(), "");
  harness->releaseWorld(from);
}

// A frame where only a carried tile moves draws its old and new place and nothing else: no more
// than two of its boxes, at most a cell and a quarter each side (a carried tile is drawn a little
// larger than a cell), however far it goes; also in windows where the board's cells come to
// fractions of a pixel (its pictures are made the size SDL copies them at, so none is scaled and
// taken whole into the places redrawn).
TEST_F(FrameChanges, AFrameWhereOnlyADraggedTileMovesDrawsItsTwoPlaces) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1536, 864}, std::pair{3072, 1728}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    start(width, height);
    openLevel(5);
    const platform::Vec3 from = logic().freeTiles().front()->position();
    const platform::Vec3 over = world(logic().geometry().cellCentre(12));  // the board's middle
    const float side = logic().geometry().blockWidth * static_cast<float>(height) / 10;  // 10 world units high
    const auto twoTiles = static_cast<std::int64_t>(2 * 1.25f * side * 1.25f * side);
    harness->pressWorld(from);
    harness->step(3);
    harness->moveWorld(from + (over - from) * 0.5f);
    harness->moveWorld(over);
    harness->step(2);  // it grew to its carried size
    for (const float step : {0.01f, 0.04f}) {
      for (int i = 1; i <= 6; ++i) {  // within the middle cell, which stays marked
        SCOPED_TRACE("moved " + std::to_string(i) + " by " + std::to_string(step));
        harness->moveWorld({over.x + step * i, over.y + step * i / 3, over.z});
        EXPECT_GT(drawnPixels(), 0);
        EXPECT_LE(drawnPixels(), twoTiles);
      }
    }
    harness->releaseWorld(from);
  }
}

TEST_F(FrameChanges, WhatChangesIsDrawnAgainAndLooksAsWhenDrawnAfresh) {
  start(1280, 720);
  openLevel(4);
  harness->step(3);
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"a colour set change", [] { logic().changeColor(); }},
      {"a resize", [this] { harness->resize(1000, 800); }},
      {"a tile placed", [this] {
         const int k = emptyCell();
         ASSERT_GE(k, 0);
         const size_t free = logic().freeTiles().size();
         harness->dragWorld(logic().freeTiles().front()->position(), world(logic().geometry().cellCentre(k)));
         ASSERT_EQ(logic().freeTiles().size(), free - 1) << "the tile stayed on cell " << k;
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    harness->advance(1);  // everything at rest
    harness->step(1);
    ASSERT_EQ(drawnPixels(), 0) << "a frame at rest draws something";
    const std::int64_t shown = damage().presentedPixels();
    c.make();
    harness->advance(1);
    EXPECT_GT(damage().presentedPixels(), shown);
    EXPECT_EQ(differenceFromAfresh(), "");
  }
}

// A drag across the board marks one cell after another, picks a tile up and puts it down: each
// frame right after such a change looks as when drawn afresh, and draws again only the part of
// the window the change reaches: where a cell is marked under the carried tile, the two cells
// whose mark changed and the tile's two places.
TEST_F(FrameChanges, ChangesRedrawOnlyWhereTheyReach) {
  start(1280, 720);
  openLevel(5);
  const int k = emptyCell();
  ASSERT_GE(k, 0);
  const platform::Vec3 from = logic().freeTiles().front()->position();
  const platform::Vec3 to = world(logic().geometry().cellCentre(k));
  const std::int64_t window = 1280 * 720;
  // A cell's side in pixels (72 pixels a world unit at 720 high); a carried tile is drawn a
  // little larger, at most a cell and a quarter each side.
  const float side = logic().geometry().blockWidth * 72;
  const auto twoCellsAndTheTile = static_cast<std::int64_t>(2 * side * side + 2 * 1.25f * side * 1.25f * side);
  struct Step {
    const char* what;
    std::function<void()> make;
    std::int64_t most;  // pixels the frame may draw
  };
  const Step steps[] = {
      {"a tile picked up", [&] { harness->pressWorld(from); }, window / 4},
      {"the tile moved once", [&] { harness->moveWorld(from + (to - from) * 0.3f); }, window / 4},
      {"the tile carried", [&] { harness->moveWorld(from + (to - from) * 0.6f); }, window / 4},
      {"a cell marked under the tile", [&] { harness->moveWorld(to); }, twoCellsAndTheTile},
      {"the tile at rest over the cell", [&] { harness->step(2); }, window / 4},
      {"the tile placed", [&] { harness->releaseWorld(to); }, window / 4},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.make();
    EXPECT_EQ(presentedDifferenceFromAfresh(), "");
    EXPECT_LE(drawnPixels(), step.most);
  }
  EXPECT_NE(logic().model()->tileOn(k), BoardModel::kNone) << "the tile stayed on cell " << k;
  harness->advance(1);
  EXPECT_EQ(differenceFromAfresh(), "");
}

// A stretched nine-slice piece that a redrawn rectangle cuts comes out as when drawn whole: the
// board's border and the background's edges cross the cells next to them.
TEST_F(FrameChanges, CellsAtTheBoardsEdgeRedrawAsWhenDrawnAfresh) {
  start(1280, 720);
  openLevel(5);
  const platform::Vec3 from = logic().freeTiles().front()->position();
  harness->pressWorld(from);
  for (int k : {0, 4, 20, 24, 2, 10}) {
    SCOPED_TRACE("cell " + std::to_string(k));
    harness->moveWorld(world(logic().geometry().cellCentre(k)));
    EXPECT_EQ(presentedDifferenceFromAfresh(), "");
    harness->step(1);
    EXPECT_EQ(presentedDifferenceFromAfresh(), "");
  }
  harness->releaseWorld(from);
}

// Frames of a level's start (the tiles arriving), a drag across the board and its drop (the tile
// settling), in a wide and a tall window: each shows only the rectangles it changed, the carry a
// small part of the window, and the window then holds what drawing afresh gives.
TEST_F(FrameChanges, PartialPresentsLookAsWhenDrawnAfreshInBothShapes) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    start(width, height);
    ASSERT_NE(play_scene::openPlayLevel(*harness, 5, 1), nullptr);
    harness->step(2);  // the scene's first frames: whole
    const std::int64_t window = static_cast<std::int64_t>(width) * height;
    const std::uint64_t partialBefore = damage().partialPresents();
    for (int i = 0; i < 12; ++i) {
      SCOPED_TRACE("arrival frame " + std::to_string(i));
      harness->step(1);
      EXPECT_EQ(presentedDifferenceFromAfresh(), "");
    }
    EXPECT_GT(damage().partialPresents(), partialBefore) << "the tiles' arrival shows in part";
    harness->advance(1);
    const int k = emptyCell();
    ASSERT_GE(k, 0);
    const platform::Vec3 from = logic().freeTiles().front()->position();
    const platform::Vec3 to = world(logic().geometry().cellCentre(k));
    harness->pressWorld(from);
    const std::uint64_t wholeBefore = damage().wholePresents();
    for (int i = 1; i <= 10; ++i) {
      SCOPED_TRACE("carried " + std::to_string(i));
      const std::int64_t shown = damage().presentedPixels();
      harness->moveWorld(from + (to - from) * (i / 10.0f));
      EXPECT_LT(damage().presentedPixels() - shown, window / 8);
      EXPECT_EQ(presentedDifferenceFromAfresh(), "");
    }
    harness->releaseWorld(to);
    for (int i = 0; i < 12; ++i) {
      SCOPED_TRACE("settling frame " + std::to_string(i));
      harness->step(1);
      EXPECT_EQ(presentedDifferenceFromAfresh(), "");
    }
    EXPECT_EQ(damage().wholePresents(), wholeBefore) << "a drag and its drop show in part";
    EXPECT_NE(logic().model()->tileOn(k), BoardModel::kNone) << "the tile stayed on cell " << k;
  }
}

TEST_F(FrameChanges, AFrameAtRestShowsNothingAndAKeyShowsLittle) {
  start(1280, 720);
  openLevel(4);
  harness->step(2);
  std::int64_t shown = damage().presentedPixels();
  harness->step(3);
  EXPECT_EQ(damage().presentedPixels(), shown) << "nothing changed";
  harness->tapKey(platform::Key::Right);  // the focus ring shows
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("key " + std::to_string(i));
    shown = damage().presentedPixels();
    harness->tapKey(i == 1 ? platform::Key::Left : platform::Key::Right);
    EXPECT_GT(damage().presentedPixels(), shown) << "the ring moved";
    EXPECT_LT(damage().presentedPixels() - shown, 1280 * 720 / 8);
    EXPECT_EQ(presentedDifferenceFromAfresh(), "");
  }
}

TEST_F(FrameChanges, ResizesSceneSwitchesAndAnUncoveredWindowShowItWhole) {
  start(1280, 720);
  openLevel(4);
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"a resize", [this] { harness->resize(1000, 800); }},
      {"a scene switch", [this] { harness->loadScene("level"); }},
      {"the window uncovered", [] {
         SDL_Event e{};
         e.type = SDL_WINDOWEVENT;
         e.window.event = SDL_WINDOWEVENT_EXPOSED;
         e.window.windowID = SDL_GetWindowID(platform::engineState().window);
         SDL_PushEvent(&e);
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    harness->advance(1);
    const std::uint64_t before = damage().wholePresents();
    c.make();
    harness->step(1);
    EXPECT_GT(damage().wholePresents(), before);
    EXPECT_EQ(presentedDifferenceFromAfresh(), "");
  }
}

// What later opaque drawing overwrites is left out, the paper too, to the very pixels of drawing
// it all: two opaque fills side by side hide a fill under one of them and most of the one under
// both, but not the columns between them, nor a fill at the window's right edge, where SDL
// rounds the right one's fractional edges in.
TEST_F(FrameChanges, WhatOpaqueDrawingCoversIsLeftOutToTheSamePixels) {
  start(1280, 720);
  struct Fill {
    const char* name;
    const char* hex;
    float x, w;  // centre from the window's centre, and width
  };
  const Fill fills[] = {{"under", "#FF0000", 0, 1280},   {"hidden", "#FFFF00", -320, 100},
                        {"edge", "#FF00FF", 635, 10},  {"left", "#0000FF", -320.3f, 639.4f},
                        {"right", "#0000FF", 320.7f, 638.6f}, {"over", "#00FF0080", -400, 100}};
  platform::registerScene("fills", [&fills] {
    auto& canvas = platform::createUiObject("canvas", nullptr);
    for (const Fill& f : fills) {
      auto& o = platform::createUiObject(f.name, &canvas);
      o.get<platform::UiRect>()->place({0.5f, 0.5f}, {f.x, 0}, {f.w, 800});
      auto& image = o.add<platform::UiImage>();
      image.fill = true;
      image.color = platform::colorFromHex(f.hex);
    }
  });
  harness->loadScene("fills");
  harness->step(2);
  damage().forget();  // drawn whole, as after a scene switch
  platform::drawFrame();
  const std::vector<Uint32> drawn = backBufferPixels();
  EXPECT_EQ(difference(drawn, afreshPixels()), "");
  const auto shows = [&](Uint32 argb) { return std::find(drawn.begin(), drawn.end(), argb) != drawn.end(); };
  EXPECT_TRUE(shows(0xFFFF0000u)) << "the red between the blue fills";
  EXPECT_TRUE(shows(0xFFFF00FFu)) << "the magenta beside the right one";
  EXPECT_FALSE(shows(0xFFFFFF00u)) << "the yellow under the left fill";
}

// A resized window shows the board's pictures of the old size stretched for one frame, while
// those of the new size are rasterised aside; the frame after shows them, and then it is the very
// frame of a window started at that size.
TEST_F(FrameChanges, AResizedWindowSettlesToTheFrameOfAWindowStartedAtItsSize) {
  struct Resize {
    const char* what;
    int w, h;
  };
  const Resize resizes[] = {
      {"a tenth smaller", 1152, 648},
      {"larger", 1440, 810},
      {"turned tall", 720, 1280},
  };
  for (const Resize& r : resizes) {
    SCOPED_TRACE(r.what);
    start(1280, 720);
    openLevel(5);
    harness->resize(r.w, r.h);
    const std::vector<Uint32> stretched = backBufferPixels();
    harness->step();
    const std::vector<Uint32> settled = backBufferPixels();
    EXPECT_NE(difference(stretched, settled), "") << "the resized frame drew the exact pictures already";
    EXPECT_EQ(presentedDifferenceFromAfresh(), "");
    start(r.w, r.h);
    openLevel(5);
    EXPECT_EQ(difference(settled, backBufferPixels()), "");
  }
}

// After a resize, what the window holds is known again at the new size: a drag shows only its
// rectangles, and the window then holds what drawing afresh gives.
TEST_F(FrameChanges, AfterAResizeADragShowsOnlyItsRectangles) {
  start(1280, 720);
  openLevel(5);
  harness->resize(1400, 800);
  harness->advance(1);
  const platform::Vec3 from = logic().freeTiles().front()->position();
  harness->pressWorld(from);
  harness->step(2);
  const std::uint64_t whole = damage().wholePresents();
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE("carried " + std::to_string(i));
    const std::int64_t shown = damage().presentedPixels();
    harness->moveWorld({from.x + 0.3f * i, from.y + 0.1f * i, from.z});
    EXPECT_LT(damage().presentedPixels() - shown, 1400 * 800 / 8);
    EXPECT_EQ(presentedDifferenceFromAfresh(), "");
  }
  EXPECT_EQ(damage().wholePresents(), whole);
  harness->releaseWorld(from);
}

// A renderer whose back buffer keeps no pixels (OpenGL) draws and shows every frame whole, to the
// same pixels.
TEST_F(FrameChanges, AWindowThatKeepsNoPixelsIsDrawnWholeEveryFrame) {
  start(1280, 720);
  openLevel(5);
  damage().setKeepsPixels(false);
  const platform::Vec3 from = logic().freeTiles().front()->position();
  harness->pressWorld(from);
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE("carried " + std::to_string(i));
    const std::uint64_t whole = damage().wholePresents();
    harness->moveWorld({from.x + 0.3f * i, from.y + 0.1f * i, from.z});
    EXPECT_EQ(drawnPixels(), 1280 * 720);
    EXPECT_EQ(damage().wholePresents(), whole + 1);
    EXPECT_EQ(presentedDifferenceFromAfresh(), "");
  }
  harness->releaseWorld(from);
}

}  // namespace
