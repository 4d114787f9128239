/*
 * Turns the asset packs' index lists into sprites, texts and audio clip entries held in memory.
 * Each loader takes the pack's list through one lookup, then walks it in order and leaves out an
 * entry it cannot use, so one bad file does not stop the rest. Sprites are opened just for their
 * size and audio files are merely checked for presence, while texts are read whole. The pack check
 * fills the same kept lists that the loaders can draw on later, so running it first can spare them
 * a second read.
 */
#include "platform/core/assets.h"

#include <filesystem>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/pack_indexes.h"
#include "platform/core/run_objects.h"
#include "platform/core/text.h"
#include "platform/core/xml.h"

namespace platform {
namespace {

// Sprites are small pictures.
constexpr std::size_t kMaxSvgBytes = 4 * kMiB;

// The pack's index, from the lists kept for the run when there are any.
IndexLines packIndex(const std::string& packPath) {
  PackIndexes* kept = findRunObject<PackIndexes>();
  IndexLines lines = kept ? kept->of(packPath) : readIndex(packPath);
  // Keyed by the pack's path, so loaders that ask for the same absent pack share one message.
  if (!lines) logOnce("pack:" + packPath, "missing asset pack " + packPath);
  return lines;
}

// Drops folders and the last extension only: "a.b.txt" gives "a.b".
std::string stem(const std::string& file) { return std::filesystem::path(file).stem().string(); }

// "24", "24px" or "24.5" as a number of pixels; 0 when unreadable.
float pixels(const std::optional<std::string>& value) {
  if (!value) return 0;
  try {
    // Stops at the first character that cannot belong to the number, which is how "24px" gives 24.
    // Text with no leading number throws and ends as 0.
    return std::stof(*value);
  } catch (...) {
    return 0;
  }
}

// Fails unless both width and height are above 0, so an SVG that carries only a viewBox is
// rejected.
bool readSvgSize(const std::string& path, Sprite& sprite) {
  XmlDocument doc;
  if (!doc.loadFile(path, kMaxSvgBytes)) return false;
  XmlNode svg = doc.document().child("svg");
  sprite.pixelWidth = pixels(svg.attribute("width"));
  sprite.pixelHeight = pixels(svg.attribute("height"));
  return sprite.pixelWidth > 0 && sprite.pixelHeight > 0;
}

std::unique_ptr<Sprite> readSpriteLine(const std::string& folder, const std::string& line) {
  std::vector<std::string> words;
  // Empty pieces are dropped because the slice test below depends on the exact count and position
  // of the words.
  for (std::string& w : text::split(line, ' ')) {
    if (!w.empty()) words.push_back(std::move(w));
  }
  auto sprite = std::make_unique<Sprite>();
  sprite->name = words[0];
  sprite->svgPath = folder + "/" + words[0] + ".svg";
  if (!readSvgSize(sprite->svgPath, *sprite)) {
    log("missing or unreadable sprite " + sprite->svgPath);
    return nullptr;
  }
  // "card slice 12 8 12 8" makes six words and gives left 12, top 8, right 12, bottom 8. With any
  // other count the sprite is kept, without borders.
  if (words.size() == 6 && words[1] == "slice") {
    sprite->slice = NineSlice{pixels(words[2]), pixels(words[3]), pixels(words[4]), pixels(words[5])};
  }
  return sprite;
}

}  // namespace

// With duplicate names the first added wins. The sheet keeps ownership of the result.
const Sprite* SpriteSheet::find(const std::string& name) const {
  for (const auto& s : sprites_) {
    if (s->name == name) return s.get();
  }
  return nullptr;
}

// The index is taken before the push, so the first sprite gets 0. The sprite points back at this
// sheet, which must therefore stay at its address.
void SpriteSheet::add(std::unique_ptr<Sprite> sprite) {
  sprite->sheet = this;
  sprite->index = static_cast<int>(sprites_.size());
  sprites_.push_back(std::move(sprite));
}

std::vector<std::shared_ptr<SpriteSheet>> loadSpriteSheets(const std::string& packPath) {
  std::vector<std::shared_ptr<SpriteSheet>> sheets;
  auto names = packIndex(packPath);
  if (!names) return sheets;
  for (const std::string& name : *names) {
    std::string folder = packPath + "/" + name;
    auto lines = readIndex(folder);
    if (!lines) {
      log("missing sprite sheet " + folder);
      continue;
    }
    auto sheet = std::make_shared<SpriteSheet>(name);
    for (const std::string& line : *lines) {
      // A rejected sprite takes no index, so those after it close the gap.
      if (auto sprite = readSpriteLine(folder, line)) sheet->add(std::move(sprite));
    }
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

std::vector<std::shared_ptr<TextResource>> loadTextResources(const std::string& packPath, std::size_t maxBytes) {
  std::vector<std::shared_ptr<TextResource>> resources;
  auto files = packIndex(packPath);
  if (!files) return resources;
  for (const std::string& file : *files) {
    if (auto resource = readTextResource({stem(file), packPath + "/" + file}, maxBytes)) {
      resources.push_back(std::move(resource));
    }
  }
  return resources;
}

std::vector<PackFile> listPackFiles(const std::string& packPath, const std::string& kind) {
  std::vector<PackFile> listed;
  auto files = packIndex(packPath);
  if (!files) return listed;
  for (const std::string& file : *files) {
    std::string path = packPath + "/" + file;
    if (!fileExists(path)) {
      log("missing " + kind + " " + path);
      continue;
    }
    listed.push_back({stem(file), std::move(path)});
  }
  return listed;
}

std::shared_ptr<TextResource> readTextResource(const PackFile& file, std::size_t maxBytes) {
  FileBytes bytes = readFileBytes(file.path, maxBytes);
  if (!bytes) {
    // Tells a file over the limit from one that could not be read; both give nullptr.
    log(bytes.tooLarge() ? "text resource " + file.path + " " + largerThan(maxBytes) + "; left out"
                         : "missing text resource " + file.path);
    return nullptr;
  }
  return std::make_shared<TextResource>(TextResource{file.name, std::move(*bytes)});
}

std::vector<std::shared_ptr<AudioClip>> loadAudioClips(const std::string& packPath) {
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (PackFile& file : listPackFiles(packPath, "audio clip")) {
    clips.push_back(std::make_shared<AudioClip>(AudioClip{std::move(file.name), std::move(file.path)}));
  }
  return clips;
}

// Reports the first fault found. For an atlas only the sheet folders are looked up, not their own
// indexes or sprites.
std::optional<std::string> packFault(PackIndexes& indexes, const std::string& packPath) {
  const IndexLines& entries = indexes.of(packPath);
  if (!entries) return "no readable index.txt";
  if (entries->empty()) return "index.txt lists nothing";
  for (const std::string& entry : *entries) {
    std::error_code error;
    // The error_code form does not throw on a file system error; it returns false, so such an
    // entry counts as missing.
    if (!std::filesystem::exists(packPath + "/" + entry, error)) return "index.txt lists " + entry + ", which is missing";
  }
  return std::nullopt;
}

}  // namespace platform
