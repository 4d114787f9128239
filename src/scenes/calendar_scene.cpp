#include "scenes/calendar_scene.h"

#include <algorithm>
#include <array>
#include <string>

#include "kit/look.h"
#include "kit/reader_lines.h"
#include "kit/scene_kit.h"
#include "platform/ui.h"
#include "scenes/screen_kit.h"
#include "scenes/screen_shape.h"
#include "scenes/screen_top.h"
#include "screens/calendar_colours.h"
#include "screens/calendar_ui_controller.h"
#include "screens/window_shape_follower.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
namespace {

using platform::SceneObject;
using platform::Vec2;
using namespace layout;
using Cell = CalendarUIController::DayCell;

constexpr float kPadding = 20;
constexpr float kArrow = 56;
constexpr float kWeekdayHeight = 32;
constexpr float kLegendHeight = 36;
constexpr float kGap = 6;          // between the days
constexpr float kLargestCell = 96;  // the side of a day in the largest windows
// A day's width over its height: wider in a roomy landscape window, else square.
constexpr float kWideCellAspect = 1.15f;
constexpr float kSquareCellAspect = 1;
constexpr float kChosenBand = 3.5f;  // the width of each of the chosen day's and today's rings
constexpr float kStreakHeight = 112;
constexpr float kStreakNameHeight = 36;
constexpr float kCompactStreakHeight = 80;
constexpr float kStreakFont = 64;
constexpr float kMonthFont = 32;
constexpr float kNarrowMonthFont = 24;
constexpr float kRoomyMonthName = 240;  // the month's name in a narrower room takes the narrow font
constexpr float kPlayShare = 1.6f;  // Play's width in order buttons' widths, in the orders' row
constexpr float kDayNameHeight = 44;
constexpr float kGradeHeight = 36;
constexpr Vec2 kPips{120, 24};
constexpr float kOrderButton = 64;
constexpr float kPlayButton = 72;
constexpr float kOrderRing = 6;
constexpr float kOrderFont = 28;
constexpr float kLandscapeSide = 520;  // the side card's width when there is room
constexpr float kDayPoints = 44;  // a day seen smaller than this (window points) is hard to touch

// What the layout moves when the window changes shape.
struct CalendarScreen {
  CalendarUIController* ui = nullptr;
  SceneObject* frame = nullptr;
  SceneObject* back = nullptr;
  SceneObject* title = nullptr;
  SceneObject* month = nullptr;  // the month's card
  SceneObject* prev = nullptr;
  SceneObject* next = nullptr;
  SceneObject* monthName = nullptr;
  std::array<SceneObject*, 7> weekdays{};
  std::array<SceneObject*, CalendarUIController::kCells> slots{};
  std::array<SceneObject*, 4> legend{};  // the filled mark, its name, the ring, its name
  SceneObject* side = nullptr;  // the streaks and the chosen day's card
  std::array<SceneObject*, 4> streaks{};  // the current streak and its name, the best and its name
  SceneObject* dayName = nullptr;
  SceneObject* pips = nullptr;
  SceneObject* gradeName = nullptr;
  std::array<SceneObject*, 3> orders{};
  std::array<SceneObject*, 3> orderRings{};
  SceneObject* play = nullptr;
};

platform::UiImage& disc(SceneObject& parent, const std::string& name, platform::Color color) {
  platform::UiImage& shape = image(parent, name, nullptr, anchor::kTopLeft, {0, 0}, {0, 0});
  shape.fill = true;
  shape.color = color;
  return shape;
}

// A mark that the hole over it turns into a ring.
std::pair<platform::UiImage*, platform::UiImage*> mark(SceneObject& parent, const std::string& name) {
  platform::UiImage& outer = disc(parent, name, {});
  platform::UiImage& hole = disc(parent, name + "Hole", {});
  return {&outer, &hole};
}

void placeDisc(platform::UiImage& shape, Vec2 centre, float side) {
  placeTopLeft(shape.object(), centre.x - side / 2, centre.y - side / 2, {side, side});
  shape.cornerRadius = side / 2;
}

void placeMark(platform::UiImage& outer, platform::UiImage& hole, Vec2 centre, float side) {
  placeDisc(outer, centre, side);
  placeDisc(hole, centre, side * 0.5f);
}

Cell dayCell(SceneObject& card, CalendarUIController& ui, int i) {
  const std::string n = std::to_string(i);
  Cell cell;
  cell.slot = &panel(card, "Slot" + n, anchor::kTopLeft, {0, 0}, {0, 0});
  cell.chosenRing = &disc(*cell.slot, "ChosenRing", calendar_colours::accent()).object();
  cell.todayRing = &disc(*cell.slot, "TodayRing", calendar_colours::todayRing()).object();
  SceneObject& face = disc(*cell.slot, "Day" + n, calendar_colours::dayFace()).object();
  face.get<platform::UiImage>()->raycastTarget = true;
  cell.face = &clickable(face, [&ui, i] { ui.ChooseCell(i); });
  // Unseen, the day's touch: its whole cell and half the gaps around it, so a finger between two
  // faces finds the nearer day.
  image(face, "Touch", nullptr, anchor::kTopLeft, {0, 0}, {0, 0}).raycastTarget = true;
  cell.number = &label(face, "Number", "", 28, anchor::kTopLeft, {0, 0}, {0, 0});
  cell.number->bold = true;
  for (std::size_t k = 0; k < 3; ++k) {
    std::tie(cell.marks[k], cell.holes[k]) = mark(face, "Mark" + std::to_string(k + 3));
  }
  return cell;
}

void monthCard(SceneObject& frame, CalendarUIController& ui, CalendarScreen& screen) {
  SceneObject& month = card(frame, "MonthCard", anchor::kTopLeft, {0, 0}, {0, 0});
  screen.month = &month;
  for (std::size_t i = 0; i < 7; ++i) {
    ui.WeekdayNames[i] = &label(month, "Weekday" + std::to_string(i), "", 22, anchor::kTopLeft, {0, 0}, {0, 0},
                                palette::kTextSecondary);
    screen.weekdays[i] = &ui.WeekdayNames[i]->object();
  }
  for (int i = 0; i < CalendarUIController::kCells; ++i) {
    ui.Cells[static_cast<std::size_t>(i)] = dayCell(month, ui, i);
    screen.slots[static_cast<std::size_t>(i)] = ui.Cells[static_cast<std::size_t>(i)].slot;
  }
  const platform::Color ink = themed(palette::kText);
  screen.legend[0] = &disc(month, "OnTheDayMark", ink).object();
  ui.OnTheDayName = &label(month, "OnTheDayName", "", 22, anchor::kTopLeft, {0, 0}, {0, 0}, palette::kText,
                           platform::UiText::Align::MiddleLeft);
  screen.legend[1] = &ui.OnTheDayName->object();
  screen.legend[2] = &disc(month, "LaterMark", ink).object();
  disc(*screen.legend[2], "Hole", paletteOf(shownTheme()).card);
  ui.LaterName = &label(month, "LaterName", "", 22, anchor::kTopLeft, {0, 0}, {0, 0}, palette::kText,
                        platform::UiText::Align::MiddleLeft);
  screen.legend[3] = &ui.LaterName->object();
}

// The month's name between the arrows to the months before and after: on the top of the month's
// card in landscape, in the heading's row in portrait.
void monthSwitch(SceneObject& frame, CalendarUIController& ui, CalendarScreen& screen) {
  screen.prev = &iconButton(frame, "PrevMonth", sprite("prev", "icons"), anchor::kTopLeft, {0, 0}, kArrow,
                            [&ui] { ui.StepMonth(-1); })
                     .object();
  screen.next = &iconButton(frame, "NextMonth", sprite("next", "icons"), anchor::kTopLeft, {0, 0}, kArrow,
                            [&ui] { ui.StepMonth(1); })
                     .object();
  ui.NextMonth = screen.next->get<platform::UiButton>();
  ui.MonthName = &label(frame, "MonthName", "", kMonthFont, anchor::kTopLeft, {0, 0}, {0, 0});
  ui.MonthName->bold = true;
  ui.MonthName->object().add<ReaderNote>();
  screen.monthName = &ui.MonthName->object();
}

// The month's switch in a row `width` wide from `left`, `top` down the frame, `side` high.
// The name is smaller in a narrow row.
void layOutMonthSwitch(const CalendarScreen& screen, float left, float top, float width, float side) {
  placeIconButton(*screen.prev, {left + side / 2, -(top + side / 2)}, side);
  placeIconButton(*screen.next, {left + width - side / 2, -(top + side / 2)}, side);
  const float nameWidth = width - 2 * (side + kSpacing);
  placeTopLeft(*screen.monthName, left + side + kSpacing, top, {nameWidth, side});
  screen.monthName->get<platform::UiText>()->fontSize = nameWidth < kRoomyMonthName ? kNarrowMonthFont : kMonthFont;
}

platform::UiText& numeral(SceneObject& side, const std::string& name) {
  platform::UiText& text = label(side, name, "", 64, anchor::kTopLeft, {0, 0}, {0, 0});
  text.font = numberFont();
  text.bold = true;
  return text;
}

void orderSwitch(SceneObject& side, CalendarUIController& ui, CalendarScreen& screen) {
  for (int order = 3; order <= 5; ++order) {
    const auto k = static_cast<std::size_t>(order - 3);
    const std::string n = std::to_string(order);
    platform::UiImage& ring = disc(side, "OrderRing" + n, calendar_colours::accent());
    screen.orderRings[k] = &ring.object();
    platform::UiButton& button = textButton(side, "Order" + n, n + " × " + n, anchor::kTopLeft, {0, 0},
                                            {kOrderButton * 2, kOrderButton}, false, [&ui, order] { ui.ChooseOrder(order); });
    screen.orders[k] = &button.object();
    button.object().findChild("Text")->get<platform::UiText>()->wrap = false;
    const auto [outer, hole] = mark(button.object(), "Mark");
    ui.Orders[k] = {&button.object(), &ring.object(), outer, hole};
  }
}

void sideCard(SceneObject& frame, CalendarUIController& ui, CalendarScreen& screen) {
  SceneObject& side = card(frame, "DayCard", anchor::kTopLeft, {0, 0}, {0, 0});
  screen.side = &side;
  ui.Streak = &numeral(side, "Streak");
  ui.StreakName = &label(side, "StreakName", "", 22, anchor::kTopLeft, {0, 0}, {0, 0}, palette::kTextSecondary);
  ui.Best = &numeral(side, "Best");
  ui.BestName = &label(side, "BestName", "", 22, anchor::kTopLeft, {0, 0}, {0, 0}, palette::kTextSecondary);
  ui.Streak->object().add<ReaderNote>("calendar_streak");
  ui.Best->object().add<ReaderNote>("calendar_best");
  screen.streaks = {&ui.Streak->object(), &ui.StreakName->object(), &ui.Best->object(), &ui.BestName->object()};
  ui.DayName = &label(side, "DayName", "", 30, anchor::kTopLeft, {0, 0}, {0, 0});
  ui.DayName->bold = true;
  screen.dayName = &ui.DayName->object();
  screen.dayName->add<ReaderNote>();
  ui.GradePips = &image(side, "GradePips", nullptr, anchor::kTopLeft, {0, 0}, {0, 0});
  ui.GradePips->preserveAspect = true;
  screen.pips = &ui.GradePips->object();
  ui.GradeName = &label(side, "GradeName", "", 24, anchor::kTopLeft, {0, 0}, {0, 0}, palette::kTextSecondary,
                        platform::UiText::Align::MiddleLeft);
  screen.gradeName = &ui.GradeName->object();
  screen.gradeName->add<ReaderNote>();
  orderSwitch(side, ui, screen);
  platform::UiButton& play = textButton(side, "PlayButton", "", anchor::kTopLeft, {0, 0}, {kPlayButton * 3, kPlayButton},
                                        true, [&ui] { ui.Play(); });
  screen.play = &play.object();
  ui.PlayCaption = play.object().findChild("Text")->get<platform::UiText>();
}

// The day cells' side in a month card of `width` x `height` at most, `header` of it above the
// weekdays' names.
Vec2 cellFor(float width, float height, float header, float aspect) {
  const float rows = height - 2 * kPadding - header - kWeekdayHeight - kLegendHeight - kSpacing - 5 * kGap;
  const float h = std::min({kLargestCell, rows / 6, (width - 2 * kPadding - 6 * kGap) / 7 / aspect});
  return {h * aspect, h};
}

// The days keep their size from month to month; the card holds the weeks of the month shown.
Vec2 monthCardSize(Vec2 cell, float header, int weeks) {
  const auto rows = static_cast<float>(weeks);
  return {7 * cell.x + 6 * kGap + 2 * kPadding,
          2 * kPadding + header + kWeekdayHeight + rows * cell.y + (rows - 1) * kGap + kLegendHeight + kSpacing};
}

void layOutSlot(SceneObject& slot, Vec2 cell) {
  const float faceInset = 2 * kChosenBand;
  const auto inset = [&cell](SceneObject& part, float by) {
    placeTopLeft(part, by, by, {cell.x - 2 * by, cell.y - 2 * by});
    part.get<platform::UiImage>()->cornerRadius = std::max(4.0f, cell.y * 0.2f - by);
  };
  inset(*slot.findChild("ChosenRing"), 0);
  inset(*slot.findChild("TodayRing"), kChosenBand);
  SceneObject& face = *slot.child(2);
  inset(face, faceInset);
  const float reach = faceInset + kGap / 2;
  placeTopLeft(*face.findChild("Touch"), -reach, -reach, {cell.x + kGap, cell.y + kGap});
  const Vec2 inner{cell.x - 2 * faceInset, cell.y - 2 * faceInset};
  placeTopLeft(*face.findChild("Number"), 0, 0, {inner.x, inner.y * 0.62f});
  face.findChild("Number")->get<platform::UiText>()->fontSize = std::min(30.0f, inner.y * 0.4f);
  const float side = std::min(14.0f, inner.y * 0.2f);
  for (int k = 0; k < 3; ++k) {
    const std::string name = "Mark" + std::to_string(k + 3);
    const Vec2 centre{inner.x / 2 + static_cast<float>(k - 1) * side * 1.6f, inner.y * 0.76f};
    placeMark(*face.findChild(name)->get<platform::UiImage>(), *face.findChild(name + "Hole")->get<platform::UiImage>(),
              centre, side);
  }
}

// The month's card with its top-left corner `at`, `header` left free at its top.
void layOutMonth(const CalendarScreen& screen, Vec2 at, Vec2 cell, float header) {
  const int weeks = screen.ui->weeksShown();
  const Vec2 size = monthCardSize(cell, header, weeks);
  placeTopLeft(*screen.month, at.x, at.y, size);
  const float weekTop = kPadding + header;
  const float gridTop = weekTop + kWeekdayHeight;
  for (std::size_t i = 0; i < 7; ++i) {
    placeTopLeft(*screen.weekdays[i], kPadding + static_cast<float>(i) * (cell.x + kGap), weekTop, {cell.x, kWeekdayHeight});
  }
  for (std::size_t i = 0; i < screen.slots.size(); ++i) {
    const float left = kPadding + static_cast<float>(i % 7) * (cell.x + kGap);
    const float top = gridTop + static_cast<float>(i / 7) * (cell.y + kGap);
    placeTopLeft(*screen.slots[i], left, top, cell);
    layOutSlot(*screen.slots[i], cell);
  }
  // The legend: a filled mark and its name, a ring and its name, centred under the grid.
  const auto rows = static_cast<float>(weeks);
  const float legendTop = gridTop + rows * cell.y + (rows - 1) * kGap + kSpacing;
  const float half = (size.x - 2 * kPadding) / 2;
  const float markSide = 16;
  for (int k = 0; k < 2; ++k) {
    const float left = kPadding + static_cast<float>(k) * half;
    auto& shape = *screen.legend[static_cast<std::size_t>(2 * k)]->get<platform::UiImage>();
    placeDisc(shape, {left + markSide, legendTop + kLegendHeight / 2}, markSide);
    if (SceneObject* hole = shape.object().findChild("Hole")) {
      placeDisc(*hole->get<platform::UiImage>(), {markSide / 2, markSide / 2}, markSide / 2);
    }
    placeTopLeft(*screen.legend[static_cast<std::size_t>(2 * k + 1)], left + 2 * markSide, legendTop,
                 {half - 2 * markSide - kSpacing, kLegendHeight});
  }
}

void layOutOrder(const CalendarScreen& screen, std::size_t k, float left, float top, Vec2 size) {
  placeTopLeft(*screen.orderRings[k], left - kOrderRing, top - kOrderRing,
               {size.x + 2 * kOrderRing, size.y + 2 * kOrderRing});
  screen.orderRings[k]->get<platform::UiImage>()->cornerRadius = size.y * 0.3f + kOrderRing;
  SceneObject& button = *screen.orders[k];
  placeTopLeft(button, left, top, size);
  placeTextButton(button, button.get<platform::UiRect>()->position, size);
  // The day's mark of the order to the left of its caption, which moves over to make room.
  const float side = std::min(18.0f, size.y * 0.3f);
  SceneObject& text = *button.findChild("Text");
  text.get<platform::UiRect>()->size.x -= 2 * side;
  text.get<platform::UiText>()->fontSize = std::min(kOrderFont, size.y * 0.42f);
  placeMark(*button.findChild("Mark")->get<platform::UiImage>(), *button.findChild("MarkHole")->get<platform::UiImage>(),
            {kSpacing + side / 2, size.y * 0.47f}, side);
}

// Lays out the side card's content `width` wide from its top, and returns the height it takes.
// Compact, for the days' room: the streaks lower, the orders and Play in one row where it is wide
// enough.
float layOutSide(const CalendarScreen& screen, float width, const ScreenShape& shape, bool compact) {
  const float inner = width - 2 * kPadding;
  const float streak = compact ? kCompactStreakHeight : kStreakHeight;
  float y = kPadding;
  for (std::size_t k = 0; k < 2; ++k) {
    const float left = kPadding + static_cast<float>(k) * inner / 2;
    placeTopLeft(*screen.streaks[2 * k], left, y, {inner / 2, streak - kStreakNameHeight});
    screen.streaks[2 * k]->get<platform::UiText>()->fontSize = std::min(kStreakFont, streak - kStreakNameHeight);
    placeTopLeft(*screen.streaks[2 * k + 1], left, y + streak - kStreakNameHeight, {inner / 2, kStreakNameHeight});
  }
  y += streak + kSpacing;
  placeTopLeft(*screen.dayName, kPadding, y, {inner, kDayNameHeight});
  y += kDayNameHeight;
  const float gradeWidth = std::min(inner - kPips.x - kSpacing, 220.0f);
  const float gradeLeft = (width - kPips.x - kSpacing - gradeWidth) / 2;
  placeTopLeft(*screen.pips, gradeLeft, y + (kGradeHeight - kPips.y) / 2, kPips);
  placeTopLeft(*screen.gradeName, gradeLeft + kPips.x + kSpacing, y, {gradeWidth, kGradeHeight});
  y += kGradeHeight + kSpacing + kOrderRing;
  // Play shares the orders' row where each order's button is still as wide as high.
  const float height = shape.touch(kOrderButton);
  const bool oneRow = compact && (inner - 3 * kSpacing) / (3 + kPlayShare) >= height;
  const float playShare = oneRow ? kPlayShare : 0;
  const Vec2 order{(inner - (oneRow ? 3 : 2) * kSpacing) / (3 + playShare), height};
  for (std::size_t k = 0; k < 3; ++k) {
    layOutOrder(screen, k, kPadding + static_cast<float>(k) * (order.x + kSpacing), y, order);
  }
  Vec2 play{order.x * playShare, height};
  float playLeft = kPadding + 3 * (order.x + kSpacing);
  if (!oneRow) {
    y += order.y + kOrderRing + kSpacing;
    play = {std::min(inner, 360.0f), shape.touch(kPlayButton)};
    playLeft = (width - play.x) / 2;
  }
  placeTopLeft(*screen.play, playLeft, y, play);
  placeTextButton(*screen.play, screen.play->get<platform::UiRect>()->position, play);
  return y + play.y + (oneRow ? kOrderRing : 0) + kPadding;
}

// Back and the title in a row `width` wide from `left`; returns the row's height.
float layOutHeading(const CalendarScreen& screen, float left, float width, const ScreenShape& shape) {
  const float side = shape.touch(kCornerButton);
  placeIconButton(*screen.back, {left + side / 2, -(kMargin + side / 2)}, side);
  // The title hangs from the top's middle.
  place(*screen.title, {left + width / 2 - shape.size.x / 2, -(kMargin + side / 2)}, {width - 2 * (side + kSpacing), side});
  return side;
}

// Back and the month's switch in a row `width` wide from `left`, in the title's place (the month's
// name titles the screen); returns the row's height.
float layOutTopRow(const CalendarScreen& screen, float left, float width, const ScreenShape& shape) {
  const float side = shape.touch(kCornerButton);
  placeIconButton(*screen.back, {left + side / 2, -(kMargin + side / 2)}, side);
  layOutMonthSwitch(screen, left + side + kSpacing, kMargin, width - side - kSpacing, side);
  return side;
}

// Landscape: the month's card on the left, as high as the window lets it, its switch on its top;
// back, the title and the day's card beside it. Where that leaves the days too small to touch,
// back and the switch take the title's row over the compact day's card, and the days take the
// month's card's whole height.
void layOutLandscape(const CalendarScreen& screen, const ScreenShape& shape, Vec2 room) {
  const float arrow = shape.touch(kArrow);
  const float sideWidth = std::min(kLandscapeSide, room.x * 0.42f);
  const float monthRoom = room.x - sideWidth - kSpacing;
  const bool roomy =
      cellFor(monthRoom, room.y, arrow + kSpacing, kWideCellAspect).y * shape.pointsPerUnit >= kDayPoints;
  const float header = roomy ? arrow + kSpacing : 0;
  const Vec2 cell = cellFor(monthRoom, room.y, header, roomy ? kWideCellAspect : kSquareCellAspect);
  // The month's card stays where a month of six weeks is centred.
  const Vec2 month = monthCardSize(cell, header, 6);
  const Vec2 at{(shape.size.x - month.x - kSpacing - sideWidth) / 2, (shape.size.y - month.y) / 2};
  layOutMonth(screen, at, cell, header);
  const float sideLeft = at.x + month.x + kSpacing;
  screen.title->setActive(roomy);
  float top = kMargin;
  if (roomy) {
    top += layOutHeading(screen, sideLeft, sideWidth, shape) + kSpacing;
    layOutMonthSwitch(screen, at.x + kPadding, at.y + kPadding, month.x - 2 * kPadding, arrow);
  } else {
    top += layOutTopRow(screen, sideLeft, sideWidth, shape) + kSpacing;
  }
  const float height = layOutSide(screen, sideWidth, shape, !roomy);
  placeTopLeft(*screen.side, sideLeft, top + std::max(0.0f, (room.y + kMargin - top - height) / 2), {sideWidth, height});
}

// Portrait: back and the title, the month's card with its switch on top, the day's card below.
// Where that leaves the days too small to touch, back and the switch take the title's row.
void layOutPortrait(const CalendarScreen& screen, const ScreenShape& shape, Vec2 room) {
  const float arrow = shape.touch(kArrow);
  const float height = layOutSide(screen, room.x, shape, true);
  const float top = kMargin + shape.touch(kCornerButton) + kSpacing;
  const float monthRoom = room.y + kMargin - top - kSpacing - height;
  const bool roomy = cellFor(room.x, monthRoom, arrow + kSpacing, kSquareCellAspect).y * shape.pointsPerUnit >= kDayPoints;
  const float header = roomy ? arrow + kSpacing : 0;
  screen.title->setActive(roomy);
  if (roomy) {
    layOutHeading(screen, kMargin, room.x, shape);
  } else {
    layOutTopRow(screen, kMargin, room.x, shape);
  }
  const Vec2 cell = cellFor(room.x, monthRoom, header, kSquareCellAspect);
  // The spare height is shared as for a month of six weeks; the day's card follows the month's.
  const Vec2 month = monthCardSize(cell, header, 6);
  const float spare = std::max(0.0f, monthRoom - month.y);
  const Vec2 at{(shape.size.x - month.x) / 2, top + spare / 3};
  layOutMonth(screen, at, cell, header);
  if (roomy) layOutMonthSwitch(screen, at.x + kPadding, at.y + kPadding, month.x - 2 * kPadding, arrow);
  const float monthHeight = screen.month->get<platform::UiRect>()->size.y;
  placeTopLeft(*screen.side, kMargin, at.y + monthHeight + kSpacing + spare / 3, {room.x, height});
}

void layOutCalendar(const CalendarScreen& screen, const ScreenShape& shape) {
  fitFrame(*screen.frame, shape);
  const Vec2 room{shape.size.x - 2 * kMargin, shape.size.y - 2 * kMargin};
  if (shape.portrait) return layOutPortrait(screen, shape, room);
  layOutLandscape(screen, shape, room);
}

void buildCalendarScene() {
  menuBackground();
  SceneObject& root = canvas("CalendarCanvas");
  root.add<ScreenReader>();
  auto& ui = root.add<CalendarUIController>();
  CalendarScreen screen;
  screen.ui = &ui;
  screen.frame = &shapedFrame(root);
  SceneObject& frame = *screen.frame;
  const ScreenTop top = screenTop(frame, [&ui] { ui.Back(); });
  screen.back = top.back;
  ui.Title = top.title;
  screen.title = &top.title->object();
  monthCard(frame, ui, screen);
  monthSwitch(frame, ui, screen);
  sideCard(frame, ui, screen);
  ui.showAll();
  ui.WeeksChanged = [screen] { layOutCalendar(screen, currentScreenShape()); };
  root.add<WindowShapeFollower>().follow(ui.WeeksChanged);
}

}  // namespace

void registerCalendarScene() { platform::registerScene("calendar", buildCalendarScene); }

}  // namespace scenes
