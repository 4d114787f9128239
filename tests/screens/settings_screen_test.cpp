// The settings screen through the real scenes: what it changes is kept in the user data file and
// read back (an older file too), a new language shows at once, reduced motion ends the pop-ins
// at once, the text size grows the texts of every screen without overflowing them in the
// smallest windows, the keyboard and the gamepad reach the screen and work it, and the dark look
// redraws the screen at once with its focus where it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "i18n/language_manager.h"
#include "kit/look.h"
#include "play_scene.h"
#include "platform/core/files.h"
#include "platform/font.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "platform/voice.h"
#include "scenes/boot_scene.h"
#include "scenes/level_scene.h"
#include "scenes/main_scene.h"
#include "scenes/settings_scene.h"
#include "scenes/start_scene.h"
#include "screens/load_game.h"
#include "screens/settings_ui_controller.h"

#include "contrast.h"
#include "text_fit.h"

namespace {

using platform::SceneObject;
using Setting = SettingsUIController::Setting;

constexpr std::size_t row(Setting setting) { return static_cast<std::size_t>(setting); }

void registerScenes() {
  scenes::registerStartScene();
  scenes::registerSettingsScene();
  scenes::registerLevelScene();
  scenes::registerMainScene();
}

std::string textOf(const std::string& name) {
  SceneObject* object = platform::findObject(name);
  if (!object) return "(no " + name + ")";
  if (auto* text = object->get<platform::UiText>()) return text->text;
  return object->findChild("Text")->get<platform::UiText>()->text;
}

std::string valueOf(Setting setting) { return textOf("Value" + std::to_string(row(setting))); }

// Clicks the value button of `setting` `times` times.
void step(platform::Harness& harness, Setting setting, int times = 1) {
  for (int i = 0; i < times; ++i) {
    harness.click(*platform::findObject("Value" + std::to_string(row(setting))));
    harness.step();
  }
}

std::string storedValue(const std::string& persistent, const std::string& element) {
  const std::string file = platform::readTextFile(persistent + "/user_data.xml", Game::kMaxUserDataBytes).value_or("");
  const std::string open = "<" + element + ">";
  const std::size_t at = file.find(open);
  if (at == std::string::npos) return "(missing)";
  return file.substr(at + open.size(), file.find("</", at) - at - open.size());
}

// A persistent folder that outlives the harnesses of a test.
class KeptFolder {
 public:
  KeptFolder() {
    path_ = (std::filesystem::temp_directory_path() / ("settings-test-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~KeptFolder() { std::filesystem::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

platform::HarnessOptions keptIn(const KeptFolder& folder) {
  platform::HarnessOptions options;
  options.persistentPath = folder.path();
  return options;
}

TEST(SettingsScreen, ChangesAreKeptAndReadBackByTheNextRun) {
  KeptFolder folder;
  {
    platform::Harness harness(keptIn(folder));
    registerScenes();
    harness.loadScene("settings");
    step(harness, Setting::Language, 2);  // the system's, English, simplified Chinese
    step(harness, Setting::Motion, 2);    // the system's, full, reduced
    step(harness, Setting::TextSize);     // 100, 125
    step(harness, Setting::Music);
    step(harness, Setting::Sound);
    step(harness, Setting::DeadEndWarning);
    step(harness, Setting::Theme, 2);  // the system's, light, dark
    step(harness, Setting::ReadAloud);
    const std::vector<std::pair<std::string, std::string>> stored = {
        {"language", "Chinese"}, {"motion", "reduced"}, {"text_size", "125"},       {"music", "0"},
        {"sound", "0"},          {"theme", "dark"},     {"dead_end_warning", "1"}, {"read_aloud", "1"}};
    for (const auto& [element, value] : stored) EXPECT_EQ(storedValue(folder.path(), element), value) << element;
  }
  platform::Harness harness(keptIn(folder));
  registerScenes();
  scenes::registerBootScene({.scene = "settings"});
  harness.loadScene("boot");  // the real start reads the file and puts the choices into effect
  harness.advance(1);
  ASSERT_EQ(platform::currentSceneName(), "settings");
  EXPECT_EQ(textOf("Title"), "设置");
  EXPECT_EQ(valueOf(Setting::Language), "简体中文");
  EXPECT_EQ(valueOf(Setting::Motion), "减弱");
  EXPECT_EQ(valueOf(Setting::TextSize), "125%");
  EXPECT_EQ(valueOf(Setting::Music), "关");
  EXPECT_EQ(valueOf(Setting::Sound), "关");
  EXPECT_EQ(valueOf(Setting::DeadEndWarning), "开");
  EXPECT_EQ(valueOf(Setting::Theme), "深色");
  EXPECT_EQ(valueOf(Setting::ReadAloud), "开");
  EXPECT_EQ(kit::shownTheme(), Theme::Dark);
  EXPECT_TRUE(platform::readingAloud());
  EXPECT_TRUE(platform::reducedMotion());
  EXPECT_FLOAT_EQ(platform::textScale(), 1.25f);
}

// A file as the game wrote it before these settings: its values stand, the new ones follow the
// system, and the next write keeps the old values beside the new ones.
TEST(SettingsScreen, AnOlderFileStillReads) {
  KeptFolder folder;
  platform::writeFileAtomic(folder.path() + "/user_data.xml",
                            "<root>\n  <coin>7</coin>\n  <grid>3</grid>\n  <music>0</music>\n  <sound>1</sound>\n"
                            "  <rating>1</rating>\n  <guided>1</guided>\n  <eye>1</eye>\n</root>\n");
  platform::Harness harness(keptIn(folder));
  registerScenes();
  harness.loadScene("settings");
  EXPECT_EQ(valueOf(Setting::Language), "Follow the system");
  EXPECT_EQ(valueOf(Setting::Motion), "Follow the system");
  EXPECT_EQ(valueOf(Setting::TextSize), "100 %");
  EXPECT_EQ(valueOf(Setting::Music), "Off");
  EXPECT_EQ(valueOf(Setting::Sound), "On");
  EXPECT_EQ(valueOf(Setting::ReadAloud), "Off");
  EXPECT_FALSE(harness.logged("user_data.xml"));  // nothing was taken for damage
  step(harness, Setting::TextSize, 2);
  for (const auto& [element, value] : std::vector<std::pair<std::string, std::string>>{
           {"coin", "7"}, {"grid", "3"}, {"music", "0"}, {"rating", "1"}, {"eye", "1"}, {"text_size", "150"},
           {"language", "system"}, {"read_aloud", "0"}}) {
    EXPECT_EQ(storedValue(folder.path(), element), value) << element;
  }
}

TEST(SettingsScreen, ANewLanguageShowsAtOnceOnThisScreenAndTheNext) {
  platform::Harness harness;
  registerScenes();
  harness.loadScene("settings");
  ASSERT_EQ(textOf("Title"), "Settings");
  ASSERT_EQ(textOf("Name0"), "Language");
  struct Case {
    const char *title, *language, *system;
    const char* font;
  };
  const Case cases[] = {{"Settings", "English", "English", "ui"},
                        {"设置", "简体中文", "Chinese", "ui"},
                        {"設定", "繁體中文", "ChineseTraditional", "ui-tc"},
                        {"Settings", "Follow the system", "English", "ui"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    step(harness, Setting::Language);
    EXPECT_EQ(textOf("Title"), c.title);
    EXPECT_EQ(valueOf(Setting::Language), c.language);
    EXPECT_EQ(platform::findObject("Title")->get<platform::UiText>()->font, platform::font(c.font));
    EXPECT_EQ(LanguageManager::Instance().mSystemLanguage, c.system);
  }
  step(harness, Setting::Language, 3);  // traditional Chinese
  harness.click(*platform::findObject("BackButton"));
  harness.step(2);
  ASSERT_EQ(platform::currentSceneName(), "start");
  EXPECT_FALSE(platform::findObject("TitleImage")->activeSelf());
  EXPECT_TRUE(platform::findObject("TitleImage2")->activeSelf());
}

// Following the system takes its wish; a choice of the player's overrides it either way.
TEST(SettingsScreen, MotionFollowsTheSystemUntilThePlayerChooses) {
  for (const bool systemReduced : {false, true}) {
    SCOPED_TRACE(systemReduced ? "the system asks for reduced motion" : "the system asks for full motion");
    platform::HarnessOptions options;
    options.systemReducedMotion = systemReduced;
    platform::Harness harness(options);
    registerScenes();
    scenes::registerBootScene({.scene = "settings"});
    harness.loadScene("boot");
    harness.advance(1);
    ASSERT_EQ(platform::currentSceneName(), "settings");
    EXPECT_EQ(platform::reducedMotion(), systemReduced) << "a new player follows the system";
    step(harness, Setting::Motion);
    EXPECT_FALSE(platform::reducedMotion()) << "full";
    step(harness, Setting::Motion);
    EXPECT_TRUE(platform::reducedMotion()) << "reduced";
    step(harness, Setting::Motion);
    EXPECT_EQ(platform::reducedMotion(), systemReduced) << "the system's again";
    EXPECT_EQ(valueOf(Setting::Motion), "Follow the system");
  }
}

// The pop-ins of the start screen's order buttons and of the help card, one frame after they began.
TEST(SettingsScreen, ReducedMotionShowsTheEndOfEveryPopInAtOnce) {
  struct Case {
    const char* what;
    int motionSteps;  // from following the system
    bool reduced;
  };
  for (const Case& c : {Case{"full", 1, false}, Case{"reduced", 2, true}}) {
    SCOPED_TRACE(c.what);
    platform::Harness harness;
    registerScenes();
    harness.loadScene("settings");
    step(harness, Setting::Motion, c.motionSteps);
    harness.click(*platform::findObject("BackButton"));
    harness.step(2);
    ASSERT_EQ(platform::currentSceneName(), "start");
    const auto* pop = platform::findObject("Order3")->get<platform::Animator>();
    EXPECT_EQ(pop->playing(), !c.reduced);
    EXPECT_EQ(pop->factor() == 1, c.reduced) << pop->factor();

    play_scene::openPlayLevel(harness, 3, 1, false);  // a new player's first level opens the help
    harness.step(2);
    const auto* help = platform::findObject("HelpDialog")->get<platform::Animator>();
    ASSERT_TRUE(platform::findObject("HelpPanel")->activeInHierarchy());
    EXPECT_EQ(help->factor() == 1, c.reduced) << help->factor();
  }
}

using text_fit::expectEveryTextFits;
using text_fit::FitCount;

TEST(SettingsScreen, TheTextSizeGrowsTextsAsFarAsTheirRectsHoldThem) {
  struct Case {
    int width, height;
  };
  for (const Case& c : {Case{720, 405}, Case{405, 720}, Case{1280, 720}}) {
    for (std::int32_t size : kTextSizes) {
      SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(size) + " %");
      platform::HarnessOptions options;
      options.width = c.width;
      options.height = c.height;
      platform::Harness harness(options);
      registerScenes();
      harness.loadScene("settings");
      while (Game::Instance().mDisplay.textSize != size) step(harness, Setting::TextSize);
      const float scale = static_cast<float>(size) / 100;
      const FitCount settings = expectEveryTextFits(scale);
      if (size > 100) {
        EXPECT_GT(settings.grown, settings.texts / 2) << "most texts of the settings grow";
      }
      harness.click(*platform::findObject("BackButton"));
      harness.step(2);
      expectEveryTextFits(scale);
      Game::Instance().setOrder(4);
      harness.loadScene("level");
      harness.step(2);
      expectEveryTextFits(scale);
      play_scene::openPlayLevel(harness, 4, 1, false);
      harness.step(2);
      expectEveryTextFits(scale);
    }
  }
}

TEST(SettingsScreen, TheKeyboardAndTheGamepadReachTheScreenAndWorkIt) {
  using platform::Key;
  using platform::PadButton;
  struct Path {
    const char* what;
    std::function<void(platform::Harness&)> open, down, up, right, left, on, back;
  };
  const auto key = [](Key k) { return [k](platform::Harness& h) { h.tapKey(k); }; };
  const auto pad = [](PadButton b) { return [b](platform::Harness& h) { h.pressPad(b); }; };
  const Path paths[] = {
      {"keyboard", key(Key::O), key(Key::Down), key(Key::Up), key(Key::Right), key(Key::Left), key(Key::Enter),
       key(Key::Back)},
      {"gamepad", pad(PadButton::Start), pad(PadButton::DpadDown), pad(PadButton::DpadUp), pad(PadButton::DpadRight),
       pad(PadButton::DpadLeft), pad(PadButton::A), pad(PadButton::B)},
  };
  for (const Path& p : paths) {
    SCOPED_TRACE(p.what);
    platform::Harness harness;
    ASSERT_TRUE(harness.connectGamepad());
    kit::applyLook();
    registerScenes();
    harness.loadScene("start");
    p.open(harness);
    harness.step(2);
    ASSERT_EQ(platform::currentSceneName(), "settings");
    SettingsUIController& ui = *platform::findAll<SettingsUIController>().at(0);
    SceneObject& ring = *platform::findObject("FocusRing0");
    EXPECT_FALSE(ring.activeSelf());  // no ring before the first key
    p.down(harness);
    EXPECT_TRUE(ring.activeSelf());  // the first press shows where the focus is
    EXPECT_EQ(ui.focusedRow(), 0u);
    p.down(harness);
    p.down(harness);
    EXPECT_EQ(ui.focusedRow(), row(Setting::TextSize));
    EXPECT_TRUE(platform::findObject("FocusRing2")->activeSelf());
    EXPECT_FALSE(ring.activeSelf());
    p.right(harness);
    EXPECT_EQ(Game::Instance().mDisplay.textSize, 125);
    p.on(harness);
    EXPECT_EQ(Game::Instance().mDisplay.textSize, 150);
    p.right(harness);
    EXPECT_EQ(Game::Instance().mDisplay.textSize, 100);  // round the end
    p.left(harness);
    EXPECT_EQ(Game::Instance().mDisplay.textSize, 150);
    p.up(harness);
    p.up(harness);
    p.up(harness);  // from the first row up to the last
    EXPECT_EQ(ui.focusedRow(), row(Setting::ReadAloud));
    p.up(harness);
    p.up(harness);
    p.on(harness);
    EXPECT_TRUE(Game::Instance().mDeadEndWarning);
    EXPECT_EQ(valueOf(Setting::DeadEndWarning), "On");
    p.down(harness);
    p.right(harness);  // light, the look it was
    p.right(harness);  // dark: the screen is built again
    harness.step();
    ASSERT_EQ(kit::shownTheme(), Theme::Dark);
    EXPECT_EQ(valueOf(Setting::Theme), "Dark");
    SettingsUIController& rebuilt = *platform::findAll<SettingsUIController>().at(0);
    EXPECT_EQ(rebuilt.focusedRow(), row(Setting::Theme));
    EXPECT_TRUE(platform::findObject("FocusRing6")->activeSelf());
    p.right(harness);  // round the end, to the light system's
    harness.step();
    EXPECT_EQ(kit::shownTheme(), Theme::Light);
    EXPECT_EQ(valueOf(Setting::Theme), "Follow the system");
    p.back(harness);
    harness.step(2);
    EXPECT_EQ(platform::currentSceneName(), "start");
  }
}

// Dark chosen with the pointer: the screen is drawn again on the dark paper with the dark texts,
// the choice is kept, and a new visit to the screen starts at its first row again.
TEST(SettingsScreen, TheDarkLookRedrawsTheScreenAtOnceInEveryShape) {
  struct Case {
    int width, height;
  };
  const std::filesystem::path folder = std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / "settings";
  std::filesystem::create_directories(folder);
  for (const Case& c : {Case{1280, 720}, Case{720, 1280}}) {
    const std::string shape = std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(shape);
    KeptFolder kept;
    platform::HarnessOptions options = keptIn(kept);
    options.width = c.width;
    options.height = c.height;
    platform::Harness harness(options);
    kit::applyLook();
    registerScenes();
    harness.loadScene("settings");
    step(harness, Setting::Theme);  // light, the look it was: nothing is built again
    harness.loadScene("start");
    harness.step();
    harness.loadScene("settings");
    EXPECT_EQ(platform::findAll<SettingsUIController>().at(0)->focusedRow(), 0u);
    step(harness, Setting::Theme);  // dark
    harness.step();
    ASSERT_EQ(kit::shownTheme(), Theme::Dark);
    EXPECT_EQ(storedValue(kept.path(), "theme"), "dark");
    const kit::Palette& dark = kit::paletteOf(Theme::Dark);
    const platform::Color paper = harness.pixelAt(c.width / 2, c.height - 2);
    EXPECT_LT(contrast::ratio(paper, dark.paper), 1.2) << contrast::hex(paper);
    for (std::size_t i = 0; i < SettingsUIController::kSettings.size(); ++i) {
      const auto* name = platform::findObject("Name" + std::to_string(i))->get<platform::UiText>();
      EXPECT_EQ(name->color.r, dark.text.r) << name->text;
      EXPECT_FALSE(platform::findObject("FocusRing" + std::to_string(i))->activeSelf()) << "no key pressed yet";
    }
    EXPECT_EQ(valueOf(Setting::Theme), "Dark");
    const std::filesystem::path shot = folder / ("settings_dark_" + shape + ".png");
    ASSERT_TRUE(harness.screenshot(shot.string()));  // for review
    harness.click(*platform::findObject("BackButton"));
    harness.step(2);
    harness.loadScene("settings");
    EXPECT_EQ(platform::findAll<SettingsUIController>().at(0)->focusedRow(), 0u);
  }
}

}  // namespace
