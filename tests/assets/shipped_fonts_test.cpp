// The interface fonts of the build's data folder, read straight from their files: every character
// of every text of the three language tables has a glyph in each of them, and the bold files are
// real bold weights.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/xml.h"

namespace {

// These are the files in the build folder, so the data has to be built before the test can pass.
const std::string kData = std::string(VELMORA_BINARY_DIR) + "/data";
const char* const kTables[] = {"English", "Chinese", "ChineseTraditional"};

struct UiFace {
  const char* file;
  int weight;  // the OS/2 weight class
};
const UiFace kUiFaces[] = {{"ui.otf", 400}, {"ui-bold.otf", 700}, {"ui-tc.otf", 400}, {"ui-tc-bold.otf", 700}};

// An OpenType file: its tables by tag, its character map.
class FontFile {
 public:
  // The whole file is held in memory. If it cannot be opened, bytes_ stays empty, the reads give 0
  // and no table is found, so the tests fail on a missing glyph or weight.
  explicit FontFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    bytes_ = all.str();
  }

  std::optional<std::uint32_t> table(const char* tag) const {
    const std::uint32_t count = u16(4);
    for (std::uint32_t i = 0; i < count; ++i) {
      // The table records start at byte 12 and take 16 bytes each, with the tag first and the
      // offset 8 bytes in. The third record (i = 2) starts at 44 and has its offset at 52.
      const std::size_t record = 12 + 16 * i;
      if (bytes_.compare(record, 4, tag) == 0) return u32(record + 8);
    }
    return std::nullopt;
  }

  int weightClass() const {
    const auto os2 = table("OS/2");
    // Without the table the result is 0, which matches none of the weights in kUiFaces.
    return os2 ? static_cast<int>(u16(*os2 + 4)) : 0;
  }

  // Whether the character map gives `c` a glyph other than the missing-glyph box.
  bool hasGlyph(char32_t c) const {
    const auto cmap = table("cmap");
    if (!cmap) return false;
    bool found = false;
    for (std::uint32_t i = 0, n = u16(*cmap + 2); i < n && !found; ++i) {
      // The offset in a subtable record counts from the start of cmap, not of the file. Subtables
      // of formats other than 4 and 12 are passed over, and one subtable with the glyph is enough.
      const std::size_t sub = *cmap + u32(*cmap + 4 + 8 * i + 4);
      if (u16(sub) == 4) found = format4Glyph(sub, c) != 0;
      else if (u16(sub) == 12) found = format12Glyph(sub, c) != 0;
    }
    return found;
  }

 private:
  std::uint32_t u16(std::size_t at) const {
    if (at + 2 > bytes_.size()) return 0;
    // The file stores the high byte first. The casts keep bytes from 0x80 up from turning negative
    // where char is signed, which would spoil the combined value.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at]) << 8 | static_cast<unsigned char>(bytes_[at + 1]));
  }
  std::uint32_t u32(std::size_t at) const { return u16(at) << 16 | u16(at + 2); }

  std::uint32_t format4Glyph(std::size_t sub, char32_t c) const {
    const std::uint32_t segments2 = u16(sub + 6);
    // segments2 is twice the segment count, hence the byte length of each array. The extra 2 skips
    // a padding field after the ends. With four segments it is 8, and the arrays start at 14, 24,
    // 32 and 40.
    const std::size_t ends = sub + 14, starts = ends + segments2 + 2, deltas = starts + segments2,
                      ranges = deltas + segments2;
    for (std::uint32_t s = 0; s < segments2; s += 2) {
      const std::uint32_t start = u16(starts + s), end = u16(ends + s);
      if (c < start || c > end) continue;
      const std::uint32_t delta = u16(deltas + s), range = u16(ranges + s);
      // The sum wraps at 16 bits, which is how a delta moves glyph numbers down: 0x41 + 0xffe0 is
      // 0x10021, masked to glyph 0x21.
      if (range == 0) return (c + delta) & 0xffff;
      // The range offset counts in bytes from its own entry in the array, so that entry's position
      // is part of the address.
      const std::uint32_t glyph = u16(ranges + s + range + 2 * (c - start));
      return glyph == 0 ? 0 : (glyph + delta) & 0xffff;
    }
    return 0;
  }

