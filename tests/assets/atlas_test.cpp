// The shipped atlas pack: every sheet and sprite the game looks up is present, in load order,
// with its declared size; nine-slice borders fit their sprites; and every SVG stays within what
// the game's rasteriser (nanosvg) can draw.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/xml.h"

namespace {

// The path is built by pasting string literals, so VELMORA_SOURCE_DIR has to be a quoted string.
// The tests read the atlas in the source tree, not a copy in the build folder.
const std::string kAtlas = VELMORA_SOURCE_DIR "/assets/atlas";

// One sheet as the tests require it. A sprite has the common size unless otherSizes names it, and
// it must have no nine-slice border unless sliced names it.
struct Expected {
  std::string sheet;
  std::vector<std::string> sprites;
  float width, height;  // the size of most sprites of the sheet
  // The empty defaults here and on sliced let an entry stop after its height, as the main and
  // start sheets do.
  std::map<std::string, std::pair<float, float>> otherSizes = {};
  std::set<std::string> sliced = {};
};

// Both ends are included: numbered("tip_", 1, 5) gives tip_1 to tip_5. A start above the end gives
// an empty list.
std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
  std::vector<std::string> v;
  for (int i = from; i <= to; ++i) v.push_back(prefix + std::to_string(i));
  return v;
}

// The order of the sheets here is the load order the first test demands, while the order of the
// sprites within a sheet is not checked. A sprite added to the pack must be added here too,
// because the size test also compares the counts.
std::vector<Expected> expectedPack() {
  std::vector<std::string> grid = {"grid_off"};
  std::set<std::string> bases;
  // Each grade adds four names, so the sheet has 1 + 5 * 4 + 3 = 24 sprites. The base_ names also
  // go into bases, which marks them as the sheet's nine-slice sprites.
  for (int g = 1; g <= 5; ++g) {
    std::string s = std::to_string(g);
    for (const char* p : {"grid_", "grid_a_", "grid_on_", "base_"}) grid.push_back(p + s);
    bases.insert("base_" + s);
  }
  grid.insert(grid.end(), {"focus_ring", "hint_ring", "hint_line"});
  std::vector<std::string> help = numbered("tip_", 1, 5);
  help.insert(help.end(), {"tips_order_4", "tips_order_5"});
  return {
      {"grid", grid, 100, 100, {}, bases},
      {"main",
       {"smaller", "equal", "larger", "eye_open", "eye_closed", "level_locked", "level_in_progress",
        "level_unlocked", "badge_ring", "dead_line"},
       100, 100},
      {"common", {"bg", "card", "button", "button_primary", "round"}, 96, 96, {{"bg", {256, 256}}},
       {"bg", "card", "button", "button_primary"}},
      {"start",
       {"music_on", "music_off", "sound_on", "sound_off", "order_3", "order_4", "order_5", "daily_board", "new_board",
        "open_code", "statistics"},
       128, 128},
      {"title", {"title_latin", "title_chinese"}, 960, 240},
      {"icons",
       {"back", "help", "hint", "colour", "clear", "replay", "next", "more_games", "play", "exit", "close", "prev",
        "share", "rate", "star", "lock", "check", "undo", "redo", "step", "fullscreen", "settings", "erase"},
       128, 128},
      {"levels",
       {"entry_locked", "entry_open", "entry_half_done", "entry_solved", "entry_selected", "preview_frame", "grade_1",
        "grade_2", "grade_3", "grade_4", "grade_5"},
       96,
       96,
       {{"grade_1", {100, 20}}, {"grade_2", {100, 20}}, {"grade_3", {100, 20}}, {"grade_4", {100, 20}},
        {"grade_5", {100, 20}}},
       {"preview_frame"}},
      {"help", help, 400, 300},
      {"ads", {"cover_orrinfell", "cover_sablewick", "cover_cardelune", "ad_frame"}, 300, 400, {}, {"ad_frame"}},
  };
}

