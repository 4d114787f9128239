// The play scene's help dialog as it ships: five illustrated pages with localised texts and a page
// of keys.
#include "scenes/help_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "i18n/local_language_controller.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "kit/scene_kit.h"
#include "screens/help_ui_controller.h"

namespace {

// Builds the real help panel against the shipped data and uses it as a player would: open, page
// with the arrows, press Back. The harness supplies the engine and the texts, buildHelpPanel makes
// the object tree, and the tests find its parts by name and read their state. Checks on page
// content need the dialog opened first, and clicks also need one step so that the controls have a
// layout.
class HelpPanelTest : public testing::Test {
 protected:
  platform::Harness harness_;  // the build's data folder, English
  int backs_ = 0;
  // Members are built in declaration order, so the harness exists before the panel and outlives
  // these references. The callback only counts, which lets a test see how often Back was reported.
  platform::SceneObject& panel_ = scenes::buildHelpPanel(kit::canvas("UI"), 3, [this] { ++backs_; });
  HelpUIController& help_ = *panel_.get<HelpUIController>();

  // The name must belong to an object below the panel that carries a UiText, since neither lookup
  // is checked.
  std::string text(const std::string& name) const {
    return panel_.findDescendant(name)->get<platform::UiText>()->text;
  }
  bool pageShown(int k) const { return panel_.findDescendant("Tip_" + std::to_string(k))->activeSelf(); }
};

TEST_F(HelpPanelTest, StartsClosedAndOpensOnTheFirstOfSixPages) {
  EXPECT_FALSE(panel_.activeSelf());

  help_.OpenHelpDialog();

  EXPECT_EQ(text("PageNumber"), "1 / 6");
  EXPECT_TRUE(pageShown(1));
  EXPECT_EQ(text("Title"), LanguageManager::Instance().mEnglish.at("how_to_play"));
}

TEST_F(HelpPanelTest, EveryPageHasItsIllustrationAndLocalisedTexts) {
  help_.OpenHelpDialog();

  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE("Tip_" + std::to_string(k));
    platform::SceneObject* page = panel_.findDescendant("Tip_" + std::to_string(k));
    ASSERT_NE(page, nullptr);
    const platform::UiImage* illustration = page->findChild("Illustration")->get<platform::UiImage>();
    ASSERT_NE(illustration->sprite, nullptr);
    EXPECT_EQ(illustration->sprite->name, "tip_" + std::to_string(k));
    EXPECT_NE(page->getInChildren<LocalLanguageController>(true), nullptr);
  }
  // The page of keys: its heading, column headings and every action are localised.
  platform::SceneObject* keys = panel_.findDescendant("Tip_6");
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(keys->findChild("Heading")->get<platform::UiText>()->text,
            LanguageManager::Instance().mEnglish.at("keys_title"));
  EXPECT_EQ(keys->findDescendant("Row_1_0")->get<platform::UiText>()->text,
            LanguageManager::Instance().mEnglish.at("keys_move"));
  // This goes through every label found, not just those on the page of keys.
  for (LocalLanguageController* label : platform::findAll<LocalLanguageController>()) {
    EXPECT_FALSE(label->object().get<platform::UiText>()->text.empty()) << label->object().name();
  }
  // A missing text falls back to its key, which is not empty and would pass the loop above. Only
  // the log gives it away.
  EXPECT_FALSE(harness_.logged("no text for"));
}

TEST_F(HelpPanelTest, ArrowsPageAndTheCloseControlCallsBack) {
  help_.OpenHelpDialog();
  harness_.step();  // lays the dialog out

  // Going back from page 1 wraps to the last page, 6. The two Next clicks below then go from 6 to
  // 1 and on to 2.
  harness_.click(*panel_.findDescendant("Prev"));
  EXPECT_TRUE(pageShown(6));
  EXPECT_EQ(text("PageNumber"), "6 / 6");

  harness_.click(*panel_.findDescendant("Next"));
  harness_.click(*panel_.findDescendant("Next"));
  EXPECT_TRUE(pageShown(2));
  EXPECT_EQ(text("PageNumber"), "2 / 6");

  harness_.click(*panel_.findDescendant("Back"));
  EXPECT_EQ(backs_, 1);
}

}  // namespace
