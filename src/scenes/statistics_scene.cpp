#include "scenes/statistics_scene.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "kit/look.h"
#include "kit/scene_kit.h"
#include "platform/ui.h"
#include "scenes/screen_kit.h"
#include "scenes/screen_shape.h"
#include "scenes/screen_top.h"
#include "screens/scroll_bar.h"
#include "screens/statistics_ui_controller.h"
#include "screens/window_shape_follower.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
namespace {

using platform::SceneObject;
using platform::UiText;
using platform::Vec2;
using namespace layout;

constexpr std::size_t kFigures = StatisticsUIController::kFigures;
constexpr std::size_t kOrders = StatisticsUIController::kOrders;

constexpr float kHeadFont = 28;
constexpr float kNameFont = 26;
constexpr float kValueFont = 28;
constexpr float kRowHeight = 52;  // at the normal text size; rows grow with the player's text size
constexpr float kCardPadding = 24;
constexpr float kLandscapeNameShare = 0.4f;  // of the table's inner width, the rest shared by the orders
constexpr float kPortraitNameShare = 0.42f;
constexpr float kLeastNameShare = 0.38f;
constexpr float kValueGive = 0.85f;  // how far the values shrink before the names give them room
constexpr float kColumnGap = 12;     // between a value and the next column's
constexpr float kNameLeading = 12;   // above and below a name of two lines together
constexpr float kRoundingRoom = 0.96f;  // of a cell's width that a figure may take
constexpr float kLeastTextPoints = 14;  // the table's names and the caption, in a small window
constexpr float kLandscapeTable = 860;
constexpr float kLandscapeStreak = 340;
constexpr float kPortraitCard = 672;
constexpr float kBarWidth = 8;
constexpr float kBarGap = 8;
constexpr float kBandAlpha = 0.07f;  // the faint band behind every other row

// The streak card's lines from the top: the heading, the number, the caption and the best.
constexpr float kStreakHeadingFont = 30;
constexpr float kStreakNumberFont = 112;
constexpr float kStreakCaptionFont = 24;
constexpr float kStreakBestFont = 26;
constexpr std::array<float, 4> kStreakLines{56, 136, 64, 44};
constexpr std::array<float, 4> kStreakFonts{kStreakHeadingFont, kStreakNumberFont, kStreakCaptionFont,
                                            kStreakBestFont};

// What the layout moves when the window changes shape.
struct StatisticsScreen {
  SceneObject* frame = nullptr;
  ScreenTop top;
  SceneObject* view = nullptr;
  SceneObject* content = nullptr;
  SceneObject* bar = nullptr;
  SceneObject* streakCard = nullptr;
  std::array<SceneObject*, kStreakLines.size()> streakLines{};
  SceneObject* table = nullptr;
  std::array<SceneObject*, kOrders> heads{};
  std::array<SceneObject*, kFigures> bands{};
  std::array<SceneObject*, kFigures> names{};
  std::array<std::array<SceneObject*, kOrders>, kFigures> values{};
};

UiText& tableText(SceneObject& table, const std::string& name, float size, platform::Color color, UiText::Align align) {
  return label(table, name, "", size, anchor::kTopLeft, {0, 0}, {0, 0}, color, align);
}

void tableRows(SceneObject& table, StatisticsUIController& ui, StatisticsScreen& screen) {
  for (std::size_t i = 0; i < kOrders; ++i) {
    UiText& head = tableText(table, "Head" + std::to_string(kStatsOrders[i]), kHeadFont, palette::kText,
                             UiText::Align::MiddleCenter);
    head.bold = true;
    ui.OrderHeads[i] = &head;
    screen.heads[i] = &head.object();
  }
  for (std::size_t row = 0; row < kFigures; ++row) {
    const std::string n = std::to_string(row);
    platform::UiImage& band = image(table, "Band" + n, nullptr, anchor::kTopLeft, {0, 0}, {0, 0});
    band.fill = true;
    band.color = themed(palette::kTextSecondary);
    band.color.a = row % 2 == 0 ? kBandAlpha : 0;
    band.cornerRadius = 8;
    band.raycastTarget = false;
    screen.bands[row] = &band.object();
    UiText& name = tableText(table, "Name" + n, kNameFont, palette::kTextSecondary, UiText::Align::MiddleLeft);
    ui.Names[row] = &name;
    screen.names[row] = &name.object();
    for (std::size_t i = 0; i < kOrders; ++i) {
      UiText& value = tableText(table, "Value" + n + "_" + std::to_string(kStatsOrders[i]), kValueFont,
                                palette::kText, UiText::Align::MiddleCenter);
      ui.Values[row][i] = &value;
      screen.values[row][i] = &value.object();
    }
  }
}

void streakCard(SceneObject& content, StatisticsUIController& ui, StatisticsScreen& screen) {
  screen.streakCard = &card(content, "StreakCard", anchor::kTopLeft, {0, 0}, {0, 0});
  SceneObject& at = *screen.streakCard;
  UiText& heading = label(at, "StreakHeading", "", kStreakHeadingFont, anchor::kTopLeft, {0, 0}, {0, 0});
  heading.bold = true;
  UiText& number = label(at, "StreakNumber", "", kStreakNumberFont, anchor::kTopLeft, {0, 0}, {0, 0});
  number.font = numberFont();
  number.followsTextSize = false;
  UiText& caption =
      label(at, "StreakCaption", "", kStreakCaptionFont, anchor::kTopLeft, {0, 0}, {0, 0}, palette::kTextSecondary);
  UiText& best = label(at, "StreakBest", "", kStreakBestFont, anchor::kTopLeft, {0, 0}, {0, 0});
  ui.StreakHeading = &heading;
  ui.StreakNumber = &number;
  ui.StreakCaption = &caption;
  ui.StreakBest = &best;
  screen.streakLines = {&heading.object(), &number.object(), &caption.object(), &best.object()};
}

// How the figures are sized for a window: the texts' scale (the player's text size, or more where
// the window is so small that the names would show below kLeastTextPoints) and the share of the
// table the names take.
struct Sizing {
  float zoom = 1;  // every text of the cards and the lines and rows that hold them
  float scale = 1;  // the player's text size: the lines and rows grow with it
  float nameShare = kLandscapeNameShare;
  float pointsPerUnit = 1;
};

Sizing sizingFor(const ScreenShape& shape) {
  const float least = kLeastTextPoints / (kNameFont * shape.pointsPerUnit);
  return {std::max(1.0f, least), platform::textScale(), shape.portrait ? kPortraitNameShare : kLandscapeNameShare,
          shape.pointsPerUnit};
}

void placeText(SceneObject& text, float fontSize, float left, float top, Vec2 size) {
  text.get<UiText>()->fontSize = fontSize;
  placeTopLeft(text, left, top, size);
}

// The width of one line of `object`'s text drawn at `size`.
float lineWidth(const SceneObject& object, float size, float pointsPerUnit) {
  UiText probe = *object.get<UiText>();
  probe.fontSize = size;
  probe.followsTextSize = false;
  probe.wrap = false;
  return platform::textBlockSize(probe, 0, pointsPerUnit).x / pointsPerUnit;
}

// Sizes the names of the figures at `size`, wrapped to `width`; returns the height the tallest
// takes.
float sizeNames(const std::array<SceneObject*, kFigures>& names, float size, float width, float pointsPerUnit) {
  float tallest = 0;
  for (SceneObject* object : names) {
    auto* text = object->get<UiText>();
    text->fontSize = size;
    text->followsTextSize = false;
    tallest = std::max(tallest, platform::textBlockSize(*text, width * pointsPerUnit, pointsPerUnit).y / pointsPerUnit);
  }
  return tallest;
}

// Sizes `texts` alike, as the engine would not: `wanted`, or as much less as the widest of them
// needs to fit `width` on one line (with room for the sizes' rounding to whole pixels), so that a
// column's texts do not each shrink on their own. They never wrap.
void sizeAlike(const std::vector<SceneObject*>& texts, float wanted, float width, float pointsPerUnit) {
  float size = wanted;
  for (const SceneObject* object : texts) {
    const float shown = lineWidth(*object, wanted, pointsPerUnit);
    if (shown > width * kRoundingRoom) size = std::min(size, wanted * width * kRoundingRoom / shown);
  }
  for (SceneObject* object : texts) {
    auto* text = object->get<UiText>();
    text->fontSize = size;
    text->followsTextSize = false;
    text->wrap = false;
  }
}

// The height of each of the card's lines: the texts' grow with the player's text size, the number
// keeps its own.
float streakLine(std::size_t line, const Sizing& sizing) {
  return kStreakLines[line] * sizing.zoom * (line == 1 ? 1 : sizing.scale);
}

float streakHeight(const Sizing& sizing) {
  float height = 2 * kCardPadding;
  for (std::size_t i = 0; i < kStreakLines.size(); ++i) height += streakLine(i, sizing);
  return height;
}

// The card `left` from the content's left edge, its lines in its middle.
void layOutStreakCard(const StatisticsScreen& screen, float left, Vec2 size, const Sizing& sizing) {
  placeTopLeft(*screen.streakCard, left, 0, size);
  float y = (size.y - streakHeight(sizing)) / 2 + kCardPadding;
  for (std::size_t i = 0; i < kStreakLines.size(); ++i) {
    const float line = streakLine(i, sizing);
    placeText(*screen.streakLines[i], kStreakFonts[i] * sizing.zoom, kCardPadding, y,
              {size.x - 2 * kCardPadding, line});
    y += line;
  }
}

// The names' width in the table's `inner` width: their share, more where the longest name needs it
// and the values leave it, less down to kLeastNameShare where the values would shrink below
// kValueGive of `valueSize` (the names wrap instead).
float nameColumn(const StatisticsScreen& screen, float inner, Vec2 fontSizes, const Sizing& sizing) {
  float widestValue = 0;
  for (const auto& row : screen.values) {
    for (const SceneObject* value : row) {
      widestValue = std::max(widestValue, lineWidth(*value, fontSizes.y * kValueGive, sizing.pointsPerUnit));
    }
  }
  float widestName = 0;
  for (const SceneObject* name : screen.names) {
    widestName = std::max(widestName, lineWidth(*name, fontSizes.x, sizing.pointsPerUnit));
  }
  const float rest = inner - static_cast<float>(kOrders) * (widestValue + kColumnGap);
  const float wanted = std::max(inner * sizing.nameShare, std::min(rest, widestName + kColumnGap));
  return std::clamp(rest, inner * kLeastNameShare, wanted);
}

// The header row and the figures' rows; returns the table's height.
float layOutTable(const StatisticsScreen& screen, float width, const Sizing& sizing) {
  const float grown = sizing.zoom * sizing.scale;
  const float inner = width - 2 * kCardPadding;
  const float nameWidth = nameColumn(screen, inner, {kNameFont * grown, kValueFont * grown}, sizing);
  const Vec2 name{nameWidth - kColumnGap / 2, 0};
  // A name too long for its column wraps, and every row grows to hold the tallest.
  const float tallest = sizeNames(screen.names, kNameFont * grown, name.x, sizing.pointsPerUnit);
  const float head = kRowHeight * grown;
  const float row = std::max(head, tallest + kNameLeading * grown);
  const float column = (inner - nameWidth) / static_cast<float>(kOrders);
  const Vec2 cell{column - kColumnGap, row};
  const auto cellLeft = [&](std::size_t i) {
    return kCardPadding + nameWidth + static_cast<float>(i) * column + kColumnGap / 2;
  };
  std::vector<SceneObject*> values;
  for (std::size_t i = 0; i < kOrders; ++i) placeTopLeft(*screen.heads[i], cellLeft(i), kCardPadding, {cell.x, head});
  for (std::size_t r = 0; r < kFigures; ++r) {
    const float y = kCardPadding + head + static_cast<float>(r) * row;
    placeTopLeft(*screen.bands[r], kCardPadding / 2, y, {width - kCardPadding, row});
    placeTopLeft(*screen.names[r], kCardPadding, y, {name.x, row});
    for (std::size_t i = 0; i < kOrders; ++i) {
      placeTopLeft(*screen.values[r][i], cellLeft(i), y, cell);
      values.push_back(screen.values[r][i]);
    }
  }
  // The heads' bold digits read as one run unless kept further apart.
  sizeAlike({screen.heads.begin(), screen.heads.end()}, kHeadFont * grown, cell.x - kColumnGap, sizing.pointsPerUnit);
  sizeAlike(values, kValueFont * grown, cell.x, sizing.pointsPerUnit);
  return 2 * kCardPadding + head + static_cast<float>(kFigures) * row;
}

// Landscape: the streak card left of the table, as tall as the table or the view if that is less
// (so its lines stay in the middle of what shows); portrait: the streak card above the table.
// Returns the content's height.
float layOutCards(const StatisticsScreen& screen, const ScreenShape& shape, Vec2 view) {
  const Sizing sizing = sizingFor(shape);
  const float streak = streakHeight(sizing);
  if (shape.portrait) {
    const float width = std::min(kPortraitCard, view.x);
    const float left = (view.x - width) / 2;
    layOutStreakCard(screen, left, {width, streak}, sizing);
    const float table = layOutTable(screen, width, sizing);
    placeTopLeft(*screen.table, left, streak + kSpacing, {width, table});
    return streak + kSpacing + table;
  }
  const float tableWidth = std::min(kLandscapeTable, view.x - kLandscapeStreak - kSpacing);
  const float left = (view.x - kLandscapeStreak - kSpacing - tableWidth) / 2;
  const float table = layOutTable(screen, tableWidth, sizing);
  layOutStreakCard(screen, left, {kLandscapeStreak, std::max(streak, std::min(table, view.y))}, sizing);
  placeTopLeft(*screen.table, left + kLandscapeStreak + kSpacing, 0, {tableWidth, table});
  return std::max(table, streak);
}

void layOutStatistics(const StatisticsScreen& screen, const ScreenShape& shape) {
  fitFrame(*screen.frame, shape);
  const float top = placeScreenTop(screen.top, shape);
  const Vec2 view{shape.size.x - 2 * kMargin, shape.size.y - top - kMargin};
  placeTopLeft(*screen.view, kMargin, top, view);
  const float height = layOutCards(screen, shape, view);
  auto* content = screen.content->get<platform::UiRect>();
  content->size = {view.x, height};
  placeTopLeft(*screen.bar, kMargin + view.x + kBarGap, top, {kBarWidth, view.y});
  auto* scroll = screen.view->get<platform::ScrollView>();
  scroll->setOffset(scroll->offset());  // within the new bounds
}

void buildStatisticsScene() {
  menuBackground();
  SceneObject& root = canvas("StatisticsCanvas");
  auto& ui = root.add<StatisticsUIController>();
  StatisticsScreen screen;
  screen.frame = &shapedFrame(root);
  SceneObject& frame = *screen.frame;
  screen.top = screenTop(frame, [&ui] { ui.Back(); });
  ui.Title = screen.top.title;
  screen.view = &panel(frame, "StatsView", anchor::kTopLeft, {0, 0}, {0, 0});
  auto& scroll = screen.view->add<platform::ScrollView>();
  ui.View = &scroll;
  screen.content = &panel(*screen.view, "Content", anchor::kTop, {0, 0}, {0, 0});
  scroll.content = screen.content;
  // Clear, but it takes the finger, so the list drags from anywhere in it.
  platform::UiImage& grip = screen.content->add<platform::UiImage>();
  grip.fill = true;
  grip.color = {0, 0, 0, 0};
  streakCard(*screen.content, ui, screen);
  screen.table = &card(*screen.content, "FiguresCard", anchor::kTopLeft, {0, 0}, {0, 0});
  tableRows(*screen.table, ui, screen);
  screen.bar = &addScrollBar(frame, scroll, kBarWidth);
  ui.showTexts();
  root.add<WindowShapeFollower>().follow([screen] { layOutStatistics(screen, currentScreenShape()); });
}

}  // namespace

void registerStatisticsScene() { platform::registerScene("statistics", buildStatisticsScene); }

}  // namespace scenes
