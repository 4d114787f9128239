// The covers of the house advert as drawn, pixel by pixel along their four edges at window sizes
// that scale them by whole, half and odd factors: across the band by each edge the colour may
// cross one line (the inner rule of the cover), never alternate dark and light in stripes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ads/house_ad_card.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace {

constexpr float kBand = 0.08f;      // of the cover's width: the edge band, rule and spine included
constexpr float kContrast = 10;     // luminance steps (of 255) that count as a change
constexpr int kAllowedTurns = 1;    // one line: up then down, or down then up
constexpr int kSoftEdge = 2;        // pixels

float luminance(const platform::Color& c) { return 255 * (0.299f * c.r + 0.587f * c.g + 0.114f * c.b); }

// How often a profile changes between rising and falling by more than kContrast.
int turns(const std::vector<float>& profile) {
  int count = 0, direction = 0;
  float low = profile.front(), high = profile.front(), extreme = profile.front();
  for (float v : profile) {
    if (direction == 0) {
      low = std::min(low, v);
      high = std::max(high, v);
      if (v - low > kContrast) direction = 1;
      else if (high - v > kContrast) direction = -1;
      extreme = v;
    } else if ((v - extreme) * static_cast<float>(direction) > 0) {
      extreme = v;
    } else if (std::fabs(v - extreme) > kContrast) {
      ++count;
      direction = -direction;
      extreme = v;
    }
  }
  return count;
}

std::string shown(const std::vector<float>& profile) {
  std::ostringstream out;
  for (float v : profile) out << static_cast<int>(v) << ' ';
  return out.str();
}

// The drawn pixels of one cover, read at once.
class CoverPixels {
 public:
  CoverPixels(const platform::Harness& harness, const platform::Rect& r)
      : left_(static_cast<int>(std::ceil(r.x))), top_(static_cast<int>(std::ceil(r.y))),
        width_(static_cast<int>(std::floor(r.x + r.w)) - left_), height_(static_cast<int>(std::floor(r.y + r.h)) - top_),
        pixels_(harness.pixels(left_, top_, width_, height_)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  // `length` pixels from (x, y) of the cover stepping (dx, dy).
  std::vector<float> profile(int x, int y, int dx, int dy, int length) const {
    std::vector<float> p;
    for (int i = 0; i < length; ++i) {
      p.push_back(luminance(pixels_[static_cast<size_t>((y + i * dy) * width_ + x + i * dx)]));
    }
    return p;
  }

 private:
  int left_, top_, width_, height_;
  std::vector<platform::Color> pixels_;
};

struct Edge {
  const char* name;
  bool vertical;  // a left or right edge: profiles run along rows
  bool far;       // the right or bottom edge: profiles run inward from it
};

constexpr Edge kEdges[] = {{"left", true, false}, {"right", true, true}, {"top", false, false}, {"bottom", false, true}};

void expectNoStripes(const CoverPixels& cover, const Edge& edge) {
  const int band = std::max(4, static_cast<int>(std::lround(kBand * static_cast<float>(cover.width()))));
  const int along = edge.vertical ? cover.height() : cover.width();
  int striped = 0;
  std::string first;
  // Between the rounded corners.
  for (int t = along / 10; t < along - along / 10; ++t) {
    // Inside the shape's own soft edge, which a cover drawn at a fractional place spreads over
    // its two outermost pixels.
    const int start = edge.far ? (edge.vertical ? cover.width() : cover.height()) - 1 - kSoftEdge : kSoftEdge;
    const int step = edge.far ? -1 : 1;
    const std::vector<float> p = edge.vertical ? cover.profile(start, t, step, 0, band) : cover.profile(t, start, 0, step, band);
    if (turns(p) > kAllowedTurns && striped++ == 0) first = "at " + std::to_string(t) + ": " + shown(p);
  }
  EXPECT_EQ(striped, 0) << edge.name << " edge striped on " << striped << " lines, first " << first;
}

class CoverEdges : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(CoverEdges, CrossAtMostOneLine) {
  platform::HarnessOptions options;
  options.width = GetParam().first;
  options.height = GetParam().second;
  platform::Harness harness(options);
  platform::registerScene("main", [] {});
  harness.loadScene("main");
  HouseAdCard::show([] {});
  harness.step(2);
  for (const char* game : {"Orrinfell", "Sablewick", "Cardelune"}) {
    SCOPED_TRACE(game);
    const platform::SceneObject* object = platform::findObject(std::string("Cover_") + game);
    ASSERT_NE(object, nullptr);
    const CoverPixels cover(harness, object->get<platform::UiRect>()->screenRect());
    for (const Edge& edge : kEdges) expectNoStripes(cover, edge);
  }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, CoverEdges,
                         ::testing::Values(std::pair{1280, 720}, std::pair{640, 360}, std::pair{720, 1280},
                                           std::pair{2560, 1080}, std::pair{1111, 777}, std::pair{480, 854}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