TEST(AtlasPack, SheetsLoadInDeclaredOrder) {
  auto sheets = platform::loadSpriteSheets(kAtlas);
  auto expected = expectedPack();
  // This must stop the test, because the loop below indexes sheets by the length of expected and
  // would read past the end of a shorter pack.
  ASSERT_EQ(sheets.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(sheets[i]->name(), expected[i].sheet) << "sheet " << i;
}

TEST(AtlasPack, NoSheetNameContainsAnother) {
  auto sheets = platform::loadSpriteSheets(kAtlas);
  // Without this an empty pack would pass, as the loops would compare nothing.
  ASSERT_FALSE(sheets.empty());
  for (const auto& a : sheets) {
    for (const auto& b : sheets) {
      // This compares the pointers, so a sheet is skipped only against itself. Two sheets of the
      // same name still fail, since a name contains itself. Each pair comes up in both orders, so
      // one find per pass is enough.
      if (a == b) continue;
      EXPECT_EQ(a->name().find(b->name()), std::string::npos) << a->name() << " contains " << b->name();
    }
  }
}

TEST(AtlasPack, EverySpriteExistsWithItsDeclaredSize) {
  auto sheets = platform::loadSpriteSheets(kAtlas);
  for (const Expected& e : expectedPack()) {
    // The sheet is looked up by name, so a wrong load order fails only the order test and does not
    // upset the sizes checked here.
    const platform::SpriteSheet* sheet = nullptr;
    for (const auto& s : sheets) {
      if (s->name() == e.sheet) sheet = s.get();
    }
    ASSERT_NE(sheet, nullptr) << "missing sheet " << e.sheet;
    // The lookups below find missing names only; the count is what reveals a sprite in the pack
    // that the list does not name.
    EXPECT_EQ(sheet->spriteCount(), e.sprites.size()) << "sheet " << e.sheet;
    for (const std::string& name : e.sprites) {
      const platform::Sprite* sp = sheet->find(name);
      EXPECT_NE(sp, nullptr) << "missing sprite " << e.sheet << "/" << name;
      // EXPECT_NE lets the test go on, so the null pointer has to be skipped here. The remaining
      // sprites are still checked and reported in the same run.
      if (!sp) continue;
      auto size = std::make_pair(e.width, e.height);
      // In the common sheet bg is found here and must be 256 by 256, while card keeps the sheet's
      // 96 by 96.
      if (auto it = e.otherSizes.find(name); it != e.otherSizes.end()) size = it->second;
      EXPECT_FLOAT_EQ(sp->pixelWidth, size.first) << e.sheet << "/" << name;
      EXPECT_FLOAT_EQ(sp->pixelHeight, size.second) << e.sheet << "/" << name;
      if (e.sliced.count(name)) {
        EXPECT_TRUE(sp->slice.has_value()) << e.sheet << "/" << name << " should be nine-slice";
        if (!sp->slice) continue;
        const platform::NineSlice& s = *sp->slice;
        EXPECT_GT(s.left, 0);
        EXPECT_GT(s.top, 0);
        EXPECT_GT(s.right, 0);
        EXPECT_GT(s.bottom, 0);
        // Strictly less, so that some middle is left between the borders: at a width of 96,
        // borders of 48 and 48 fail, while 47 and 48 leave one pixel.
        EXPECT_LT(s.left + s.right, sp->pixelWidth) << e.sheet << "/" << name;
        EXPECT_LT(s.top + s.bottom, sp->pixelHeight) << e.sheet << "/" << name;
      } else {
        EXPECT_FALSE(sp->slice.has_value()) << e.sheet << "/" << name << " is not a nine-slice sprite";
      }
    }
  }
}

// Walks an SVG tree, collecting element names, ids and url(#...) references.
void walk(const platform::XmlNode& node, const std::function<void(const platform::XmlNode&)>& visit) {
  // A node is visited before its children, in document order, and the root passed in is visited
  // too.
  visit(node);
  for (const platform::XmlNode& c : node.children()) walk(c, visit);
}

// The ASSERT lines return from this function only, so a caller that loops goes on to the next
// file. The trace adds the path to each failure, which would otherwise not tell which SVG is
// meant.
void checkDrawableSvg(const std::string& path, float width, float height) {
  SCOPED_TRACE(path);
  platform::XmlDocument doc;
  std::string error;
  ASSERT_TRUE(doc.loadFile(path, platform::kMiB, &error)) << error;
  platform::XmlNode svg = doc.document().child("svg");
  ASSERT_TRUE(svg);
  // nanosvg scales by the viewBox: it must match the declared pixel size.
  auto viewBox = svg.attribute("viewBox");
  ASSERT_TRUE(viewBox.has_value());
  std::istringstream in(*viewBox);
  // The starting values make a short viewBox fail. The numbers must be parted by white space:
  // "0,0,256,256" stops at the first comma, so w and h stay 0 and miss the declared size.
  float x = -1, y = -1, w = 0, h = 0;
  in >> x >> y >> w >> h;
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_FLOAT_EQ(w, width);
  EXPECT_FLOAT_EQ(h, height);

  static const std::set<std::string> unsupported = {"text", "tspan", "filter", "mask", "clipPath", "pattern",
                                                    "use", "image", "style", "foreignObject", "symbol"};
  // Both sets are filled during the walk and compared only after it, because a shape may refer to
  // a gradient that is defined further down the file.
  std::set<std::string> ids, refs;
  walk(svg, [&](const platform::XmlNode& n) {
    EXPECT_EQ(unsupported.count(n.name()), 0u) << "element <" << n.name() << "> is not drawn by nanosvg";
    if (auto id = n.attribute("id")) ids.insert(*id);
    for (const char* attr : {"fill", "stroke"}) {
      auto v = n.attribute(attr);
      // Only a value that starts with url(# counts, so plain colours are passed over. For
      // "url(#glow)" the bracket is at 9, so 9 - 5 = 4 characters are taken from position 5,
      // giving "glow".
      if (v && v->rfind("url(#", 0) == 0) refs.insert(v->substr(5, v->find(')') - 5));
    }
    // The loop above reads only the fill and stroke attributes, so a reference inside a style
    // attribute would escape the check for missing ids.
    EXPECT_FALSE(n.attribute("style").has_value()) << "style attributes are not used in our sources";
    EXPECT_FALSE(n.attribute("filter").has_value());
    EXPECT_FALSE(n.attribute("clip-path").has_value());
    EXPECT_FALSE(n.attribute("mask").has_value());
  });
  for (const std::string& r : refs) EXPECT_EQ(ids.count(r), 1u) << "url(#" << r << ") points nowhere";
}

TEST(AtlasPack, EverySvgIsDrawableByTheRasteriser) {
  auto sheets = platform::loadSpriteSheets(kAtlas);
  ASSERT_FALSE(sheets.empty());
  for (const auto& sheet : sheets) {
    for (size_t i = 0; i < sheet->spriteCount(); ++i) {
      // Going by index covers whatever the sheets hold, including a sprite that expectedPack does
      // not list. The size compared is the one the loaded sheet declares.
      const platform::Sprite* sp = sheet->sprite(i);
      checkDrawableSvg(sp->svgPath, sp->pixelWidth, sp->pixelHeight);
    }
  }
}

TEST(AppIcon, IsA256SquareDrawableSvg) {
  // The icon is read by its own path and not through a sheet, so its size is stated here.
  checkDrawableSvg(VELMORA_SOURCE_DIR "/assets/icons/velmora.svg", 256, 256);
}

}  // namespace
