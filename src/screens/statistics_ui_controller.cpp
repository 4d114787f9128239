/*
 * showTexts() collects the level states of each order, combines them with the stats records and
 * today's date into one set of figures, and writes these into the text objects. The order index is
 * shared throughout: kStatsOrders, the states, the figures and the value columns must line up.
 * update() handles input alone, so the figures stay as they were at the last showTexts() call.
 */
#include "screens/statistics_ui_controller.h"

#include <vector>

#include "game/board_request.h"
#include "game/game.h"
#include "i18n/language_manager.h"
#include "kit/scene_kit.h"
#include "platform/core/text.h"
#include "platform/engine.h"
#include "platform/input.h"

namespace {

using Figure = StatisticsUIController::Figure;

// Indexed by row like Figure, so both must keep the same order: row 5 is "stats_best_time" here
// and Figure::BestTime there.
constexpr std::array<const char*, StatisticsUIController::kFigures> kNameKeys{
    "stats_levels_solved", "stats_daily_solved", "stats_daily_on_the_day", "stats_current_streak",
    "stats_best_streak",   "stats_best_time",    "stats_average_time",     "stats_without_help"};

std::string text(const std::string& key) { return LanguageManager::Instance().getStringByKey(key); }

// Pads a single digit, so 7 gives "07" and 42 stays "42"; n must not be negative.
std::string twoDigits(std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Levels 1 to the highest the catalogue has; a number it lacks (an unreadable file) is locked.
std::vector<LevelState> levelStatesOf(const Game& game, int order) {
  const std::vector<Game::Level>* levels = game.getLevelList(order);
  // The count comes from the last entry's name, not the list's size, so the highest level must
  // stand last. No list, an empty one or a name that is no number gives 0, and the result is
  // empty.
  const int highest = levels && !levels->empty()
                          ? platform::text::parseInt(levels->back().mName.value_or("")).value_or(0)
                          : 0;
  std::vector<LevelState> states;
  // Level n lands at index n - 1.
  for (int n = 1; n <= highest; ++n) states.push_back(levelStateOf(game.getLevel(n, order), order));
  return states;
}

std::string valueText(Figure figure, const OrderFigures& f) {
  switch (figure) {
    case Figure::LevelsSolved: return std::to_string(f.levelsSolved) + "/" + std::to_string(f.levels);
    case Figure::DailySolved: return std::to_string(f.dailySolved);
    case Figure::DailyOnTheDay: return std::to_string(f.dailyOnTheDay);
    case Figure::CurrentStreak: return std::to_string(f.streaks.current);
    case Figure::BestStreak: return std::to_string(f.streaks.best);
    case Figure::BestTime: return StatisticsUIController::timeText(f.bestTimeMs);
    case Figure::AverageTime: return StatisticsUIController::timeText(f.averageTimeMs);
    case Figure::WithoutHelp: return std::to_string(f.solvedWithoutHelp);
  }
  // Reached only by a value outside the enum. With no default case, compilers can warn when a new
  // Figure is not handled.
  return {};
}

}  // namespace

std::string StatisticsUIController::timeText(std::optional<std::int64_t> ms) {
  if (!ms || *ms < 0) return text("stats_none");
  // 3725900 ms gives 3725 s: 1 hour, 62 % 60 = 2 minutes and 5 seconds, shown as "1:02:05". 65000
  // ms gives "1:05", as minutes are padded only after an hour.
  const std::int64_t seconds = *ms / 1000;
  const std::int64_t hours = seconds / 3600;
  const std::int64_t minutes = seconds / 60 % 60;
  const std::string rest = twoDigits(seconds % 60);
  if (hours == 0) return std::to_string(minutes) + ":" + rest;
  return std::to_string(hours) + ":" + twoDigits(minutes) + ":" + rest;
}

void StatisticsUIController::Back() { platform::loadScene("start"); }

void StatisticsUIController::showTexts() {
  const Game& game = Game::Instance();
  std::array<std::vector<LevelState>, kOrders> states;
  for (std::size_t i = 0; i < kOrders; ++i) states[i] = levelStatesOf(game, kStatsOrders[i]);
  showFigures(statsFigures(game.mStats.records(), states, localToday()));
  platform::requestFrame();
}

void StatisticsUIController::showFigures(const StatsFigures& figures) {
  kit::showText(Title, text("stats_title"));
  for (std::size_t i = 0; i < kOrders; ++i) {
    kit::showText(OrderHeads[i], platform::text::format(text("stats_order"), {std::to_string(kStatsOrders[i])}));
  }
  for (std::size_t row = 0; row < kFigures; ++row) {
    kit::showText(Names[row], text(kNameKeys[row]));
    for (std::size_t i = 0; i < kOrders; ++i) {
      // The cast holds because Figure counts from 0 and kFigures matches its eight values.
      kit::showText(Values[row][i], valueText(static_cast<Figure>(row), figures.orders[i]));
    }
  }
  kit::showText(StreakHeading, text("stats_streak_title"));
  if (StreakNumber) StreakNumber->text = std::to_string(figures.allOrders.current);  // in the number face
  kit::showText(StreakCaption, text("stats_streak_caption"));
  const std::string best = std::to_string(figures.allOrders.best);
  kit::showText(StreakBest, platform::text::format(text("stats_streak_best"), {best}));
}

void StatisticsUIController::update() {
  using platform::Key;
  using platform::PadButton;
  if (platform::keyReleased(Key::Back) || platform::padPressed(PadButton::B)) return Back();
  const bool up = platform::keyPressed(Key::Up) || platform::padPressed(PadButton::DpadUp);
  const bool down = platform::keyPressed(Key::Down) || platform::padPressed(PadButton::DpadDown);
  // Equal flags mean neither direction or both at once; either way the view stays put.
  if (!View || up == down) return;
  const float step = View->viewportHeight() / 2;
  // A larger offset is further down: with a view 600 high, Down adds 300 and Up takes 300 away.
  View->setOffset(View->offset() + (down ? step : -step));
}
