// One language table of the pack "language" (English.xml, Chinese.xml, ChineseTraditional.xml):
// its texts by key, which table a system language reads, and a text read straight from the
// shipped tables for what the player sees before the engine runs.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "platform/core/assets.h"
#include "platform/core/xml.h"

using LanguageTable = std::map<std::string, std::string>;

// The largest language table read.
inline constexpr std::size_t kMaxLanguageTableBytes = 1024 * 1024;

// One entry per child element of "root": key from its "name", text from everything inside it.
// Entries without a name are skipped and a repeated key keeps its first text, both logged, so a
// slip in a text file shows up in the log instead of as a wrong label.
void readLanguageTable(platform::XmlDocument& doc, const platform::TextResource& resource, LanguageTable& table);

// The table a system language reads: "ChineseTraditional" for traditional Chinese, "Chinese" for
// simplified Chinese or Chinese of no script, "English" for every other language.
std::string languageTableName(const std::string& systemLanguage);

// The text of `key` in the shipped table of the system language, read afresh from the pack; the
// English text where that table lacks it, else the key itself.
std::string shippedText(const std::string& key);
