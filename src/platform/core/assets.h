// Asset packs in the shipped data folder. A pack is a folder with an "index.txt" that lists its
// resources in order, one per line ('#' starts a comment):
//   text and audio packs: file names ("level_1.txt", "music.wav"); a resource is named after
//     its file without the extension;
//   the atlas pack: sheet folder names; each sheet folder has its own index.txt with one line per
//     sprite, "<sprite>" or "<sprite> slice <left> <top> <right> <bottom>" (nine-slice borders in
//     SVG pixels), and the sprite's source "<sprite>.svg".
// Sprites keep their SVG source; the renderer rasterises each sheet once at the window's pixel
// density. Loading needs no window, so the game state loads in tests without video.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// SVG pixels per world unit: a 100 px sprite is one world unit wide.
inline constexpr float kPixelsPerUnit = 100.0f;

struct NineSlice {
  float left = 0, top = 0, right = 0, bottom = 0;  // SVG pixels
};

class SpriteSheet;

struct Sprite {
  std::string name;
  const SpriteSheet* sheet = nullptr;
  int index = 0;              // position in its sheet
  std::string svgPath;
  float pixelWidth = 0;       // the SVG's own size
  float pixelHeight = 0;
  std::optional<NineSlice> slice;

  float width() const { return pixelWidth / kPixelsPerUnit; }   // world units
  float height() const { return pixelHeight / kPixelsPerUnit; }
};

class SpriteSheet {
 public:
  explicit SpriteSheet(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  size_t spriteCount() const { return sprites_.size(); }
  const Sprite* sprite(size_t i) const { return sprites_[i].get(); }
  // The sprite with exactly this name, or nullptr.
  const Sprite* find(const std::string& name) const;
  void add(std::unique_ptr<Sprite> sprite);

 private:
  std::string name_;
  std::vector<std::unique_ptr<Sprite>> sprites_;
};

struct TextResource {
  std::string name;
  std::string bytes;  // raw, as shipped
};

struct AudioClip {
  std::string name;
  std::string path;  // decoded by the audio layer on first use
};

// A file a pack lists, read only when it is needed.
struct PackFile {
  std::string name;  // the file's name without its extension
  std::string path;
};

// Each returns the pack's resources in index order. A missing pack or index is logged once and
// gives an empty list; a listed file that is missing is logged and skipped.
std::vector<std::shared_ptr<SpriteSheet>> loadSpriteSheets(const std::string& packPath);
std::vector<std::shared_ptr<TextResource>> loadTextResources(const std::string& packPath, std::size_t maxBytes);
std::vector<std::shared_ptr<AudioClip>> loadAudioClips(const std::string& packPath);
// The files themselves unread; a missing one is logged as a missing `kind`.
std::vector<PackFile> listPackFiles(const std::string& packPath, const std::string& kind);

// The bytes of `file`; nullptr, logged, when it cannot be read or holds more than `maxBytes`.
std::shared_ptr<TextResource> readTextResource(const PackFile& file, std::size_t maxBytes);

class PackIndexes;

// Why a pack cannot serve a start: its index is missing or unreadable, lists nothing, or lists an
// entry that is not there (a file, or a sheet folder of the atlas); nothing when it is whole. Only
// the index, read into `indexes` for the loaders to take later, and the presence of what it lists
// are looked at, so the check is quick.
std::optional<std::string> packFault(PackIndexes& indexes, const std::string& packPath);

}  // namespace platform
