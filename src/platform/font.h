// Fonts from the shipped data folder's "fonts" folder. SDL_ttf has no fallback, so a text is
// drawn in one font: "ui" holds Latin and both Chinese scripts, "numbers" is the rounded face of
// the board's numbers.
#pragma once

#include <memory>
#include <string>

namespace platform {

class Font {
 public:
  Font(std::string path, int faceIndex) : path_(std::move(path)), face_(faceIndex) {}
  const std::string& path() const { return path_; }
  int faceIndex() const { return face_; }

 private:
  std::string path_;
  int face_;
};

using FontRef = std::shared_ptr<const Font>;

// "fonts/<name>.ttc" or "fonts/<name>.ttf" of the shipped data folder, loaded once. A missing font
// is logged once; texts in it draw nothing.
FontRef font(const std::string& name);

// Whether the shipped data folder holds the font file of `name`.
bool fontShipped(const std::string& name);

}  // namespace platform
