// The window and the cached textures stay within the renderer's largest texture, and what a large
// window needed is freed when it shrinks: the real play scene at a bound made small for the test,
// as a window resized by a tool that no window manager stops.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/harness.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "scenes/scenes.h"

#include "engine_state.h"
#include "play_scene.h"
#include "texture_bound.h"
#include "texture_cache.h"

namespace {

class TextureBoundTest : public ::testing::Test {
 protected:
  void start(int width, int height) {
    platform::HarnessOptions options;
    options.width = width;
    options.height = height;
    harness = std::make_unique<platform::Harness>(options);
    scenes::registerAllScenes();
    ASSERT_NE(play_scene::openPlayLevel(*harness, 5, 5), nullptr);
    harness->advance(1);
  }
  // The renderer's largest texture, as if the renderer named that one.
  static void bound(int width, int height) { platform::engineState().largestTexture = {width, height}; }
  static platform::TextureCacheFigures cache() { return platform::textureCacheFigures(); }

  std::unique_ptr<platform::Harness> harness;
};

TEST(LargestTexture, TheSoftwareRendererTakesItsOwnBound) {
  platform::Harness harness;
  const platform::TextureBound largest = platform::largestTexture(platform::engineState().renderer);
  EXPECT_EQ(largest.width, platform::kSoftwareLargestSide);
  EXPECT_EQ(largest.height, platform::kSoftwareLargestSide);
  EXPECT_EQ(platform::engineState().largestTexture.width, platform::kSoftwareLargestSide);
}

// A window resized past the bound takes the largest size within it, says so, and is laid out at
// that size; one within it keeps its size.
TEST_F(TextureBoundTest, AWindowLargerThanTheLargestTextureKeepsTheLargestSize) {
  start(1280, 720);
  bound(1600, 1000);
  harness->resize(3000, 900);
  EXPECT_EQ(platform::windowWidth(), 1600);
  EXPECT_EQ(platform::windowHeight(), 900);
  EXPECT_TRUE(harness->logged("the window's 3000x900 is more than the largest texture, 1600x1000: it keeps 1600x900"));
  EXPECT_FLOAT_EQ(platform::windowPoints().x, 1600);
  harness->resize(1500, 1000);
  EXPECT_EQ(platform::windowWidth(), 1500);
  EXPECT_EQ(platform::windowHeight(), 1000);
}

// A texture asked for larger than the bound is made at the bound.
TEST_F(TextureBoundTest, NoTextureIsMadeLargerThanTheLargestTexture) {
  start(1280, 720);
  bound(1000, 600);
  const platform::Sprite* face = platform::findObject("HintButton")->get<platform::UiImage>()->sprite;
  ASSERT_NE(face, nullptr);
  const platform::CachedTexture t = platform::spriteTexture(*face, 5000, 5000);
  ASSERT_NE(t.texture, nullptr);
  EXPECT_LE(t.width, 1000);
  EXPECT_LE(t.height, 600);
  EXPECT_EQ(t.height, 600) << "as large as the bound allows";
}

// After the window shrinks the cache holds no more than at the small size before: nothing made
// for the large window stays, neither textures nor font faces.
TEST_F(TextureBoundTest, WhatALargeWindowNeededGoesWhenTheWindowShrinks) {
  start(800, 450);
  harness->step(2);
  const platform::TextureCacheFigures small = cache();
  harness->resize(2560, 1440);
  harness->step(2);
  EXPECT_GT(cache().pixels, 4 * small.pixels);
  harness->resize(800, 450);
  harness->step(2);
  EXPECT_LE(cache().pixels, small.pixels);
  EXPECT_LE(cache().textures, small.textures);
  EXPECT_LE(cache().fonts, small.fonts);
  EXPECT_LE(cache().largestSide, 800);
}

}  // namespace
