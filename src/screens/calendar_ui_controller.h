// The calendar of daily boards: a month of days in weeks, each day's marks for the boards of
// order 3, 4 and 5 won on it (a filled disc on the day itself, a ring later), today ringed, the
// current and best streak, and the chosen day's board of the chosen order with its grade and a
// Play button. A day up to today can be chosen and played; the days after it cannot.
//
// Keys: the arrows move the chosen day by a day or a week (into the month before or after as
// they go), 3, 4 and 5 choose the order, Enter or Space plays, Back returns to the start screen.
// The pad: the d-pad as the arrows, the shoulders step the order, A plays, B goes back. The day
// and order chosen stay for the run, so a board left comes back to the same place. A screen left
// open past midnight moves today on.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "game/daily_month.h"
#include "platform/scene.h"
#include "platform/ui.h"

class CalendarUIController : public platform::Behaviour {
 public:
  static constexpr int kCells = 42;  // six weeks, enough for any month from any weekday

  struct DayCell {
    platform::SceneObject* slot = nullptr;   // holds the rest; hidden outside the month
    platform::SceneObject* chosenRing = nullptr;
    platform::SceneObject* todayRing = nullptr;
    platform::UiButton* face = nullptr;
    platform::UiText* number = nullptr;
    std::array<platform::UiImage*, 3> marks{};  // a disc of the order's colour
    std::array<platform::UiImage*, 3> holes{};  // in the face's colour: makes the disc a ring
  };
  struct OrderChoice {
    platform::SceneObject* button = nullptr;
    platform::SceneObject* chosenRing = nullptr;
    platform::UiImage* mark = nullptr;
    platform::UiImage* hole = nullptr;
  };

  // Filled by the scene.
  std::array<DayCell, kCells> Cells{};
  std::array<platform::UiText*, 7> WeekdayNames{};  // the columns, left to right
  std::array<OrderChoice, 3> Orders{};
  platform::UiText* Title = nullptr;
  platform::UiText* MonthName = nullptr;
  platform::UiButton* NextMonth = nullptr;
  platform::UiText* Streak = nullptr;
  platform::UiText* StreakName = nullptr;
  platform::UiText* Best = nullptr;
  platform::UiText* BestName = nullptr;
  platform::UiText* OnTheDayName = nullptr;
  platform::UiText* LaterName = nullptr;
  platform::UiText* DayName = nullptr;
  platform::UiText* GradeName = nullptr;
  platform::UiImage* GradePips = nullptr;
  platform::UiText* PlayCaption = nullptr;
  // Lays the screen out again: a month of more or fewer weeks than the one before is shown.
  std::function<void()> WeeksChanged;

  using Today = std::function<generator::CalendarDate()>;
  // The local date taken for today from now on in this run, in place of the machine's clock's.
  static void setToday(Today today);

  // Takes the day and order chosen before in this run, or today and the order last played.
  CalendarUIController();

  // Bound to the screen's buttons.
  void ChooseCell(int cell);
  void ChooseOrder(int order);
  void StepMonth(int by);
  void Play();
  void Back();

  generator::CalendarDate chosenDay() const { return mDay; }
  int chosenOrder() const { return mOrder; }
  CalendarMonth shownMonth() const { return mMonth; }
  // The day cell `cell` shows in the month shown, or nothing for a cell outside it.
  std::optional<generator::CalendarDate> dayOfCell(int cell) const;
  // The weeks the month shown spans, 4 to 6.
  int weeksShown() const;
  // Monday, or Sunday where the language's week starts then: the weekday (0 Monday) of the first column.
  static int firstWeekday();

  // Every text and mark from the records, in the language shown now.
  void showAll();
  void update() override;

 private:
  void choose(generator::CalendarDate day);
  void showDays(generator::CalendarDate today);
  void showChoice();

  CalendarMonth mMonth;
  generator::CalendarDate mDay;
  generator::CalendarDate mShownToday;  // today as the screen shows it; a new day redraws it
  int mOrder = 3;
};
