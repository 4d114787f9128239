// The texts that ship: every language holds every id, so the fallback never shows in the game.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "i18n/language_manager.h"
#include "platform/harness.h"

namespace {

using Id = LanguageManager::GameLanguageString;

// The keys in id order, written out here so a renamed or shifted id shows up.
const std::vector<std::string> kKeysInIdOrder = {
    "app_name",        "loading",         "exit_dialog_title", "exit",
    "rate",            "play",            "choose_level",      "preview",
    "cancel",          "well_done",       "get_hints",         "tip_title_3",
    "tip_title_4",     "tip_3_content_1", "tip_3_content_2",   "tip_3_content_3",
    "tip_4_content_1", "tip_4_content_2", "tip_4_content_3",   "tip_4_content_4",
    "tip_4_content_5", "level",           "how_to_play_title", "how_to_play",
    "rate_content",    "more_apps",       "what_is_magic_square",
};

bool hasNonAscii(const std::string& s) {
  for (unsigned char c : s) {
    if (c >= 0x80) return true;
  }
  return false;
}

TEST(ShippedTextsTest, EveryLanguageHoldsEveryIdOnce) {
  platform::Harness harness;  // the build's data folder
  LanguageManager::Instance();

  const std::map<std::string, const std::map<std::string, std::string>*> tables = {
      {"English", &LanguageManager::mEnglish},
      {"Chinese", &LanguageManager::mChinese},
      {"ChineseTraditional", &LanguageManager::mChineseTraditional},
  };
  for (const auto& [language, table] : tables) {
    SCOPED_TRACE(language);
    EXPECT_EQ(table->size(), kKeysInIdOrder.size());
    for (const std::string& key : kKeysInIdOrder) {
      ASSERT_TRUE(table->contains(key)) << key;
      EXPECT_FALSE(table->at(key).empty()) << key;
      if (language != "English") {
        EXPECT_TRUE(hasNonAscii(table->at(key))) << key << " is not translated";
      }
    }
    EXPECT_NE(table->at("rate_content").find("$$"), std::string::npos);
  }
  EXPECT_FALSE(harness.logged("LanguageManager:"));
}

TEST(ShippedTextsTest, IdsLookUpTheirNamedKeys) {
  platform::HarnessOptions options;
  options.systemLanguage = "English";
  platform::Harness harness(options);
  const LanguageManager& manager = LanguageManager::Instance();

  for (size_t i = 0; i < kKeysInIdOrder.size(); ++i) {
    EXPECT_EQ(manager.getStringByEnumValue(static_cast<Id>(i)), LanguageManager::mEnglish.at(kKeysInIdOrder[i]))
        << kKeysInIdOrder[i];
  }
  EXPECT_FALSE(harness.logged("no text for"));
}

}  // namespace
