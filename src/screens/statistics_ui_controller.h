// The statistics screen: for each board order a column of figures (levels solved, daily boards
// won and how many on their day, the daily streaks, the best and the average time, the boards won
// without help), and the daily streak over every order on a card of its own. Up and down (the
// pad's d-pad) scroll what does not fit by half a view, and Back (the pad's B) returns to the
// start screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/stats_figures.h"
#include "platform/scene.h"
#include "platform/ui.h"

class StatisticsUIController : public platform::Behaviour {
 public:
  enum class Figure { LevelsSolved, DailySolved, DailyOnTheDay, CurrentStreak, BestStreak, BestTime, AverageTime,
                      WithoutHelp };
  static constexpr std::size_t kFigures = 8;
  static constexpr std::size_t kOrders = kStatsOrders.size();

  // Filled by the scene.
  platform::UiText* Title = nullptr;
  std::array<platform::UiText*, kOrders> OrderHeads{};
  std::array<platform::UiText*, kFigures> Names{};
  std::array<std::array<platform::UiText*, kOrders>, kFigures> Values{};  // by figure, then order
  platform::UiText* StreakHeading = nullptr;
  platform::UiText* StreakNumber = nullptr;
  platform::UiText* StreakCaption = nullptr;
  platform::UiText* StreakBest = nullptr;
  platform::ScrollView* View = nullptr;

  // A time as the screen shows it: m:ss, h:mm:ss from an hour on, whole seconds rounded down; a
  // dash for no time.
  static std::string timeText(std::optional<std::int64_t> ms);

  void Back();
  // Every text of the screen from the stats and the catalogue as they are now; the scene calls it
  // once it is built, so the first frame shows them.
  void showTexts();

  void update() override;

 private:
  void showFigures(const StatsFigures& figures);
};
