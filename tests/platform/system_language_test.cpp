// The system language: locale names to language names, and the order of the variables.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "platform/engine.h"

namespace {

// Checks how a locale name becomes a language name, and which source decides when several are set.
// The first part is a table in which each row runs as a test of its own on the mapping function
// alone. The second part sets real environment variables and asks for the system language, so its
// fixture clears them and the override before and after each test. The override comes before LANG,
// and LC_ALL comes before the other variables.
struct LocaleCase {
  const char* locale;
  const char* language;
};

class LocaleNames : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleNames, MapToTheGamesLanguageNames) {
  EXPECT_EQ(platform::languageNameOfLocale(GetParam().locale), GetParam().language) << GetParam().locale;
}

// For Chinese a script in the name beats the region: zh_HK is traditional, but zh_Hans_HK is
// simplified. With neither given, the result is plain "Chinese". Encodings and an "@euro" ending
// do not change the answer.
INSTANTIATE_TEST_SUITE_P(
    Table, LocaleNames,
    ::testing::Values(LocaleCase{"zh_CN.UTF-8", "ChineseSimplified"}, LocaleCase{"zh_SG", "ChineseSimplified"},
                      LocaleCase{"zh-Hans", "ChineseSimplified"}, LocaleCase{"zh_Hans_HK", "ChineseSimplified"},
                      LocaleCase{"zh_TW.UTF-8", "ChineseTraditional"}, LocaleCase{"zh_HK", "ChineseTraditional"},
                      LocaleCase{"zh-Hant", "ChineseTraditional"}, LocaleCase{"zh", "Chinese"},
                      LocaleCase{"zh.UTF-8", "Chinese"}, LocaleCase{"en_US.UTF-8", "English"},
                      LocaleCase{"en", "English"}, LocaleCase{"C", "English"}, LocaleCase{"C.UTF-8", "English"},
                      LocaleCase{"POSIX", "English"}, LocaleCase{"fr_FR@euro", "French"},
                      LocaleCase{"de_CH", "German"}, LocaleCase{"pt-BR", "Portuguese"},
                      LocaleCase{"xx_YY", "Unknown"}));

class EnvironmentOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Values from the shell that runs the tests would otherwise decide the result.
    for (const char* name : kNames) unsetenv(name);
    platform::setSystemLanguageOverride("");
  }
  void TearDown() override { SetUp(); }
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"};
};

// The variables are set from weakest to strongest and left in place, so each new one has to win
// over those before it.
TEST_F(EnvironmentOrder, LcAllThenLcMessagesThenLanguageListThenLang) {
  setenv("LANG", "fr_FR.UTF-8", 1);
  EXPECT_EQ(platform::systemLanguage(), "French");
  // "xx" maps to no known language and is skipped, so zh_TW decides before en is reached.
  setenv("LANGUAGE", "xx:zh_TW:en", 1);
  EXPECT_EQ(platform::systemLanguage(), "ChineseTraditional") << "the first known entry of the list";
  setenv("LC_MESSAGES", "zh_CN.UTF-8", 1);
  EXPECT_EQ(platform::systemLanguage(), "ChineseSimplified");
  // "C" is a real value that means English, so it wins, while the empty string below lets
  // LC_MESSAGES decide again.
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(platform::systemLanguage(), "English");
  setenv("LC_ALL", "", 1);
  EXPECT_EQ(platform::systemLanguage(), "ChineseSimplified") << "an empty variable does not count";
}

TEST_F(EnvironmentOrder, TheOverrideWinsUntilCleared) {
  setenv("LANG", "de_DE", 1);
  platform::setSystemLanguageOverride("ChineseTraditional");
  EXPECT_EQ(platform::systemLanguage(), "ChineseTraditional");
  platform::setSystemLanguageOverride("");
  EXPECT_EQ(platform::systemLanguage(), "German");
}

}  // namespace
