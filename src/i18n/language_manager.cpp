/*
 * Looks a text up in one of three tables, chosen anew at each lookup from mSystemLanguage, so a
 * change of language reads no files. The first call of Instance() fills the tables from the pack
 * and titles the window. An id goes through kKeys to a key, and the key through the chosen table,
 * then the English one. kKeys must keep the order of GameLanguageString, since an id is its index
 * there.
 */
#include "i18n/language_manager.h"

#include <array>
#include <string_view>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/xml.h"
#include "platform/engine.h"
#include "platform/persistent_behaviour.h"

namespace {

using Table = std::map<std::string, std::string>;

// Indexed by GameLanguageString value.
constexpr std::array<std::string_view, 27> kKeys = {
    "app_name",        "loading",         "exit_dialog_title", "exit",
    "rate",            "play",            "choose_level",      "preview",
    "cancel",          "well_done",       "get_hints",         "tip_title_3",
    "tip_title_4",     "tip_3_content_1", "tip_3_content_2",   "tip_3_content_3",
    "tip_4_content_1", "tip_4_content_2", "tip_4_content_3",   "tip_4_content_4",
    "tip_4_content_5", "level",           "how_to_play_title", "how_to_play",
    "rate_content",    "more_apps",       "what_is_magic_square",
};

}  // namespace

// The order matters: language and tables must be in place before the title is looked up, or the
// title would be the bare key "app_name". onDestroy() clears the pointer, so a call after that
// makes a new instance and reads the pack again.
LanguageManager& LanguageManager::Instance() {
  if (_instance) return *_instance;
  _instance = &platform::createPersistentBehaviour<LanguageManager>("LanguageManager");
  _instance->mSystemLanguage = platform::systemLanguage();
  _instance->loadLanguageAssets();
  _instance->showAppNameAsTitle();
  return *_instance;
}

void LanguageManager::setSystemLanguage(const std::string& language) {
  mSystemLanguage = language;
  showAppNameAsTitle();
}

void LanguageManager::showAppNameAsTitle() const {
  platform::setWindowTitle(getStringByEnumValue(GameLanguageString::app_name));
}

void LanguageManager::onDestroy() {
  // Only the registered instance clears the pointer; another one being destroyed leaves it alone.
  if (_instance == this) _instance = nullptr;
}

void LanguageManager::loadLanguageAssets() {
  platform::log("Application.systemLanguage" + mSystemLanguage);
  platform::XmlDocument doc;
  auto resources = platform::loadTextResources(platform::shippedDataPath() + "/language", kMaxTableBytes);
  mAllLanguages.clear();
  for (const auto& resource : resources) {
    mAllLanguages.push_back(resource);
    // Files with other names stay in mAllLanguages but fill no table.
    if (Table* table = tableNamed(resource->name)) readLanguageTable(doc, *resource, *table);
  }
}

Table* LanguageManager::tableNamed(const std::string& resourceName) {
  if (resourceName == LANGUAGE_STRING_ENGLISH) return &mEnglish;
  if (resourceName == LANGUAGE_STRING_CHINESE) return &mChinese;
  if (resourceName == LANGUAGE_STRING_CHINESETRADITIONAL) return &mChineseTraditional;
  return nullptr;
}

const std::map<std::string, std::string>& LanguageManager::tableForSystemLanguage() const {
  // "ChineseSimplified" has become "Chinese" here, so two comparisons are enough.
  const std::string table = languageTableName(mSystemLanguage);
  if (table == LANGUAGE_STRING_CHINESETRADITIONAL) return mChineseTraditional;
  if (table == LANGUAGE_STRING_CHINESE) return mChinese;
  return mEnglish;
}

bool LanguageManager::isChinese(const std::string& language) {
  return language == LANGUAGE_STRING_CHINESE || language == LANGUAGE_STRING_CHINESESIMPLIFIED ||
         language == LANGUAGE_STRING_CHINESETRADITIONAL;
}

std::string LanguageManager::getStringByKey(const std::string& key) const {
  if (key.empty()) return "";
  const Table& table = tableForSystemLanguage();
  if (auto it = table.find(key); it != table.end()) return it->second;
  platform::logOnce("LanguageManager.missing:" + key,
                    "LanguageManager: no text for " + key + " (system language " + mSystemLanguage + ")");
  // The miss is logged even when English has the text. Where the first table was the English one,
  // this search misses too and the key comes back.
  if (auto it = mEnglish.find(key); it != mEnglish.end()) return it->second;
  return key;
}

bool LanguageManager::hasKey(const std::string& key) const { return tableForSystemLanguage().contains(key); }

std::string LanguageManager::getStringByEnumValue(GameLanguageString id) const {
  const int value = static_cast<int>(id);
  // The id exit, 3, gives kKeys[3], "exit"; a value of 40 is outside the 27 names and looks up
  // "40".
  if (value >= 0 && value < static_cast<int>(kKeys.size())) return getStringByKey(std::string(kKeys[value]));
  return getStringByKey(std::to_string(value));
}
