/*
 * Tests how a label component finds the text it should fill. Each test builds a small tree of UI
 * objects, adds LocalLanguageController with an id to one of them and reads the UiText values
 * afterwards. The pack holds a single English entry, so any text that turns into "Play" was set by
 * the controller.
 */
#include "i18n/local_language_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "i18n/language_pack_fixture.h"
#include "platform/harness.h"
#include "platform/ui.h"

namespace {

using Id = LanguageManager::GameLanguageString;

class LocalLanguageControllerTest : public testing::Test {
 protected:
  // Must stay above harness_: members are built in declaration order and the lambda below reads
  // this folder's path. Destruction runs the other way, so the folder also outlasts the harness.
  LanguagePackFixture pack_{{{"English", languageXml("<string name=\"play\">Play</string>\n")}}};
  platform::Harness harness_{[this] {
    platform::HarnessOptions options;
    options.dataPath = pack_.path();
    return options;
  }()};

  platform::UiText& text(platform::SceneObject& object, const std::string& initial) {
    auto& t = object.add<platform::UiText>();
    t.text = initial;
    return t;
  }
};

TEST_F(LocalLanguageControllerTest, SetsTheTextOnItsOwnObject) {
  platform::SceneObject& label = platform::createUiObject("Label", nullptr);
  platform::UiText& own = text(label, "old");

  // Outside a scene builder the text is expected to be set as soon as add returns, with no step in
  // between.
  label.add<LocalLanguageController>(Id::play);

  EXPECT_EQ(own.text, "Play");
}

TEST_F(LocalLanguageControllerTest, SetsTheFirstTextAmongItsChildren) {
  platform::SceneObject& button = platform::createUiObject("Button", nullptr);
  platform::SceneObject& icon = platform::createUiObject("Icon", &button);
  // The caption sits two levels down while Second is a direct child of the button. The caption
  // must still win, so the search goes down through the first child before it looks at the next
  // one; going level by level would pick Second.
  platform::SceneObject& caption = platform::createUiObject("Caption", &icon);
  platform::UiText& first = text(caption, "old");
  platform::UiText& second = text(platform::createUiObject("Second", &button), "second");

  button.add<LocalLanguageController>(Id::play);

  EXPECT_EQ(first.text, "Play");
  EXPECT_EQ(second.text, "second");
}

// Without a text of its own or below, nothing changes, not even a text above it.
TEST_F(LocalLanguageControllerTest, WithoutATextChangesNothing) {
  platform::SceneObject& parent = platform::createUiObject("Parent", nullptr);
  platform::UiText& above = text(parent, "above");
  platform::SceneObject& label = platform::createUiObject("Label", &parent);
  // Gives the search a child to visit that has an image but no text, so it comes back with
  // nothing.
  platform::createUiObject("Child", &label).add<platform::UiImage>();

  label.add<LocalLanguageController>(Id::play);

  EXPECT_EQ(above.text, "above");
}

// In a scene builder the id may be wired after add(): the label comes alive when the builder ends.
TEST_F(LocalLanguageControllerTest, IdWiredInASceneBuilderIsUsed) {
  platform::registerScene("lang_label_scene", [] {
    platform::SceneObject& label = platform::createUiObject("Label", nullptr);
    label.add<platform::UiText>().text = "old";
    // The id arrives after add has returned, so a label that read it during add would miss it.
    label.add<LocalLanguageController>().strEnumID = Id::play;
  });

  harness_.loadScene("lang_label_scene");

  platform::SceneObject* label = platform::findObject("Label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->get<platform::UiText>()->text, "Play");
}

}  // namespace
