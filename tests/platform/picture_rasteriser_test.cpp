// Pictures rasterised on the rasteriser's own threads: each job done comes back at the size asked
// for with its looks (a sliced sprite's pieces), one that cannot be drawn comes back empty, and
// the rasteriser goes at once with pictures still queued (its threads joined, nothing waited for).
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <memory>
#include <vector>

#include "platform/harness.h"

#include "fixture_sprites.h"
#include "picture_rasteriser.h"

namespace {

class PictureRasteriserTest : public ::testing::Test {
 protected:
  platform::Harness h;
  fixture::SpritePack pack{h.persistentPath()};
  std::atomic<int> woken{0};
};

TEST_F(PictureRasteriserTest, DrawsEachPictureAtItsSizeAndSaysSo) {
  ASSERT_NE(pack.square(), nullptr);
  ASSERT_NE(pack.panel(), nullptr);
  platform::Sprite missing = *pack.square();
  missing.svgPath += ".gone";
  platform::PictureRasteriser rasteriser([this] { ++woken; });
  const auto square = rasteriser.rasterise(*pack.square(), 37, 37);
  const auto panel = rasteriser.rasterise(*pack.panel(), 96, 96);
  const auto gone = rasteriser.rasterise(missing, 10, 10);
  rasteriser.awaitAll();
  for (const auto& job : {square, panel, gone}) EXPECT_TRUE(job->done.load());
  EXPECT_EQ(woken.load(), 3);
  EXPECT_TRUE(rasteriser.takeArrivals());
  EXPECT_FALSE(rasteriser.takeArrivals()) << "told once";

  SDL_Surface* s = square->takeSurface();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 37);
  EXPECT_EQ(s->h, 37);
  EXPECT_TRUE(square->looks.opaque);
  SDL_FreeSurface(s);
  ASSERT_NE(panel->surface, nullptr);
  EXPECT_FALSE(panel->looks.opaque) << "round corners";
  EXPECT_TRUE(panel->looks.pieces[1][1].uniform && panel->looks.pieces[1][1].opaque) << "a blue centre";
  EXPECT_FALSE(panel->looks.pieces[0][0].opaque) << "a round corner";
  EXPECT_EQ(gone->surface, nullptr);
}

TEST_F(PictureRasteriserTest, GoesAtOnceWithPicturesStillQueued) {
  std::vector<std::shared_ptr<platform::PictureJob>> jobs;
  {
    platform::PictureRasteriser rasteriser([this] { ++woken; });
    for (int i = 0; i < 200; ++i) jobs.push_back(rasteriser.rasterise(*pack.panel(), 1500, 1500));
  }
  int done = 0;
  for (const auto& job : jobs) done += job->done.load() ? 1 : 0;
  EXPECT_LT(done, 200) << "the queue was dropped, not drawn";
  EXPECT_EQ(done, woken.load());
}

}  // namespace