  std::uint32_t format12Glyph(std::size_t sub, char32_t c) const {
    for (std::uint32_t g = 0, n = u32(sub + 12); g < n; ++g) {
      const std::size_t group = sub + 16 + 12 * g;
      // A group is 12 bytes: first character, last character, glyph of the first. With a group
      // from 0x4E00 whose first glyph is 100, 0x4E03 gives 103.
      if (c >= u32(group) && c <= u32(group + 4)) return u32(group + 8) + (c - u32(group));
    }
    return 0;
  }

  std::string bytes_;
};

std::u32string codePoints(const std::string& utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int extra = lead < 0x80 ? 0 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
    // The mask keeps the payload bits of the lead byte, and each later byte adds six. For E9 97
    // 9C, extra is 2 and the mask 0x0f, so 9 becomes 0x257 and then 0x95DC. The input is taken to
    // be valid UTF-8.
    char32_t c = extra == 0 ? lead : lead & (0x3f >> extra);
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k) c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

struct TableText {
  std::string name, text;
};

std::vector<TableText> tableTexts(const char* table) {
  platform::XmlDocument doc;
  std::string error;
  // An ASSERT cannot be used in a function that returns a value, so a failed load is reported and
  // the function goes on.
  EXPECT_TRUE(doc.loadFile(kData + "/language/" + table + ".xml", 1 << 20, &error)) << table << ": " << error;
  std::vector<TableText> texts;
  for (const platform::XmlNode& s : doc.document().child("root").children()) {
    if (s.name() == "string") texts.push_back({s.attribute("name").value_or("?"), s.allText()});
  }
  return texts;
}

std::string hex(char32_t c) {
  std::ostringstream out;
  out << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(c);
  return out.str();
}

TEST(ShippedFonts, EveryTextOfTheLanguageTablesHasAllItsGlyphs) {
  for (const UiFace& face : kUiFaces) {
    const FontFile font(kData + "/fonts/" + face.file);
    for (const char* table : kTables) {
      const std::vector<TableText> texts = tableTexts(table);
      // A table that yields few or no texts would otherwise pass with hardly a character checked.
      EXPECT_GT(texts.size(), 20u) << table;
      for (const TableText& t : texts) {
        for (char32_t c : codePoints(t.text)) {
          if (c < 0x20) continue;  // line breaks and tabs are laid out, not drawn
          EXPECT_TRUE(font.hasGlyph(c)) << face.file << " lacks " << hex(c) << " of " << table << "/" << t.name;
        }
      }
    }
  }
}

TEST(ShippedFonts, MissingCharactersAreFound) {
  // Outside the texts, so cut away: the check above would see a gap.
  const FontFile font(kData + "/fonts/ui.otf");
  EXPECT_TRUE(font.hasGlyph(U'A'));
  EXPECT_TRUE(font.hasGlyph(U'關'));
  // These misses show that hasGlyph can say no, without which the test above would prove nothing.
  // The last character lies above 0xffff, where format 4 cannot reach.
  for (char32_t absent : {U'\u0416', U'\u3042', U'\U0001F600'}) EXPECT_FALSE(font.hasGlyph(absent)) << hex(absent);
}

TEST(ShippedFonts, BoldFilesAreRealBoldWeights) {
  for (const UiFace& face : kUiFaces) {
    // The weight comes from inside the file, so a regular face copied to a bold name fails with
    // 400 against 700.
    EXPECT_EQ(FontFile(kData + "/fonts/" + face.file).weightClass(), face.weight) << face.file;
  }
}

}  // namespace
