// Fonts from the shipped data folder's "fonts" folder. SDL_ttf has no fallback, so a text is
// drawn in one font: "ui" holds Latin and simplified Chinese, "ui-tc" Latin and traditional
// Chinese, "numbers" is the rounded face of the board's numbers.
#pragma once

#include <memory>
#include <string>

namespace platform {

// A font's regular face and, when the font has one, its bold face (a file of its own). A bold
// text in a font without a bold face is drawn in the regular face: a bold made up from a regular
// face fills the strokes of dense Chinese characters.
class Font {
 public:
  Font(std::string path, int faceIndex, std::string boldPath = {})
      : path_(std::move(path)), face_(faceIndex), boldPath_(std::move(boldPath)) {}
  const std::string& path() const { return path_; }
  int faceIndex() const { return face_; }
  // The file to draw in: the bold face's when `bold` is asked for and the font has one.
  const std::string& facePath(bool bold) const { return bold && !boldPath_.empty() ? boldPath_ : path_; }

 private:
  std::string path_;
  int face_;
  std::string boldPath_;
};

using FontRef = std::shared_ptr<const Font>;

// "fonts/<name>" of the shipped data folder, as .otf, .ttf or .ttc, with its bold face from
// "fonts/<name>-bold" when that file exists; loaded once while the engine runs (on every call while
// it is stopped). A missing font is logged once; texts in it draw nothing.
FontRef font(const std::string& name);

// The interface font for the shown language's script: "ui-tc" for traditional Chinese, "ui" for
// every other language (simplified and traditional Chinese share code points whose glyphs differ).
FontRef interfaceFont();
// Its name: "ui-tc" or "ui".
std::string interfaceFontName();
// The language the game's texts are shown in, when the player chose one over the system's ("" follows
// the system language again); kept while the engine runs.
void setInterfaceLanguage(const std::string& language);

// Whether the shipped data folder holds the font file of `name`.
bool fontShipped(const std::string& name);

}  // namespace platform
