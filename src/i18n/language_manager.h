// The game's texts in English, simplified and traditional Chinese, read once from the pack
// "language" and looked up by text id (or by key, for texts outside the fixed ids) in the table
// of the system language.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "i18n/language_table.h"
#include "platform/core/assets.h"
#include "platform/scene.h"

class LanguageManager : public platform::Behaviour {
 public:
  // Text ids; an id's name is its key in the language tables.
  enum class GameLanguageString : int {
    app_name = 0,
    loading = 1,
    exit_dialog_title = 2,
    exit = 3,
    rate = 4,
    play = 5,
    choose_level = 6,
    preview = 7,
    cancel = 8,
    well_done = 9,
    get_hints = 10,
    tip_title_3 = 11,
    tip_title_4 = 12,
    tip_3_content_1 = 13,
    tip_3_content_2 = 14,
    tip_3_content_3 = 15,
    tip_4_content_1 = 16,
    tip_4_content_2 = 17,
    tip_4_content_3 = 18,
    tip_4_content_4 = 19,
    tip_4_content_5 = 20,
    level = 21,
    how_to_play_title = 22,
    how_to_play = 23,
    rate_content = 24,
    more_apps = 25,
    what_is_magic_square = 26,
  };

  // System language names as the platform gives them; all but ChineseSimplified name a table too.
  static constexpr std::size_t kMaxTableBytes = kMaxLanguageTableBytes;
  static inline const std::string LANGUAGE_STRING_ENGLISH = "English";
  static inline const std::string LANGUAGE_STRING_CHINESE = "Chinese";
  static inline const std::string LANGUAGE_STRING_CHINESESIMPLIFIED = "ChineseSimplified";
  static inline const std::string LANGUAGE_STRING_CHINESETRADITIONAL = "ChineseTraditional";

  std::vector<std::shared_ptr<platform::TextResource>> mAllLanguages;  // the pack's table files
  std::map<std::string, std::string> mEnglish;
  std::map<std::string, std::string> mChinese;  // simplified Chinese
  std::map<std::string, std::string> mChineseTraditional;
  // Set from the platform when the instance is made and kept for the run.
  std::string mSystemLanguage;

  // The live instance; the first call creates it on a kept object "LanguageManager", reads the
  // pack and titles the window with the app name.
  static LanguageManager& Instance();

  // The text of `key` in the system language's table; "" for an empty key. A key that table
  // lacks gives the English text, else the key itself (logged once per key).
  std::string getStringByKey(const std::string& key) const;
  // Whether the system language's table holds `key` (getStringByKey would not fall back).
  bool hasKey(const std::string& key) const;
  // The text of the id's name; an id without a name looks up its decimal value.
  std::string getStringByEnumValue(GameLanguageString id) const;

  // Switches to another system language's table; the window's title follows (the texts already
  // shown keep theirs until their screen is built again).
  void setSystemLanguage(const std::string& language);
  // Gives the window the app name of the current table.
  void showAppNameAsTitle() const;

  // Whether `language` is one of the Chinese system languages, simplified or traditional.
  static bool isChinese(const std::string& language);

  void onDestroy() override;

 private:
  void loadLanguageAssets();
  const std::map<std::string, std::string>& tableForSystemLanguage() const;
  std::map<std::string, std::string>* tableNamed(const std::string& resourceName);

  static inline LanguageManager* _instance = nullptr;
};
