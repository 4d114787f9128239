// Drawing through the software renderer: a small demo scene of sprites, texts and filled
// rectangles, captured to PNG; missing art draws nothing and is logged once.
#include <gtest/gtest.h>

#include "fixture_sprites.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace {

// The colour as 0xRRGGBB.
unsigned rgb(platform::Color c) {
  // Adding 0.5 before the cast rounds to the nearest byte; plain truncation would turn a channel
  // that reads back as 245.99 into 245 instead of 246 (0xF6) and break the exact comparisons.
  auto byte = [](float v) { return static_cast<unsigned>(v * 255 + 0.5f); };
  return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// The background the harness is asked to paint, and what its pixels read back as.
constexpr unsigned kPaper = 0xF6F1E7u;

// The paper colour goes in through the options because the fixture builds its harness in a member
// initialiser, before a test body could set anything.
platform::HarnessOptions withPaper() {
  platform::HarnessOptions options;
  options.paper = platform::colorFromHex("#F6F1E7");
  return options;
}

class Drawing : public ::testing::Test {
 protected:
  // Must stay declared before `pack`: members are initialised in declaration order, and the pack
  // writes its files into this harness's folder.
  platform::Harness h{withPaper()};
  fixture::SpritePack pack{h.persistentPath()};

  // Only registers the builder under "demo"; the test then loads it by name. The lambda captures
  // the fixture, so it may run only while the fixture lives.
  void demoScene() {
    platform::registerScene("demo", [this] {
      auto& square = platform::createObject("square");
      square.setPosition({-4, 0, 0});
      square.setScale({2, 2, 1});
      square.add<platform::SpriteRenderer>().sprite = pack.square();
      auto& label = platform::createObject("label");
      auto& text = label.add<platform::TextLabel>();
      text.text = "15";
      text.font = platform::font("ui");
      text.fontSize = 20;
      auto& canvas = platform::createUiObject("canvas", nullptr);
      auto& bar = platform::createUiObject("bar", &canvas);
      // Anchored to the middle of the right edge: on the 1280 px wide screen the centre is 1280 -
      // 100 = 1180, so the bar spans 1130 to 1230.
      bar.get<platform::UiRect>()->place({1, 0.5f}, {-100, 0}, {100, 100});
      auto& fill = bar.add<platform::UiImage>();
      fill.fill = true;
      fill.color = platform::colorFromHex("#00FF00");
      fill.cornerRadius = 16;
      auto& caption = platform::createUiObject("caption", &canvas);
      caption.get<platform::UiRect>()->place({0.5f, 1}, {0, -60}, {400, 80});
      caption.add<platform::UiText>().text = "关卡 Level 1";
      caption.get<platform::UiText>()->font = platform::font("ui");
      auto& panel = platform::createUiObject("panel", &canvas);
      // The anchor is the bottom centre and the offset points up, which puts the centre at screen
      // y 720 - 100 = 620 and the sides at 490 and 790.
      panel.get<platform::UiRect>()->place({0.5f, 0}, {0, 100}, {300, 120});
      auto& sliced = panel.add<platform::UiImage>();
      sliced.sprite = pack.panel();
      sliced.type = platform::UiImage::Type::Sliced;
    });
  }
};

// Checks the file first, then single pixels chosen on or near the edges of the shapes, so a wrong
// anchor, scale or offset shows up as a wrong colour.
TEST_F(Drawing, ADemoSceneCapturesToAPngWithItsSpritesAndRects) {
  demoScene();
  h.loadScene("demo");
  ASSERT_TRUE(h.screenshot("shot.png"));
  // A bare file name given to the capture lands in the persistent folder.
  std::string path = h.persistentPath() + "/shot.png";
  auto bytes = platform::readFileBytes(path, 16 * platform::kMiB);
  ASSERT_TRUE(bytes);
  // A PNG signature starts with one non-text byte, so the letters are at offsets 1 to 3.
  EXPECT_EQ(bytes->substr(1, 3), "PNG");
  // Camera: 72 px per unit at 720 px; the 2-unit square at x = -4 covers 640 - 360 +- 72.
  EXPECT_GT(bytes->size(), 1000u);
  // x = -4 is pixel 640 - 4 * 72 = 352 and the square reaches 72 px to each side, so column 280 is
  // its leftmost.
  EXPECT_EQ(rgb(h.pixelAt(280, 360)), 0xFF0000u);
  EXPECT_EQ(rgb(h.pixelAt(1130, 360)), 0x00FF00u) << "the filled rect anchored to the right edge";
  EXPECT_EQ(rgb(h.pixelAt(640, 620)), 0x0000FFu) << "the centre of the sliced panel";
  // Only 10 px in from the panel's left side at 490, well away from the stretched middle.
  EXPECT_EQ(rgb(h.pixelAt(500, 620)), 0x0000FFu) << "sliced panels stretch without losing the fill";
  EXPECT_EQ(rgb(h.pixelAt(10, 10)), kPaper) << "the cleared background";
}

TEST_F(Drawing, WorldLabelsAreAnchoredAtTheirObject) {
  auto& label = platform::createObject("label");
  label.setPosition({2, 0, 0});
  auto& text = label.add<platform::TextLabel>();
  text.text = "88";
  text.font = platform::font("ui");
  text.fontSize = 30;
  text.color = platform::colorFromHex("#000000");
  text.anchor = platform::TextLabel::Anchor::MiddleLeft;
  h.step();
  // x = 2 world units is 784 px; the text lies to the right of it, nothing to the left.
  bool inkRight = false, inkLeft = false;
  for (int x = 784; x < 850; ++x) inkRight |= rgb(h.pixelAt(x, 362)) != kPaper;
  // Stops 4 px short of the anchor at 784, so a glyph's soft edge is not counted as ink on the
  // left.
  for (int x = 700; x < 780; ++x) inkLeft |= rgb(h.pixelAt(x, 362)) != kPaper;
  EXPECT_TRUE(inkRight);
  EXPECT_FALSE(inkLeft);
}

TEST_F(Drawing, StretchedWorldSpritesWithBordersKeepTheirCornersAndShowNoSeams) {
  // The panel is 48 SVG px (0.48 units, 34.56 px here) with 12 px corners: 8.64 px on screen.
  struct Case {
    float sx, sy;
  };
  // Wide, square and tall, so that each axis is stretched both more and less than the other.
  for (Case c : {Case{10, 5}, Case{8, 8}, Case{5, 10}}) {
    SCOPED_TRACE(std::to_string(c.sx) + " x " + std::to_string(c.sy));
    auto& base = platform::createObject("base");
    base.setScale({c.sx, c.sy, 1});
    base.add<platform::SpriteRenderer>().sprite = pack.panel();
    h.step();
    // For 10 x 5 the half sizes are 172.8 and 86.4 px, which puts the top left corner at (467,
    // 273) after truncation.
    float halfW = 0.48f * c.sx * 72 / 2, halfH = 0.48f * c.sy * 72 / 2;
    int left = static_cast<int>(640 - halfW), top = static_cast<int>(360 - halfH);
    // Scaled as a picture the corner would be cut away far past these 5 px.
    EXPECT_EQ(rgb(h.pixelAt(left + 5, top + 5)), 0x0000FFu) << "just inside the corner";
    EXPECT_EQ(rgb(h.pixelAt(left + 1, top + 1)), kPaper) << "the corner is still round";
    EXPECT_EQ(rgb(h.pixelAt(640, top + 2)), 0x0000FFu) << "the top edge runs across";
    int seams = 0;  // background showing between the pieces
    // The middle row crosses the joins between columns and the middle column those between rows;
    // both loops stay 2 px inside the outline to skip its blended edge.
    for (int x = left + 2; x < 640 + halfW - 2; ++x) seams += rgb(h.pixelAt(x, 360)) != 0x0000FFu;
    for (int y = top + 2; y < 360 + halfH - 2; ++y) seams += rgb(h.pixelAt(640, y)) != 0x0000FFu;
    EXPECT_EQ(seams, 0);
    // Destruction takes effect with the next step. Without it this panel would still be drawn at
    // the same centre under the next case's.
    base.destroy();
    h.step();
  }
}

// A text's colour is in the pixels drawn for it: the same words in two colours are two pictures,
// each drawn in its own colour, the translucent one blended over the paper behind it.
TEST_F(Drawing, TheSameTextInTwoColoursDrawsEachInItsOwn) {
  struct Case {
    const char* hex;
    float y;  // of its box, from the top; the box lies in the upper or the lower half of the window
    unsigned fullyInked;  // a pixel the glyphs cover whole
  };
  const Case cases[] = {{"#C00000", 80, 0xC00000u}, {"#0000C099", 440, 0x6260D0u}};  // 60 % over the paper
  platform::registerScene("texts", [&cases] {
    auto& canvas = platform::createUiObject("canvas", nullptr);
    for (const Case& c : cases) {
      auto& box = platform::createUiObject(c.hex, &canvas);
      box.get<platform::UiRect>()->place({0, 1}, {100, -c.y}, {600, 200});
      auto& text = box.add<platform::UiText>();
      text.text = "8888";
      text.font = platform::font("ui");
      text.fontSize = 150;
      text.color = platform::colorFromHex(c.hex);
    }
  });
  h.loadScene("texts");
  h.step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex);
    bool inked = false;
    for (const platform::Color& p : h.pixels(0, c.y < 360 ? 0 : 360, 1280, 360)) {
      const unsigned v = rgb(p);
      const auto near = [&](int shift) {
        return std::abs(static_cast<int>((v >> shift) & 0xFF) - static_cast<int>((c.fullyInked >> shift) & 0xFF)) <= 2;
      };
      inked = inked || (near(16) && near(8) && near(0));
    }
    EXPECT_TRUE(inked) << "no pixel of the text in its colour";
  }
}

