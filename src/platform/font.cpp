#include "platform/font.h"

#include <map>
#include <optional>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/engine.h"

namespace platform {
namespace {

constexpr const char* kFontExtensions[] = {".otf", ".ttf", ".ttc"};

std::string fontBase(const std::string& name) { return shippedDataPath() + "/fonts/" + name; }

std::optional<std::string> fontFile(const std::string& base) {
  for (const char* ext : kFontExtensions) {
    if (fileExists(base + ext)) return base + ext;
  }
  return std::nullopt;
}

}  // namespace

FontRef font(const std::string& name) {
  static std::map<std::string, FontRef> loaded;  // by folder and name, so a changed data folder is honoured
  const std::string base = fontBase(name);
  if (auto it = loaded.find(base); it != loaded.end()) return it->second;
  const std::optional<std::string> path = fontFile(base);
  if (!path) {
    logOnce("font:" + base, "missing font " + name + " (" + base + ".otf, .ttf or .ttc)");
    return nullptr;
  }
  return loaded[base] = std::make_shared<const Font>(*path, 0, fontFile(base + "-bold").value_or(""));
}

FontRef interfaceFont() { return font(systemLanguage() == "ChineseTraditional" ? "ui-tc" : "ui"); }

bool fontShipped(const std::string& name) { return fontFile(fontBase(name)).has_value(); }

}  // namespace platform
