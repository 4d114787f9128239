#include "platform/font.h"

#include <map>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr const char* kFontExtensions[] = {".ttc", ".ttf"};

std::string fontBase(const std::string& name) { return shippedDataPath() + "/fonts/" + name; }

}  // namespace

FontRef font(const std::string& name) {
  static std::map<std::string, FontRef> loaded;  // by path, so a changed data folder is honoured
  std::string base = fontBase(name);
  for (const char* ext : kFontExtensions) {
    std::string path = base + ext;
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    if (fileExists(path)) return loaded[path] = std::make_shared<const Font>(path, 0);
  }
  logOnce("font:" + base, "missing font " + name + " (" + base + ".ttc or .ttf)");
  return nullptr;
}

bool fontShipped(const std::string& name) {
  const std::string base = fontBase(name);
  for (const char* ext : kFontExtensions) {
    if (fileExists(base + ext)) return true;
  }
  return false;
}

}  // namespace platform
