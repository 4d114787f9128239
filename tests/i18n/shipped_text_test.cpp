// Texts read straight from the shipped tables, for what the player sees before the engine runs
// (the message box of a second start): the same table choice as the language manager's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/language_manager.h"
#include "i18n/language_pack_fixture.h"
#include "i18n/language_table.h"
#include "platform/core/files.h"
#include "platform/engine.h"
#include "platform/harness.h"

namespace {

// Chinese lacks more_apps; a Japanese resource sits in the pack without being a table of the game.
std::vector<LanguageFile> samplePack() {
  return {
      {"English", languageXml("<string name=\"preview\">Level</string>\n"
                              "<string name=\"more_apps\">More games</string>\n")},
      {"Japanese", languageXml("<string name=\"preview\">レベル</string>\n")},
      {"Chinese", languageXml("<string name=\"preview\">关卡</string>\n")},
      {"ChineseTraditional", languageXml("<string name=\"preview\">關卡</string>\n"
                                         "<string name=\"more_apps\">更多遊戲</string>\n")},
  };
}

TEST(ShippedText, ReadsTheSystemLanguagesTableWithoutTheEngine) {
  const LanguagePackFixture pack(samplePack());
  platform::setShippedDataPath(pack.path());
  const struct {
    const char* language;
    const char* key;
    const char* text;
  } cases[] = {{"English", "preview", "Level"},
               {"ChineseSimplified", "preview", "关卡"},
               {"Chinese", "preview", "关卡"},
               {"ChineseTraditional", "more_apps", "更多遊戲"},
               {"Chinese", "more_apps", "More games"},  // the English text where the table lacks one
               {"Japanese", "preview", "Level"},        // no table of the game's: English
               {"French", "preview", "Level"},
               {"English", "no_such_key", "no_such_key"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.key);
    platform::setSystemLanguageOverride(c.language);
    EXPECT_EQ(shippedText(c.key), c.text);
  }
  EXPECT_FALSE(platform::engineRunning());
  platform::setSystemLanguageOverride("");
}

TEST(ShippedText, MatchesWhatTheLanguageManagerShowsForTheShippedTables) {
  platform::Harness harness;  // the build's data folder
  for (const char* language : {"English", "Chinese", "ChineseSimplified", "ChineseTraditional", "French"}) {
    SCOPED_TRACE(language);
    platform::setSystemLanguageOverride(language);
    LanguageManager::Instance().mSystemLanguage = language;
    for (const char* key : {"app_name", "already_running"}) {
      EXPECT_EQ(shippedText(key), LanguageManager::Instance().getStringByKey(key)) << key;
    }
  }
}

}  // namespace
