// A tiny atlas pack written into a temporary folder: a red square sprite (100 x 100 SVG px, one
// world unit) and a nine-slice panel, so tests draw real sprites without the shipped art.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/files.h"

namespace fixture {

class SpritePack {
 public:
  explicit SpritePack(const std::string& folder) {
    std::string sheet = folder + "/atlas/shapes";
    platform::createFolder(sheet);
    platform::writeFileAtomic(folder + "/atlas/index.txt", "shapes\n");
    platform::writeFileAtomic(sheet + "/index.txt", "square\npanel slice 12 12 12 12\n");
    platform::writeFileAtomic(sheet + "/square.svg",
                              "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                              "<rect width='100' height='100' fill='#ff0000'/></svg>");
    platform::writeFileAtomic(sheet + "/panel.svg",
                              "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48'>"
                              "<rect width='48' height='48' rx='12' fill='#0000ff'/></svg>");
    sheets_ = platform::loadSpriteSheets(folder + "/atlas");
  }
  const platform::Sprite* square() const { return sheets_.empty() ? nullptr : sheets_[0]->find("square"); }
  const platform::Sprite* panel() const { return sheets_.empty() ? nullptr : sheets_[0]->find("panel"); }

 private:
  std::vector<std::shared_ptr<platform::SpriteSheet>> sheets_;
};

}  // namespace fixture
