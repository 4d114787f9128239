/*
 * Finds the name of the language the user's system is set to. systemLanguage() takes the first
 * non-empty name from the override, the environment variables and SDL's preferred locales, in that
 * order, and falls back to English. Locale strings from the last two go through
 * languageNameOfLocale(), which splits them, treats Chinese apart and looks the rest up in a
 * table. "Unknown" is a non-empty name, so a source that returns it ends the search too.
 */
#include <SDL.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "platform/core/run_objects.h"
#include "platform/core/text.h"
#include "platform/engine.h"

namespace platform {
namespace {

// What a test fixed systemLanguage() to, kept for the context (a harness fixes it before the
// engine starts).
struct LanguageOverride {
  std::string name;
};

std::string languageOverride() {
  const LanguageOverride* kept = findContextObject<LanguageOverride>();
  return kept ? kept->name : std::string();
}

// Keyed by the lower-case language code. Chinese is absent because languageNameOfLocale() handles
// "zh" before the lookup.
const std::map<std::string, std::string>& englishNames() {
  static const std::map<std::string, std::string> names{
      {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
      {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
      {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},
      {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},     {"el", "Greek"},
      {"he", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"},  {"is", "Icelandic"},
      {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},
      {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"ms", "Malay"},      {"nb", "Norwegian"},
      {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
      {"ro", "Romanian"},   {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
      {"sk", "Slovak"},     {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},
      {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}};
  return names;
}

// Changes ASCII letters only, so the result does not depend on the C locale.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

// "zh_TW.UTF-8@x" -> {"zh", "tw"}; separators '_' '-' '.' '@' split the parts.
std::vector<std::string> localeParts(const std::string& locale) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') {
      parts.push_back(lower(part));
      part.clear();
      if (c == '.' || c == '@') break;  // encoding and modifier say nothing of the language
    } else {
      part += c;
    }
  }
  // An empty locale still yields one empty part, so callers may read parts[0]; "en_" yields just
  // {"en"}.
  if (!part.empty() || parts.empty()) parts.push_back(lower(part));
  return parts;
}

// The first telling part after the language wins, so "zh_Hans_HK" is simplified although "hk"
// alone means traditional.
std::string chineseVariant(const std::vector<std::string>& parts) {
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string& p = parts[i];
    if (p == "hans" || p == "cn" || p == "sg") return "ChineseSimplified";
    if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return "ChineseTraditional";
  }
  return "Chinese";
}

std::string fromEnvironment() {
  auto value = [](const char* name) -> std::string {
    const char* v = std::getenv(name);
    return v ? text::trim(v) : std::string();
  };
  for (const char* name : {"LC_ALL", "LC_MESSAGES"}) {
    if (std::string v = value(name); !v.empty()) return languageNameOfLocale(v);
  }
  // LANGUAGE is a list in order of preference, so unrecognised entries are skipped: "xx:de" gives
  // German. The single-valued variables before and after it return whatever they map to, even
  // "Unknown".
  for (const std::string& entry : text::split(value("LANGUAGE"), ':')) {
    if (std::string name = languageNameOfLocale(entry); !entry.empty() && name != "Unknown") return name;
  }
  if (std::string v = value("LANG"); !v.empty()) return languageNameOfLocale(v);
  return {};
}

std::string fromSdl() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string name;
  // The array ends at an entry without a language, and a null array skips the loop. If no locale
  // is recognised, name ends as "Unknown"; with no locales it stays empty.
  for (SDL_Locale* l = locales; l && l->language; ++l) {
    std::string locale = l->language;
    if (l->country) locale += std::string("_") + l->country;
    name = languageNameOfLocale(locale);
    if (name != "Unknown") break;
  }
  SDL_free(locales);
  return name;
}

}  // namespace

std::string languageNameOfLocale(const std::string& locale) {
  // Tested before lower-casing, and by prefix so that "C.UTF-8" counts as well.
  if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "English";
  std::vector<std::string> parts = localeParts(locale);
  if (parts[0] == "zh") return chineseVariant(parts);
  auto it = englishNames().find(parts[0]);
  return it != englishNames().end() ? it->second : "Unknown";
}

std::string systemLanguage() {
  if (std::string name = languageOverride(); !name.empty()) return name;
  if (std::string name = fromEnvironment(); !name.empty()) return name;
  if (std::string name = fromSdl(); !name.empty()) return name;
  return "English";
}

// The kept object is made once and then reused. An empty name lifts the override, since
// systemLanguage() passes over it.
void setSystemLanguageOverride(const std::string& name) {
  LanguageOverride* kept = findContextObject<LanguageOverride>();
  if (!kept) kept = &keepForContext(std::make_unique<LanguageOverride>());
  kept->name = name;
}

}  // namespace platform
