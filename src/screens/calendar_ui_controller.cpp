/*
 * Runs the calendar of daily boards: a month's grid with the wins of each day, the chosen day and
 * order, the streaks and the way into play. Input ends in choose or ChooseOrder, which store the
 * choice for the run and redraw everything through showAll; showAll reads the date once and fills
 * the grid, then the panel of the chosen day. The month shown is the chosen day's month, and no
 * day after today can be chosen. Widgets are filled in from outside, and many may be left unset.
 */
#include "screens/calendar_ui_controller.h"

#include <algorithm>
#include <memory>
#include <string>

#include "game/board_request.h"
#include "game/daily_streaks.h"
#include "game/game.h"
#include "i18n/language_manager.h"
#include "i18n/language_table.h"
#include "kit/look.h"
#include "kit/reader_lines.h"
#include "kit/scene_kit.h"
#include "platform/core/run_objects.h"
#include "platform/core/text.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "screens/board_opening.h"
#include "screens/calendar_colours.h"

namespace {

using generator::CalendarDate;

// The first day a daily board can be kept for.
constexpr CalendarDate kFirstDay{2000, 1, 1};

// What stays between visits of the screen in a run: the day and order chosen, the date taken for today.
struct CalendarRun {
  // Empty until a day is chosen or played; the constructor then starts on today.
  std::optional<CalendarDate> day;
  // 0 until an order is chosen or played; the constructor then takes the game's order.
  int order = 0;
  // Asked again at each use rather than stored as a date, so a day that begins while the screen is
  // open is noticed.
  CalendarUIController::Today today = localToday;
};

// Makes the record on first use; later calls, from a newly built screen too, find the same one.
CalendarRun& run() {
  if (CalendarRun* kept = platform::findRunObject<CalendarRun>()) return *kept;
  return platform::keepForRun(std::make_unique<CalendarRun>());
}

CalendarDate today() { return run().today(); }

std::string text(const std::string& key) { return LanguageManager::Instance().getStringByKey(key); }

std::string format(const std::string& key, const std::vector<std::string>& args) {
  return platform::text::format(text(key), args);
}

std::string monthName(int month) { return text("month_" + std::to_string(month)); }

// The cell of the first of `month`: its weekday's column in the first week.
int firstCell(CalendarMonth month) {
  // Weekdays count from Monday 0 to Sunday 6, and adding 7 keeps the remainder from going
  // negative. A month that begins on a Wednesday (2) starts in cell 2 of a Monday week, and in (2
  // - 6 + 7) % 7 = 3 of a Sunday week.
  return (weekdayOf({month.year, month.month, 1}) - CalendarUIController::firstWeekday() + 7) % 7;
}

void show(platform::UiText* label, const std::string& value) {
  if (!label) return;
  label->text = value;
  label->font = kit::uiFont();
}

// No mark leaves its place clear, so the marks of the orders keep their places.
void showMark(platform::UiImage& mark, platform::UiImage& hole, DayMark shown, int order, platform::Color face) {
  mark.color = shown == DayMark::None ? platform::Color{0, 0, 0, 0} : calendar_colours::order(order);
  // The hole has the colour of the face behind it, so a later win looks hollow and a win on the
  // day full.
  hole.object().setActive(shown == DayMark::WonLater);
  hole.color = face;
}

// Every redraw names the same objects again, so an existing ReaderName is changed instead of
// adding another.
void nameForReader(platform::SceneObject& object, std::string name) {
  if (auto* named = object.get<ReaderName>()) named->name = std::move(name);
  else object.add<ReaderName>(std::move(name));
}

std::string orderName(int order) { return format("reader_order_size", {std::to_string(order)}); }

// `key`'s text about `day`: its other parts first, then the day of the month and the month's name.
std::string aboutDay(const char* key, std::vector<std::string> parts, CalendarDate day) {
  parts.push_back(std::to_string(day.day));
  parts.push_back(monthName(day.month));
  return format(key, parts);
}

// "3 January: 3 × 3 won on the day, 5 × 5 won later", "4 January: not yet played", or a day
// after today's "not open yet".
std::string cellName(CalendarDate day, const DayMarks& marks, bool open) {
  if (!open) return aboutDay("reader_calendar_cell", {text("reader_day_closed")}, day);
  std::string won;
  for (int k = 0; k < 3; ++k) {
    const DayMark mark = marks[static_cast<std::size_t>(k)];
    if (mark == DayMark::None) continue;
    const char* key = mark == DayMark::WonOnTheDay ? "reader_won_on_the_day" : "reader_won_later";
    const std::string one = format(key, {orderName(k + 3)});
    // The first win stands alone; each further one is joined to the list so far, so three wins
    // pass through "reader_list_more" twice.
    won = won.empty() ? one : format("reader_list_more", {won, one});
  }
  return aboutDay("reader_calendar_cell", {won.empty() ? text("reader_day_not_played") : won}, day);
}

}  // namespace