TEST_F(Drawing, MissingArtIsLoggedOnceAndDrawsNothing) {
  platform::Sprite ghost;
  ghost.name = "ghost";
  ghost.svgPath = h.persistentPath() + "/nowhere/ghost.svg";
  ghost.pixelWidth = ghost.pixelHeight = 100;
  // Two objects share one sprite and three frames follow, so the single log line expected below
  // covers repeats across both objects and frames.
  for (int i = 0; i < 2; ++i) platform::createObject("ghost").add<platform::SpriteRenderer>().sprite = &ghost;
  EXPECT_EQ(platform::font("no-such-font"), nullptr);
  EXPECT_EQ(platform::font("no-such-font"), nullptr);
  h.step(3);
  int ghostLines = 0, fontLines = 0;
  for (const auto& line : h.logLines()) {
    ghostLines += line.find("ghost") != std::string::npos;
    fontLines += line.find("no-such-font") != std::string::npos;
  }
  EXPECT_EQ(ghostLines, 1);
  EXPECT_EQ(fontLines, 1);
  EXPECT_TRUE(h.screenshot("blank.png"));
}

// The capture does not create missing folders: it returns false and logs the reason.
TEST_F(Drawing, AFailedCaptureReportsFailure) {
  EXPECT_FALSE(h.screenshot(h.persistentPath() + "/no/such/folder/shot.png"));
  EXPECT_TRUE(h.logged("cannot write"));
}

TEST(Harnesses, SeveralInOneProcessStartAndStopCleanly) {
  // Each round's harness is destroyed at the closing brace before the next is built, and the same
  // scene name is registered afresh every time.
  for (int i = 0; i < 3; ++i) {
    platform::Harness h;
    platform::registerScene("again", [] { platform::createObject("thing"); });
    h.loadScene("again");
    EXPECT_NE(platform::findObject("thing"), nullptr);
    EXPECT_TRUE(h.screenshot("again.png"));
  }
  EXPECT_FALSE(platform::engineRunning());
}

}  // namespace
