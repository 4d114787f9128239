// The shipped fonts are read when a text is first drawn in them: a run in one language never reads
// the other script's interface font, and a change of language reads it for the texts drawn next.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/engine.h"
#include "platform/font.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace {

// The names of the font files the process holds open (SDL_ttf keeps a font's file open while the
// font is loaded).
std::set<std::string> openFontFiles() {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    const std::filesystem::path target = std::filesystem::read_symlink(fd.path(), ec);
    if (!ec && target.parent_path().filename() == "fonts") names.insert(target.filename().string());
  }
  return names;
}

void buildTitle() {
  platform::SceneObject& root = platform::createUiObject("Canvas", nullptr);
  root.get<platform::UiRect>()->stretch();
  auto& text = platform::createUiObject("Title", &root).add<platform::UiText>();
  text.text = "Velmora";
  text.font = platform::interfaceFont();
}

TEST(FontsReadOnUse, OnlyTheFontsOfTheLanguageInUseAreRead) {
  platform::Harness h;
  platform::registerScene("title", buildTitle);
  EXPECT_EQ(openFontFiles(), std::set<std::string>{}) << "nothing is drawn yet";

  h.loadScene("title");
  h.step();
  EXPECT_EQ(openFontFiles(), std::set<std::string>{"ui.otf"});

  platform::setSystemLanguageOverride("ChineseTraditional");
  h.loadScene("title");
  h.step();
  platform::setSystemLanguageOverride("");
  EXPECT_TRUE(openFontFiles().count("ui-tc.otf")) << "the new language's font is read for its texts";
  EXPECT_FALSE(openFontFiles().count("ui-tc-bold.otf")) << "no bold text is drawn";
}

}  // namespace
