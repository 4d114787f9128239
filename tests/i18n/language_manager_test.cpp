/*
 * Runs LanguageManager on throw-away language packs and checks which table a system language
 * selects, how text is taken out of the XML, and what happens when a key, an entry or a whole file
 * is bad. The usual path is a LanguagePackFixture that writes the files, a Harness pointed at that
 * folder by optionsFor, and a first Instance() call that reads the tables. The pack therefore has
 * to be declared before the harness, which also keeps the folder in place until the harness is
 * gone. Many faults show only in the log, so the harness's log lines are checked along with the
 * texts.
 */
#include "i18n/language_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "i18n/language_pack_fixture.h"
#include "platform/engine.h"
#include "platform/harness.h"
#include "platform/scene.h"

namespace {

using Id = LanguageManager::GameLanguageString;

// English has an entry in nested markup and one under the key "27"; Chinese lacks more_apps;
// a Japanese resource sits in the pack without being a table of the game. Every table names the
// game, as the window's title asks for it.
std::vector<LanguageFile> samplePack() {
  // The order matters: the fixture writes the index in this order, one test expects the resources
  // listed the same way, and the test of the size cap changes the Chinese entry by its position.
  return {
      {"English", languageXml("<string name=\"app_name\">Velmora</string>\n"
                              "<string name=\"preview\">Level</string>\n"
                              "<string name=\"more_apps\">More games</string>\n"
                              "<string name=\"how_to_play\">Drag <b>the <i>free</i> tiles</b> into place</string>\n"
                              "<string name=\"27\">beyond the ids</string>\n")},
      {"Japanese", languageXml("<string name=\"preview\">レベル</string>\n")},
      {"Chinese", languageXml("<string name=\"app_name\">幻方</string>\n<string name=\"preview\">关卡</string>\n")},
      {"ChineseTraditional", languageXml("<string name=\"app_name\">幻方</string>\n"
                                         "<string name=\"preview\">關卡</string>\n"
                                         "<string name=\"more_apps\">更多遊戲</string>\n")},
  };
}

platform::HarnessOptions optionsFor(const LanguagePackFixture& pack, const std::string& systemLanguage) {
  platform::HarnessOptions options;
  options.dataPath = pack.path();
  options.systemLanguage = systemLanguage;
  return options;
}

// Counts lines, not occurrences: a line holding the fragment twice counts once. Tests use it where
// a message must appear an exact number of times.
size_t countLogLines(const platform::Harness& harness, const std::string& fragment) {
  const auto& lines = harness.logLines();
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

// A system language and the text its player should see under the key "preview", which differs in
// all three tables and so tells which one was used.
struct LanguageChoice {
  std::string systemLanguage;
  std::string preview;
};

void PrintTo(const LanguageChoice& c, std::ostream* os) { *os << c.systemLanguage; }

class LanguageChoiceTest : public testing::TestWithParam<LanguageChoice> {};

TEST_P(LanguageChoiceTest, SystemLanguagePicksTheTable) {
  LanguagePackFixture pack(samplePack());
  platform::Harness harness(optionsFor(pack, GetParam().systemLanguage));

  const LanguageManager& manager = LanguageManager::Instance();

  // The name is kept as the system gave it even when another table serves it: for French this
  // stays "French" while the texts are English.
  EXPECT_EQ(LanguageManager::Instance().mSystemLanguage, GetParam().systemLanguage);
  EXPECT_EQ(manager.getStringByEnumValue(Id::preview), GetParam().preview);
  EXPECT_EQ(manager.getStringByKey("preview"), GetParam().preview);
  // The log line joins the label and the language with nothing between them, as in
  // "Application.systemLanguageFrench".
  EXPECT_TRUE(harness.logged("Application.systemLanguage" + GetParam().systemLanguage));
}

// "Chinese" and "ChineseSimplified" share one table. French has no resource at all and Japanese
// has one that fills no table, and both end up with the English text.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageChoiceTest,
                         testing::Values(LanguageChoice{"English", "Level"}, LanguageChoice{"Chinese", "关卡"},
                                         LanguageChoice{"ChineseSimplified", "关卡"},
                                         LanguageChoice{"ChineseTraditional", "關卡"},
                                         LanguageChoice{"French", "Level"}, LanguageChoice{"Japanese", "Level"}),
                         [](const auto& info) { return info.param.systemLanguage; });

TEST(LanguageManagerTest, EveryResourceIsListedButOnlyTheThreeLanguagesFillTables) {
  LanguagePackFixture pack(samplePack());
  platform::Harness harness(optionsFor(pack, "Japanese"));

  LanguageManager::Instance();

  std::vector<std::string> listed;
  for (const auto& resource : LanguageManager::Instance().mAllLanguages) listed.push_back(resource->name);
  // Japanese is listed although it fills no table, so this list shows what the pack holds and not
  // which languages can be played.
  EXPECT_EQ(listed, (std::vector<std::string>{"English", "Japanese", "Chinese", "ChineseTraditional"}));
  EXPECT_EQ(LanguageManager::Instance().mEnglish.at("preview"), "Level");
  EXPECT_EQ(LanguageManager::Instance().mChinese.at("preview"), "关卡");
  EXPECT_EQ(LanguageManager::Instance().mChineseTraditional.at("preview"), "關卡");
}

TEST(LanguageManagerTest, NestedMarkupGivesAllItsText) {
  LanguagePackFixture pack(samplePack());
  platform::Harness harness(optionsFor(pack, "English"));

  // The entry's text lies in five pieces before, inside and after the two nested tags. Reading
  // only the first piece would give "Drag ".
  EXPECT_EQ(LanguageManager::Instance().getStringByEnumValue(Id::how_to_play), "Drag the free tiles into place");
}

// The text is gathered by a walk, not a recursion: nesting this deep would overflow the stack.
TEST(LanguageManagerTest, DeeplyNestedMarkupGivesAllItsTextInOrder) {
  constexpr size_t kDepth = 100'000;  // about as deep as a table under its size cap can nest
  std::string entry = "<string name=\"how_to_play\">";
  // Each level puts an "a" before its inner tag and the second loop puts an "e" after it, so text
  // on both sides of every tag counts. Two levels would read "a<b>a<b>z</b>e</b>e" and give
  // "aazee". At nine bytes a level the whole entry takes about 900,000 bytes.
  for (size_t i = 0; i < kDepth; ++i) entry += "a<b>";
  entry += "z";
  for (size_t i = 0; i < kDepth; ++i) entry += "</b>e";
  entry += "</string>\n<string name=\"preview\">Level</string>\n";
  LanguagePackFixture pack({{"English", languageXml(entry)}});
  platform::Harness harness(optionsFor(pack, "English"));

  const LanguageManager& manager = LanguageManager::Instance();
  EXPECT_EQ(manager.getStringByEnumValue(Id::how_to_play), std::string(kDepth, 'a') + "z" + std::string(kDepth, 'e'));
  // The entry after the deep one must still be read, which shows that the walk stops at the end of
  // its own element.
  EXPECT_EQ(manager.getStringByEnumValue(Id::preview), "Level");
}

TEST(LanguageManagerTest, IdWithoutANameLooksUpItsNumber) {
  LanguagePackFixture pack(samplePack());
  platform::Harness harness(optionsFor(pack, "English"));

  // The ids run from 0 to 26, so 27 is the first value without a name. It is looked up as the key
  // "27", which the sample English table holds.
  EXPECT_EQ(LanguageManager::Instance().getStringByEnumValue(static_cast<Id>(27)), "beyond the ids");
}

TEST(LanguageManagerTest, EmptyKeyGivesEmptyTextWithoutComplaint) {
  LanguagePackFixture pack(samplePack());
  platform::Harness harness(optionsFor(pack, "Chinese"));

  // An empty key is a valid request for no text, so it must not be reported like a missing one.
  EXPECT_EQ(LanguageManager::Instance().getStringByKey(""), "");
  EXPECT_EQ(countLogLines(harness, "no text for"), 0u);
}

// A key the chosen table lacks falls back to English, then to the key, and is logged only once.
TEST(LanguageManagerTest, MissingKeyFallsBackToEnglishThenTheKey) {
  LanguagePackFixture pack(samplePack());
  platform::Harness harness(optionsFor(pack, "Chinese"));
  const LanguageManager& manager = LanguageManager::Instance();

  // The Chinese table lacks more_apps but the English one has it. Neither has well_done, so the
  // key itself comes back, and asking a second time must not add a second log line.
  EXPECT_EQ(manager.getStringByEnumValue(Id::more_apps), "More games");
  EXPECT_EQ(manager.getStringByEnumValue(Id::well_done), "well_done");
  EXPECT_EQ(manager.getStringByEnumValue(Id::well_done), "well_done");

  EXPECT_EQ(countLogLines(harness, "no text for more_apps"), 1u);
  EXPECT_EQ(countLogLines(harness, "no text for well_done"), 1u);
}

// A broken file leaves the others readable; an unnamed entry is skipped and a repeated key keeps
// its first text, each with a log line.
TEST(LanguageManagerTest, FaultsInATextFileAreLoggedAndSkipped) {
  // One fault of each kind: English has an unnamed entry and the key "play" twice, and in the
  // Chinese file the string element is never closed, so the file does not parse.
  // ChineseTraditional is sound and is the table the player uses.
  LanguagePackFixture pack({
      {"English", languageXml("<string>no name</string>\n"
                              "<string name=\"play\">Play</string>\n"
                              "<string name=\"play\">Start</string>\n")},
      {"Chinese", "<root><string name=\"play\">开始</root>"},
      {"ChineseTraditional", languageXml("<string name=\"play\">開始</string>\n")},
  });
  platform::Harness harness(optionsFor(pack, "ChineseTraditional"));

  EXPECT_EQ(LanguageManager::Instance().getStringByKey("play"), "開始");
  // Three entries leave one: the unnamed one is skipped and the repeat adds nothing.
  EXPECT_EQ(LanguageManager::Instance().mEnglish.size(), 1u);
  EXPECT_EQ(LanguageManager::Instance().mEnglish.at("play"), "Play");
  EXPECT_TRUE(LanguageManager::Instance().mChinese.empty());
  EXPECT_TRUE(harness.logged("has no name"));
  EXPECT_TRUE(harness.logged("key play repeats"));
  EXPECT_TRUE(harness.logged("Chinese is not XML"));
}

TEST(LanguageManagerTest, TellsTheChineseSystemLanguages) {
  // The comparison is exact, including case, so "chinese" in lower case does not count.
  struct Case {
    const char* language;
    bool chinese;
  };
  const Case cases[] = {{"English", false},
                        {"German", false},
                        {"Chinese", true},
                        {"ChineseSimplified", true},
                        {"ChineseTraditional", true},
                        {"chinese", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(LanguageManager::isChinese(c.language), c.chinese);
  }
}

TEST(LanguageManagerTest, InstanceIsMadeOnceAndReplacesAPlacedOne) {
  // The builder puts a manager into the scene by hand, so one already exists when Instance() is
  // first called.
  platform::registerScene("lang_with_placed_manager",
                          [] { platform::createObject("Placed").add<LanguageManager>(); });
  platform::registerScene("lang_later", [] { platform::createObject("Other"); });
  LanguagePackFixture pack(samplePack());
  platform::Harness harness(optionsFor(pack, "English"));
  harness.loadScene("lang_with_placed_manager");
  ASSERT_NE(platform::findObject("Placed"), nullptr);

  LanguageManager& first = LanguageManager::Instance();
  // The placed object is only expected to be gone once a step has run after the Instance() call.
  harness.step();

  EXPECT_EQ(platform::findObject("Placed"), nullptr);
  EXPECT_EQ(platform::findAll<LanguageManager>(), std::vector<LanguageManager*>{&first});
  EXPECT_EQ(first.object().name(), "LanguageManager");
  // Being kept across scenes is what lets the same instance be found after the second scene loads
  // below.
  EXPECT_TRUE(first.object().keptAcrossScenes());

  harness.loadScene("lang_later");
  EXPECT_EQ(&LanguageManager::Instance(), &first);
  EXPECT_EQ(platform::findAll<LanguageManager>(), std::vector<LanguageManager*>{&first});
  // A single line for the whole run means that neither the placed manager nor the change of scene
  // logged the system language again.
  EXPECT_EQ(countLogLines(harness, "Application.systemLanguage"), 1u);
}

// A table over the cap is left out unread, with one line naming it; the other tables still load.
TEST(LanguageTables, ATableAboveTheCapIsLeftOut) {
  std::vector<LanguageFile> files = samplePack();
  std::string& chinese = files[2].xml;
  // The file ends in "</string>", a newline, "</root>" and a newline. Ten bytes from the end is
  // just before the ">" of "</string>", where XML allows spaces. The file stays well formed and
  // only its size, now above the cap, can keep it out.
  chinese.insert(chinese.size() - 10, std::string(LanguageManager::kMaxTableBytes, ' '));
  LanguagePackFixture pack(files);
  platform::Harness harness(optionsFor(pack, "Chinese"));

  const LanguageManager& manager = LanguageManager::Instance();

  // The table stays empty even though it is the player's own language.
  EXPECT_TRUE(manager.mChinese.empty());
  EXPECT_EQ(manager.mEnglish.at("preview"), "Level");
  EXPECT_EQ(countLogLines(harness, "Chinese.xml is larger than"), 1u);
}

}  // namespace

namespace {

// The window's title is the app name of the player's table, from the moment the texts are read,
// and follows a change of language.
TEST(LanguageManagerTest, WindowTitleIsTheAppNameOfThePlayersLanguage) {
  // The two Chinese titles differ, so the title alone tells which table it came from.
  LanguagePackFixture pack({{"English", languageXml("<string name=\"app_name\">Velmora</string>\n")},
                            {"Chinese", languageXml("<string name=\"app_name\">幻方</string>\n")},
                            {"ChineseTraditional", languageXml("<string name=\"app_name\">幻方 繁</string>\n")}});
  const struct {
    const char* language;
    const char* title;
  } cases[] = {{"Chinese", "幻方"}, {"ChineseTraditional", "幻方 繁"}, {"French", "Velmora"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // Each case gets a new harness, so its first title comes from its own system language and not
    // from the last change made in the case before.
    platform::Harness harness(optionsFor(pack, c.language));
    // Called only for its effect: reading the texts is what sets the title.
    LanguageManager::Instance();
    EXPECT_EQ(platform::windowTitle(), c.title);
    // This selects the Chinese table, so in the first case the title stays the same. The switch to
    // English after it then changes the title in every case.
    LanguageManager::Instance().setSystemLanguage("ChineseSimplified");
    EXPECT_EQ(platform::windowTitle(), "幻方");
    LanguageManager::Instance().setSystemLanguage("English");
    EXPECT_EQ(platform::windowTitle(), "Velmora");
  }
}

}  // namespace
