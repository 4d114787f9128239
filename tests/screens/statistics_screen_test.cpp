// The statistics screen through the real scene: the figures of a made-up stats file and catalogue
// in the three languages, a new player's, figures at their maxima, a stats file with a damaged
// entry; the screen in both window shapes at both text sizes, the keyboard, the gamepad and the
// finger scrolling it and leaving it, and the start screen's entry reaching it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/board_request.h"
#include "game/game.h"
#include "game/stats_file.h"
#include "kit/display_settings.h"
#include "level_progress.h"
#include "made_up_stats.h"
#include "platform/core/files.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "scenes/start_scene.h"
#include "scenes/statistics_scene.h"
#include "screens/statistics_ui_controller.h"
#include "text_fit.h"
#include "ui_geometry.h"

namespace {

using platform::SceneObject;
using Figure = StatisticsUIController::Figure;
constexpr std::size_t kFigures = StatisticsUIController::kFigures;
using Column = std::array<std::string, 3>;  // orders 3, 4, 5

std::string textOf(const std::string& name) {
  SceneObject* object = platform::findObject(name);
  if (!object) return "(no " + name + ")";
  return object->get<platform::UiText>()->text;
}

std::array<Column, kFigures> shownFigures() {
  std::array<Column, kFigures> shown;
  for (std::size_t row = 0; row < kFigures; ++row) {
    for (int order = 3; order <= 5; ++order) {
      shown[row][order - 3] = textOf("Value" + std::to_string(row) + "_" + std::to_string(order));
    }
  }
  return shown;
}

std::string levelsOf(int order) { return std::to_string(Game::Instance().getLevelList(order)->size()); }

platform::HarnessOptions windowOf(int width, int height) {
  platform::HarnessOptions options;
  options.width = width;
  options.height = height;
  return options;
}

// The harness's stats file holds `stats` (none when empty) before the game reads it.
void openWith(platform::Harness& harness, const std::string& stats) {
  if (!stats.empty()) {
    ASSERT_TRUE(platform::writeFileAtomic(harness.persistentPath() + "/stats.xml", stats));
  }
  scenes::registerStartScene();
  scenes::registerStatisticsScene();
}

void show(platform::Harness& harness, LanguageChoice language, std::int32_t textSize) {
  Game::Instance().mDisplay = {language, MotionChoice::Full, textSize};
  kit::applyDisplayChoices();
  harness.loadScene("statistics");
  harness.step();
}

TEST(StatisticsScreen, TheFiguresOfAMadeUpPlayer) {
  platform::Harness harness;
  openWith(harness, made_up_stats::file(localToday()));
  ASSERT_TRUE(level_progress::makeProgress(3, 5));
  ASSERT_TRUE(level_progress::makeProgress(4, 31));
  show(harness, LanguageChoice::English, 100);
  const std::array<Column, kFigures> expected{{
      {"5/" + levelsOf(3), "31/" + levelsOf(4), "0/" + levelsOf(5)},  // the half-done and open ones are not solved
      {"5", "3", "1"},
      {"4", "2", "1"},
      {"3", "0", "1"},  // order 4's run ended three days ago
      {"3", "2", "1"},
      {"0:40", "1:02:03", "—"},  // a best made with help is still the best
      {"1:12", "1:06:40", "—"},  // every win: three, two, the older board's one and one
      {"3", "1", "0"},           // a win without help, or an older best made without it
  }};
  EXPECT_EQ(shownFigures(), expected);
  EXPECT_EQ(textOf("StreakNumber"), "6");  // the days of every order together
  EXPECT_EQ(textOf("StreakBest"), "Best streak: 6");
  EXPECT_FALSE(harness.logged("stats.xml"));
}

TEST(StatisticsScreen, TheTextsInEachLanguage) {
  struct Case {
    LanguageChoice language;
    const char* title;
    const char* averageTime;
    const char* best;
  };
  const Case cases[] = {{LanguageChoice::English, "Statistics", "Average time", "Best streak: 6"},
                        {LanguageChoice::SimplifiedChinese, "统计", "平均用时", "最长连续天数：6"},
                        {LanguageChoice::TraditionalChinese, "統計", "平均用時", "最長連續天數：6"}};
  platform::Harness harness;
  openWith(harness, made_up_stats::file(localToday()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    show(harness, c.language, 100);
    EXPECT_EQ(textOf("Title"), c.title);
    EXPECT_EQ(textOf("Name" + std::to_string(static_cast<int>(Figure::AverageTime))), c.averageTime);
    EXPECT_EQ(textOf("StreakBest"), c.best);
    EXPECT_EQ(textOf("Head4"), "4 × 4");
    EXPECT_EQ(textOf("Value6_5"), "—");
  }
}

TEST(StatisticsScreen, ANewPlayerHasNothingYet) {
  platform::Harness harness;
  openWith(harness, "");
  show(harness, LanguageChoice::English, 100);
  const std::array<Column, kFigures> expected{{
      {"0/" + levelsOf(3), "0/" + levelsOf(4), "0/" + levelsOf(5)},
      {"0", "0", "0"},
      {"0", "0", "0"},
      {"0", "0", "0"},
      {"0", "0", "0"},
      {"—", "—", "—"},
      {"—", "—", "—"},
      {"0", "0", "0"},
  }};
  EXPECT_EQ(shownFigures(), expected);
  EXPECT_EQ(textOf("StreakNumber"), "0");
  EXPECT_EQ(textOf("StreakBest"), "Best streak: 0");
}

// Every level solved, a thousand days of daily boards of every order, the longest time a win can
// be and a tally at the file's bound: the figures read right and fit the smallest windows at the
// largest text size.
std::string statsAtTheirMaxima() {
  const std::string most = std::to_string(stats_file::kMaxTimeMs);
  std::string text = "<stats>\n  <board id=\"00000000000000ff\" order=\"5\" best_time_ms=\"" + most +
                     "\" fewest_moves=\"" + std::to_string(stats_file::kMaxMoves) + "\" wins=\"6\" win_time_ms=\"" +
                     std::to_string(stats_file::kMaxWinTimeMs) + "\" unhelped_wins=\"6\"/>\n";
  for (int order = 3; order <= 5; ++order) {
    for (int day = 0; day < 1000; ++day) text += made_up_stats::dailyEntry(localToday(), day, order, true);
  }
  return text + "</stats>\n";
}

TEST(StatisticsScreen, FiguresAtTheirMaximaFit) {
  for (const auto& [width, height] : {std::pair{640, 360}, std::pair{360, 640}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    platform::Harness harness(windowOf(width, height));
    openWith(harness, statsAtTheirMaxima());
    for (int order = 3; order <= 5; ++order) {
      for (Level& level : *Game::Instance().getLevelList(order)) level.mUnlocked = "2";
    }
    show(harness, LanguageChoice::English, 150);
    const std::array<Column, kFigures> shown = shownFigures();
    EXPECT_EQ(shown[0], (Column{"8/8", levelsOf(4) + "/" + levelsOf(4), levelsOf(5) + "/" + levelsOf(5)}));
    EXPECT_EQ(shown[1], (Column{"1000", "1000", "1000"}));
    EXPECT_EQ(shown[4], (Column{"1000", "1000", "1000"}));
    EXPECT_EQ(shown[5][2], "100:00:00");
    EXPECT_EQ(shown[6][2], "99:25:13");  // the sum of six wins shared out
    EXPECT_EQ(shown[7][2], "1");
    EXPECT_EQ(textOf("StreakNumber"), "1000");
    text_fit::expectEveryTextInsideItsRect();
  }
}

// The entry that cannot be read is left out, the rest shows, and the file is kept aside.
TEST(StatisticsScreen, ADamagedEntryIsLeftOutAndTheRestShows) {
  platform::Harness harness;
  std::string stats = made_up_stats::file(localToday());
  stats.insert(stats.find("</stats>"), R"(<board id="00000000000000ee" order="5" best_time_ms="1000" )"
                                       R"(fewest_moves="3" wins="1" win_time_ms="1000" unhelped_wins="2"/>)");
  openWith(harness, stats);
  show(harness, LanguageChoice::English, 100);
  const std::array<Column, kFigures> shown = shownFigures();
  EXPECT_EQ(shown[5], (Column{"0:40", "1:02:03", "—"}));
  EXPECT_EQ(shown[7], (Column{"3", "1", "0"}));
  EXPECT_TRUE(harness.logged("stats.xml cannot be read whole"));
  EXPECT_TRUE(std::filesystem::exists(harness.persistentPath() + "/stats.xml.bad"));
}

// The window shapes the game meets, from a phone's to a wide monitor's.
const std::pair<int, int> kShapes[] = {{1280, 720}, {2560, 1080}, {640, 360}, {720, 1280}, {480, 854}, {360, 640}};

std::vector<std::string> tableParts() {
  std::vector<std::string> parts{"Head3", "Head4", "Head5"};
  for (std::size_t row = 0; row < kFigures; ++row) {
    parts.push_back("Name" + std::to_string(row));
    for (int order = 3; order <= 5; ++order) {
      parts.push_back("Value" + std::to_string(row) + "_" + std::to_string(order));
    }
  }
  return parts;
}

// At every shape, language and text size: the cards side by side or stacked inside the view, the
// table's texts apart inside its card, every text inside its rect, the back button a finger's size.
TEST(StatisticsScreen, EveryShapeHoldsTheCardsApart) {
  using namespace ui_geometry;
  for (const auto& [width, height] : kShapes) {
    platform::Harness harness(windowOf(width, height));
    openWith(harness, made_up_stats::file(localToday()));
    for (LanguageChoice language : {LanguageChoice::English, LanguageChoice::SimplifiedChinese,
                                    LanguageChoice::TraditionalChinese}) {
      for (std::int32_t size : {100, 150}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " language " +
                     std::to_string(static_cast<int>(language)) + " at " + std::to_string(size) + " %");
        show(harness, language, size);
        const platform::Rect view = rectOf("StatsView");
        EXPECT_TRUE(inside(view, windowRect()));
        // Scrolled to each end, so the content's both ends are seen.
        auto* scroll = platform::findObject("StatsView")->get<platform::ScrollView>();
        for (float offset : {0.0f, scroll->maxOffset()}) {
          scroll->setOffset(offset);
          harness.step();
          const platform::Rect streak = rectOf("StreakCard"), table = rectOf("FiguresCard");
          EXPECT_FALSE(overlap(streak, table));
          if (height > width) EXPECT_LE(streak.y + streak.h, table.y + kSlack) << "the streak above the table";
          else EXPECT_LE(streak.x + streak.w, table.x + kSlack) << "the streak beside the table";
          EXPECT_GE(streak.x + kSlack, view.x);
          EXPECT_LE(table.x + table.w, view.x + view.w + kSlack);
          expectApart(labelled(tableParts()), table, "the table");
          const std::vector<std::string> lines{"StreakHeading", "StreakNumber", "StreakCaption", "StreakBest"};
          expectApart(labelled(lines), streak, "the streak card");
          text_fit::expectEveryTextInsideItsRect();
        }
        expectTargets(std::vector<std::string>{"BackButton"}, 48);
        // A column's texts at one size, not each shrunk on its own to its width.
        for (const char* kind : {"Head", "Name", "Value"}) {
          std::vector<float> sizes;
          for (const std::string& part : tableParts()) {
            if (part.rfind(kind, 0) == 0) sizes.push_back(platform::shownFontSize(*platform::findObject(part)));
          }
          EXPECT_EQ(*std::min_element(sizes.begin(), sizes.end()), *std::max_element(sizes.begin(), sizes.end()))
              << kind;
        }
      }
    }
  }
}

// In a small window at the largest text size the figures do not fit: keys, the pad's d-pad and a
// finger scroll them, and each way back leaves for the start screen.
TEST(StatisticsScreen, KeysThePadAndAFingerScrollAndLeave) {
  platform::Harness harness(windowOf(640, 360));
  openWith(harness, made_up_stats::file(localToday()));
  ASSERT_TRUE(harness.connectGamepad());
  show(harness, LanguageChoice::English, 150);
  auto* scroll = platform::findObject("StatsView")->get<platform::ScrollView>();
  ASSERT_GT(scroll->maxOffset(), 0);
  harness.tapKey(platform::Key::Down);
  const float down = scroll->offset();
  EXPECT_GT(down, 0);
  harness.tapKey(platform::Key::Up);
  EXPECT_EQ(scroll->offset(), 0);
  harness.pressPad(platform::PadButton::DpadDown);
  EXPECT_EQ(scroll->offset(), down);
  harness.pressPad(platform::PadButton::DpadUp);
  EXPECT_EQ(scroll->offset(), 0);
  for (int i = 0; i < 10; ++i) harness.tapKey(platform::Key::Down);
  EXPECT_EQ(scroll->offset(), scroll->maxOffset());

  scroll->setOffset(0);
  const platform::Vec2 from = harness.screenCenterOf(*platform::findObject("StatsView"));
  harness.touchScreen(from);
  for (int i = 1; i <= 5; ++i) harness.slideFinger({from.x, from.y - 20.0f * static_cast<float>(i)});
  harness.liftFinger({from.x, from.y - 100});
  EXPECT_GT(scroll->offset(), 0) << "the finger drags the figures up";

  struct Leave {
    const char* what;
    std::function<void()> leave;
  };
  const Leave ways[] = {{"Back key", [&] { harness.tapKey(platform::Key::Back); }},
                        {"the pad's B", [&] { harness.pressPad(platform::PadButton::B); }},
                        {"the back button", [&] { harness.click(*platform::findObject("BackButton")); }}};
  for (const Leave& way : ways) {
    SCOPED_TRACE(way.what);
    harness.loadScene("statistics");
    way.leave();
    harness.step(2);
    EXPECT_EQ(platform::currentSceneName(), "start");
  }
}

// The start screen's entry opens the screen with the player's figures, and its back button
// returns there.
TEST(StatisticsScreen, TheStartScreensEntryOpensItAndBackReturns) {
  platform::Harness harness;
  openWith(harness, made_up_stats::file(localToday()));
  harness.loadScene("start");
  harness.click(*platform::findObject("StatsButton"));
  harness.step(2);
  ASSERT_EQ(platform::currentSceneName(), "statistics");
  EXPECT_EQ(textOf("StreakNumber"), "6");
  EXPECT_EQ(textOf("Value5_4"), "1:02:03");
  harness.click(*platform::findObject("BackButton"));
  harness.step(2);
  EXPECT_EQ(platform::currentSceneName(), "start");
}

}  // namespace
