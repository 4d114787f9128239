/*
 * Turns a table's XML into a map, chooses the table for a system language, and finds a single text
 * without a LanguageManager. shippedText() loads the pack and parses the tables it needs on each
 * call and keeps nothing, so it suits a few texts rather than steady use.
 */
#include "i18n/language_table.h"

#include <memory>
#include <set>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/engine.h"

namespace {

// The texts of `key` in the table called `tableName` and in English, as the pack holds them.
struct KeyTexts {
  // Empty when the table lacks the key, which differs from holding an empty text: that one is
  // returned as it is.
  std::optional<std::string> own;
  std::optional<std::string> english;
};

KeyTexts textsOf(const std::string& key, const std::string& tableName) {
  KeyTexts texts;
  platform::XmlDocument doc;
  for (const auto& resource :
       platform::loadTextResources(platform::shippedDataPath() + "/language", kMaxLanguageTableBytes)) {
    // With "English" as tableName the text goes to `own`, and `english` stays empty.
    if (resource->name != tableName && resource->name != "English") continue;
    LanguageTable table;
    readLanguageTable(doc, *resource, table);
    const auto it = table.find(key);
    if (it == table.end()) continue;
    (resource->name == tableName ? texts.own : texts.english) = it->second;
  }
  return texts;
}

}  // namespace

// On XML that does not parse or has no root, the table is left as it was.
void readLanguageTable(platform::XmlDocument& doc, const platform::TextResource& resource, LanguageTable& table) {
  std::string error;
  if (!doc.parse(resource.bytes, &error)) {
    platform::log("LanguageManager: " + resource.name + " is not XML: " + error);
    return;
  }
  platform::XmlNode root = doc.document().child("root");
  if (!root) {
    platform::log("LanguageManager: " + resource.name + " has no element root");
    return;
  }
  // Repeats are judged within this file, not against the table, so reading into a filled table
  // replaces its texts.
  std::set<std::string> seen;
  for (const platform::XmlNode& entry : root.children()) {
    std::optional<std::string> key = entry.attribute("name");
    if (!key) {
      platform::log("LanguageManager: " + resource.name + ": an entry <" + entry.name() + "> has no name");
      continue;
    }
    if (!seen.insert(*key).second) {
      platform::log("LanguageManager: " + resource.name + ": key " + *key + " repeats; the first text is kept");
      continue;
    }
    table.insert_or_assign(*key, entry.allText());
  }
}

std::string languageTableName(const std::string& systemLanguage) {
  if (systemLanguage == "ChineseTraditional") return "ChineseTraditional";
  if (systemLanguage == "Chinese" || systemLanguage == "ChineseSimplified") return "Chinese";
  return "English";
}

std::string shippedText(const std::string& key) {
  const KeyTexts texts = textsOf(key, languageTableName(platform::systemLanguage()));
  return texts.own.value_or(texts.english.value_or(key));
}
