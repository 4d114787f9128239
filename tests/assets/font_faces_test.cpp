// Which files a font draws in: its regular face, and its bold face only where the data folder
// ships one; and which interface font each system language gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/pack_fixture.h"
#include "platform/core/files.h"
#include "platform/engine.h"
#include "platform/font.h"

namespace {

struct FaceCase {
  const char* name;
  std::vector<std::string> files;  // in <data>/fonts
  // An empty regular name means that font() must give null and fontShipped() false; bold is then
  // not looked at.
  std::string regular, bold;       // file names the font draws in; empty: no font
};

// In the fourth case ui.ttc is written first and ui.otf still wins, so the order of writing does
// not decide. The third shows that the bold file is searched for apart from the kind of the
// regular one.
const FaceCase kFaceCases[] = {
    {"a regular and a bold file", {"ui.otf", "ui-bold.otf"}, "ui.otf", "ui-bold.otf"},
    {"no bold file: bold text draws in the regular face", {"ui.ttf"}, "ui.ttf", "ui.ttf"},
    {"a bold file of another kind", {"ui.ttc", "ui-bold.otf"}, "ui.ttc", "ui-bold.otf"},
    {"the first kind found wins", {"ui.ttc", "ui.otf"}, "ui.otf", "ui.otf"},
    {"a bold file alone is no font", {"ui-bold.otf"}, "", ""},
};

TEST(FontFaces, BoldDrawsInABoldFileOnlyWhereOneIsShipped) {
  for (const FaceCase& c : kFaceCases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case keeps the files of one case out of the next.
    fixture::TempFolder data;
    // The content is no real font: the test compares paths only, so finding a face must not depend
    // on reading the file.
    for (const std::string& f : c.files) fixture::writeFile(data.path() + "/fonts/" + f, "x");
    platform::setShippedDataPath(data.path());
    // Each pass asks for the same name, so the answer has to follow the data folder just set and
    // not a face found for an earlier case.
    const platform::FontRef font = platform::font("ui");
    EXPECT_EQ(platform::fontShipped("ui"), !c.regular.empty());
    if (c.regular.empty()) {
      EXPECT_EQ(font, nullptr);
      continue;
    }
    ASSERT_NE(font, nullptr);
    const std::string fonts = data.path() + "/fonts/";
    EXPECT_EQ(font->facePath(false), fonts + c.regular);
    EXPECT_EQ(font->facePath(true), fonts + c.bold);
  }
}

TEST(FontFaces, TraditionalChineseDrawsInItsOwnInterfaceFont) {
  const struct {
    const char* language;
    const char* file;
  } cases[] = {
      {"English", "ui.otf"}, {"Chinese", "ui.otf"}, {"ChineseSimplified", "ui.otf"},
      {"ChineseTraditional", "ui-tc.otf"}, {"French", "ui.otf"},
  };
  fixture::TempFolder data;
  // The other languages, French included, must settle on ui.otf although both files are present.
  for (const char* f : {"ui.otf", "ui-tc.otf"}) fixture::writeFile(data.path() + "/fonts/" + f, "x");
  platform::setShippedDataPath(data.path());
  for (const auto& c : cases) {
    platform::setSystemLanguageOverride(c.language);
    const platform::FontRef font = platform::interfaceFont();
    ASSERT_NE(font, nullptr) << c.language;
    EXPECT_EQ(font->path(), data.path() + "/fonts/" + c.file) << c.language;
  }
  // The override is not tied to this test's scope, so it is reset for the tests that follow.
  platform::setSystemLanguageOverride("");
}

}  // namespace