// The constructor already reads the date, so a source set after it does not move the day that
// screen starts on.
void CalendarUIController::setToday(Today source) { run().today = std::move(source); }

CalendarUIController::CalendarUIController() {
  const CalendarRun& kept = run();
  // A kept day can lie after today if the date source has changed since, hence the upper bound.
  mDay = std::min(kept.day.value_or(today()), today());
  mMonth = monthOf(mDay);
  const int played = kept.order ? kept.order : Game::Instance().mOrder;
  // Daily boards here have orders 3 to 5; a game last set to another order, say 6, starts the
  // calendar on 3.
  mOrder = played >= 3 && played <= 5 ? played : 3;
}

// Calendars in traditional Chinese (Taiwan, Hong Kong) start the week on Sunday; those of
// mainland China and the English of this game (British) on Monday.
int CalendarUIController::firstWeekday() {
  const std::string table = languageTableName(LanguageManager::Instance().mSystemLanguage);
  return table == LanguageManager::LANGUAGE_STRING_CHINESETRADITIONAL ? 6 : 0;
}

std::optional<CalendarDate> CalendarUIController::dayOfCell(int cell) const {
  // With the first of the month in cell 2, cell 2 gives day 1 and cell 1 gives 0, which is outside
  // the month and so empty.
  const int day = cell - firstCell(mMonth) + 1;
  if (day < 1 || day > daysIn(mMonth)) return std::nullopt;
  return CalendarDate{mMonth.year, mMonth.month, day};
}

// Adding 6 rounds up to whole weeks: 2 empty cells and 31 days give 39 / 7 = 5 rows, 6 empty cells
// and 31 days give 43 / 7 = 6.
int CalendarUIController::weeksShown() const { return (firstCell(mMonth) + daysIn(mMonth) + 6) / 7; }

void CalendarUIController::choose(CalendarDate day) {
  // Counted before mMonth changes, to tell afterwards whether the grid has gained or lost a row;
  // WeeksChanged is called only then, once the new month is shown.
  const int weeks = weeksShown();
  mDay = std::clamp(day, kFirstDay, today());
  mMonth = monthOf(mDay);
  run().day = mDay;
  showAll();
  if (weeksShown() != weeks && WeeksChanged) WeeksChanged();
}

void CalendarUIController::ChooseCell(int cell) {
  if (const std::optional<CalendarDate> day = dayOfCell(cell); day && *day <= today()) choose(*day);
}

void CalendarUIController::ChooseOrder(int order) {
  // The shoulder buttons pass mOrder - 1 or + 1 unchecked; the clamp makes them stop at 3 and 5.
  mOrder = std::clamp(order, 3, 5);
  run().order = mOrder;
  showAll();
}

// The same day of the month `by` months on, or the nearest day it has up to today.
void CalendarUIController::StepMonth(int by) {
  const CalendarMonth month = monthsAfter(mMonth, by);
  // From 31 March 2023 one month back gives 28 February, and another gives 28 January, since the
  // shortened day is now the chosen one.
  choose({month.year, month.month, std::min(mDay.day, daysIn(month))});
}

void CalendarUIController::Play() {
  // Kept here as well because the day and order may still be the constructor's defaults, which
  // choose and ChooseOrder never stored.
  run().day = mDay;
  run().order = mOrder;
  playBoard({.kind = BoardRequest::Kind::Daily, .order = mOrder, .grade = 0, .date = mDay, .code = {}}, "calendar");
}

void CalendarUIController::Back() { platform::loadScene("start"); }

void CalendarUIController::showDays(CalendarDate now) {
  const std::vector<DayMarks> marks = monthMarks(Game::Instance().mStats.records().daily, mMonth);
  const platform::Color face = calendar_colours::dayFace();
  for (int i = 0; i < kCells; ++i) {
    const DayCell& cell = Cells[static_cast<std::size_t>(i)];
    if (!cell.slot) continue;
    const std::optional<CalendarDate> day = dayOfCell(i);
    cell.slot->setActive(day.has_value());
    if (!day) continue;
    const bool open = *day <= now;
    cell.face->interactable = open;
    cell.face->object().get<platform::UiImage>()->color = open ? face : platform::Color{0, 0, 0, 0};
    cell.number->text = std::to_string(day->day);
    cell.number->color = open ? kit::themed(kit::palette::kText) : calendar_colours::closedNumber();
    cell.chosenRing->setActive(*day == mDay);
    cell.todayRing->setActive(*day == now);
    const DayMarks& dayMarks = marks[static_cast<std::size_t>(day->day - 1)];
    for (int k = 0; k < 3; ++k) {
      const auto at = static_cast<std::size_t>(k);
      showMark(*cell.marks[at], *cell.holes[at], dayMarks[at], k + 3, face);
    }
    nameForReader(cell.face->object(), cellName(*day, dayMarks, open));
  }
}

