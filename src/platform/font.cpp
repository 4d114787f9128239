#include "platform/font.h"

#include <map>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {

FontRef font(const std::string& name) {
  static std::map<std::string, FontRef> loaded;  // by path, so a changed data folder is honoured
  std::string base = shippedDataPath() + "/fonts/" + name;
  for (const char* ext : {".ttc", ".ttf"}) {
    std::string path = base + ext;
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    if (fileExists(path)) return loaded[path] = std::make_shared<const Font>(path, 0);
  }
  logOnce("font:" + base, "missing font " + name + " (" + base + ".ttc or .ttf)");
  return nullptr;
}

}  // namespace platform
