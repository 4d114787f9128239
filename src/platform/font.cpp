/*
 * Turns a font name into files in the shipped "fonts" folder and shares the loaded Font through a
 * cache in the running engine's state. A name becomes a base path, which is both the cache key and
 * the stem that the extensions are tried on. The interface font is an ordinary lookup whose name
 * is picked from the shown language, itself kept in that same engine state.
 */
#include "platform/font.h"

#include <optional>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/engine.h"

#include "engine_state.h"

namespace platform {
namespace {

constexpr const char* kFontExtensions[] = {".otf", ".ttf", ".ttc"};

std::string fontBase(const std::string& name) { return shippedDataPath() + "/fonts/" + name; }

// The first extension that exists wins, so an .otf hides a .ttf of the same name.
std::optional<std::string> fontFile(const std::string& base) {
  for (const char* ext : kFontExtensions) {
    if (fileExists(base + ext)) return base + ext;
  }
  return std::nullopt;
}

FontRef load(const std::string& name, const std::string& base) {
  const std::optional<std::string> path = fontFile(base);
  if (!path) {
    logOnce("font:" + base, "missing font " + name + " (" + base + ".otf, .ttf or .ttc)");
    return nullptr;
  }
  // A missing bold file becomes an empty path, which facePath() reads as having no bold face.
  return std::make_shared<const Font>(*path, 0, fontFile(base + "-bold").value_or(""));
}

}  // namespace

FontRef font(const std::string& name) {
  const std::string base = fontBase(name);
  EngineState* engine = currentEngine();
  if (!engine) return load(name, base);
  if (auto it = engine->fonts.find(base); it != engine->fonts.end()) return it->second;
  FontRef loaded = load(name, base);
  // Failures are not cached, so a missing font is looked for on disk again at each call.
  if (loaded) engine->fonts[base] = loaded;
  return loaded;
}

std::string interfaceFontName() {
  const EngineState* engine = currentEngine();
  const std::string shown = engine && !engine->interfaceLanguage.empty() ? engine->interfaceLanguage : systemLanguage();
  return shown == "ChineseTraditional" ? "ui-tc" : "ui";
}

FontRef interfaceFont() { return font(interfaceFontName()); }

void setInterfaceLanguage(const std::string& language) {
  if (EngineState* engine = currentEngine()) engine->interfaceLanguage = language;
}

bool fontShipped(const std::string& name) { return fontFile(fontBase(name)).has_value(); }

}  // namespace platform