void CalendarUIController::showChoice() {
  const std::vector<DayMarks> marks = monthMarks(Game::Instance().mStats.records().daily, mMonth);
  // Indexing by mDay is right only while mMonth is the month of mDay, which the constructor and
  // choose both ensure.
  const DayMarks& chosen = marks[static_cast<std::size_t>(mDay.day - 1)];
  for (int k = 0; k < 3; ++k) {
    const OrderChoice& choice = Orders[static_cast<std::size_t>(k)];
    if (!choice.chosenRing) continue;
    choice.chosenRing->setActive(k + 3 == mOrder);
    showMark(*choice.mark, *choice.hole, chosen[static_cast<std::size_t>(k)], k + 3, calendar_colours::buttonFace());
    if (choice.button) reader_lines::nameChoice(*choice.button, k + 3 == mOrder);
  }
  const int grade = generator::dailyGrade(mOrder, mDay);
  // weekdayOf counts from 0 but the string keys from 1, so Monday is "weekday_1".
  show(DayName, format("calendar_day", {text("weekday_" + std::to_string(weekdayOf(mDay) + 1)),
                                        std::to_string(mDay.day), monthName(mDay.month)}));
  show(GradeName, format("difficulty", {std::to_string(grade)}));
  if (GradePips) GradePips->sprite = kit::sprite("grade_" + std::to_string(grade), "levels");
  if (PlayCaption && PlayCaption->object().parent()) {
    nameForReader(*PlayCaption->object().parent(), aboutDay("reader_calendar_play", {orderName(mOrder)}, mDay));
  }
}

void CalendarUIController::showAll() {
  const CalendarDate now = today();
  // Remembered so that update can see when the date has moved on and redraw, which opens the new
  // day.
  mShownToday = now;
  show(Title, text("calendar_title"));
  show(MonthName, format("calendar_month", {monthName(mMonth.month), std::to_string(mMonth.year)}));
  // Today's month is the last one that can be reached.
  if (NextMonth) NextMonth->interactable = mMonth < monthOf(now);
  for (int i = 0; i < 7; ++i) {
    // In a Sunday week firstWeekday is 6, so the keys run 7, 1, 2 and on to 6.
    show(WeekdayNames[static_cast<std::size_t>(i)], text("weekday_short_" + std::to_string((firstWeekday() + i) % 7 + 1)));
  }
  const Streaks streaks = streaksOf(daysWonOnTheDay(Game::Instance().mStats.records().daily), now);
  show(Streak, std::to_string(streaks.current));
  show(StreakName, text("calendar_streak"));
  show(Best, std::to_string(streaks.best));
  show(BestName, text("calendar_best"));
  show(OnTheDayName, text("calendar_won_on_the_day"));
  show(LaterName, text("calendar_won_later"));
  show(PlayCaption, text("play"));
  showDays(now);
  showChoice();
  platform::requestFrame();
}

// Each branch returns, so one frame carries out at most one action, the earliest in this order.
void CalendarUIController::update() {
  using platform::Key;
  using platform::PadButton;
  const auto pressed = [](Key key, PadButton button) { return platform::keyPressed(key) || platform::padPressed(button); };
  if (platform::keyReleased(Key::Back) || platform::padPressed(PadButton::B)) return Back();
  if (platform::keyPressed(Key::Enter) || platform::keyPressed(Key::Space) || platform::padPressed(PadButton::A)) {
    return Play();
  }
  for (int order = 3; order <= 5; ++order) {
    if (platform::keyPressed(platform::digitKey(order))) return ChooseOrder(order);
  }
  if (platform::padPressed(PadButton::LeftShoulder)) return ChooseOrder(mOrder - 1);
  if (today() != mShownToday) return showAll();
  if (platform::padPressed(PadButton::RightShoulder)) return ChooseOrder(mOrder + 1);
  const std::pair<Key, PadButton> moves[] = {{Key::Left, PadButton::DpadLeft}, {Key::Right, PadButton::DpadRight},
                                             {Key::Up, PadButton::DpadUp}, {Key::Down, PadButton::DpadDown}};
  // In step with moves: left and right go one day, up and down one week, which is one row of the
  // grid. Going through day numbers carries a step across the end of a month, and choose holds it
  // at today.
  constexpr int kDays[] = {-1, 1, -7, 7};
  for (std::size_t i = 0; i < 4; ++i) {
    if (pressed(moves[i].first, moves[i].second)) return choose(generator::dateOfDay(generator::dayNumber(mDay) + kDays[i]));
  }
}
