#include "scenes/start_scene.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "game/game.h"
#include "i18n/language_manager.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "kit/reader_lines.h"
#include "kit/scene_kit.h"
#include "scenes/screen_kit.h"
#include "scenes/screen_shape.h"
#include "screens/button_long_press.h"
#include "screens/button_scale_controller.h"
#include "screens/fps.h"
#include "screens/more_apps.h"
#include "screens/sprite_getter.h"
#include "screens/start_ui_controller.h"
#include "screens/window_shape_follower.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
namespace {

using platform::SceneObject;
using platform::Vec2;
using namespace layout;

constexpr float kOrderButton = 200;
constexpr float kCaptionHeight = 48;
constexpr float kCaptionGap = 12;
constexpr float kTitleWidth = 640;
constexpr float kTitleAspect = 4;  // width over height of the title pictures
constexpr float kTitleGap = 56;    // between the title and the order buttons
constexpr float kRowGap = 80;      // between the order buttons in a row
constexpr float kColumnGap = 32;   // between the order buttons (with captions) in a column
constexpr float kMinTitleHeight = 100;  // a window too low for the whole title shrinks it to this
constexpr float kMinOrderButton = 150;  // the title shrinks before the order buttons go below this
// The entries to the boards that are no level, below the order buttons: four in a row where the
// width allows, else two rows of two.
constexpr float kEntryHeight = 76;
constexpr float kEntryWidthInRow = 272;
constexpr float kEntryWidthInPairs = 320;
constexpr float kEntryGap = 40;  // between the order buttons' captions and the entries
constexpr float kEntryPadding = 16;  // inside an entry, left of its icon and right of its caption
constexpr float kEntryIcon = 52;     // the icon's largest side
constexpr float kEntryFontShare = 0.105f;  // the caption's largest font, of the entry's width
// Holding the title this long shows or hides the frame-rate counter.
constexpr float kFpsHoldSeconds = 1.5f;

// What the layout moves when the window changes shape.
struct StartScreen {
  SceneObject* frame = nullptr;
  std::array<SceneObject*, 3> titleParts{};  // both pictures and the hold area over them
  std::array<SceneObject*, 3> orders{};
  std::array<SceneObject*, 3> captions{};
  // Daily board, new board, open a code, statistics.
  std::array<SceneObject*, 4> entries{};
  // From the top-right corner: sound, music, share, fullscreen where the window can go fullscreen
  // (else it stays hidden), and settings.
  std::array<SceneObject*, 5> switches{};
  SceneObject* exit = nullptr;
};

SceneObject& titlePicture(SceneObject& frame, const char* name, const char* sprite) {
  platform::UiImage& img = image(frame, name, nullptr, anchor::kTop, {0, 0}, {0, 0});
  img.preserveAspect = true;
  auto& getter = img.object().add<SpriteGetter>();
  getter.sprite_name = sprite;
  getter.atlas_name = "title";
  return img.object();
}

SceneObject& fpsCounter(SceneObject& frame) {
  SceneObject& fps = panel(frame, "FPS", anchor::kBottomLeft, {kMargin + 90, kMargin + 18}, {180, 36});
  fps.add<platform::UiImage>().raycastTarget = false;
  label(fps, "Text", "", 22, anchor::kCenter, {0, 0}, {180, 36}, palette::kTextSecondary,
        platform::UiText::Align::MiddleLeft);
  fps.add<FPS>();
  return fps;
}

SceneObject& fpsToggle(SceneObject& frame, FPS& fps) {
  SceneObject& hold = panel(frame, "TitleHold", anchor::kTop, {0, 0}, {0, 0});
  hold.add<platform::UiButton>();
  auto& press = hold.add<ButtonLongPress>();
  press.holdTime = kFpsHoldSeconds;
  press.onLongPress.add([&fps] { fps.Show(); });
  return hold;
}

// The order buttons pop in one after another.
void orderButtons(SceneObject& frame, StartUIController& ui, StartScreen& screen) {
  const std::pair<int, void (StartUIController::*)()> orders[] = {
      {3, &StartUIController::OnOrder3Clicked},
      {4, &StartUIController::OnOrder4Clicked},
      {5, &StartUIController::OnOrder5Clicked}};
  ButtonScaleController* previous = nullptr;
  for (auto [order, handler] : orders) {
    const std::string n = std::to_string(order);
    platform::UiButton& button = iconButton(frame, "Order" + n, sprite("order_" + n, "start"), anchor::kTop, {0, 0},
                                            kOrderButton, [&ui, h = handler] { (ui.*h)(); });
    platform::UiText& caption = label(frame, "Order" + n + "Caption", n + " × " + n, 34, anchor::kTop, {0, 0},
                                      {kOrderButton, kCaptionHeight});
    caption.bold = true;
    screen.orders[order - 3] = &button.object();
    screen.captions[order - 3] = &caption.object();
    auto& pop = button.object().add<platform::Animator>();
    pop.clip = platform::Animator::Clip::Pop;
    pop.setEnabled(previous == nullptr);
    if (previous) previous->next = &button.object();
    previous = &button.object().add<ButtonScaleController>();
  }
}

void switches(SceneObject& frame, StartUIController& ui, MoreApps& links, StartScreen& screen) {
  auto corner = [&frame](const char* name, const platform::Sprite* icon, Vec2 at, std::function<void()> onClick) {
    return &iconButton(frame, name, icon, at, {0, 0}, kCornerButton, std::move(onClick)).object();
  };
  screen.switches[0] = corner("SoundButton", nullptr, anchor::kTopRight, [&ui] { ui.OnSoundButtonClicked(); });
  screen.switches[1] = corner("MusicButton", nullptr, anchor::kTopRight, [&ui] { ui.OnMusicButtonClicked(); });
  screen.switches[2] = corner("ShareButton", sprite("share", "icons"), anchor::kTopRight, [&links] { links.share(); });
  screen.switches[3] = corner("FullscreenButton", sprite("fullscreen", "icons"), anchor::kTopRight,
                              [&ui] { ui.OnFullscreenButtonClicked(); });
  screen.switches[3]->setActive(platform::fullscreenAvailable());
  screen.switches[4] =
      corner("SettingsButton", sprite("settings", "icons"), anchor::kTopRight, [&ui] { ui.OnSettingsClicked(); });
  screen.exit = corner("ExitButton", sprite("exit", "icons"), anchor::kTopLeft, [&ui] { ui.Exit(); });
  ui.SoundButton = &iconOf(*screen.switches[0]->get<platform::UiButton>());
  ui.MusicButton = &iconOf(*screen.switches[1]->get<platform::UiButton>());
}

// An entry: a rounded button with its icon on the left and its caption beside it.
SceneObject& entry(SceneObject& frame, const std::string& name, const char* icon, const char* captionKey,
                   std::function<void()> onClick) {
  platform::UiButton& button = textButton(frame, name, LanguageManager::Instance().getStringByKey(captionKey),
                                          anchor::kTop, {0, 0}, {kEntryWidthInRow, kEntryHeight}, false,
                                          std::move(onClick));
  button.object().findChild("Text")->get<platform::UiText>()->align = platform::UiText::Align::MiddleLeft;
  image(button.object(), "Icon", sprite(icon, "start"), anchor::kLeft, {0, 0}, {0, 0}).preserveAspect = true;
  return button.object();
}

void entries(SceneObject& frame, StartUIController& ui, StartScreen& screen) {
  // Each entry's button, icon, caption and the scene it opens.
  const std::array<std::array<const char*, 4>, 4> kinds{
      {{"DailyButton", "daily_board", "entry_daily", "calendar"},
       {"NewBoardButton", "new_board", "entry_new_board", "new_board"},
       {"CodeButton", "open_code", "entry_code", "code"},
       {"StatsButton", "statistics", "entry_statistics", "statistics"}}};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const auto& [name, icon, caption, scene] = kinds[i];
    screen.entries[i] = &entry(frame, name, icon, caption, [&ui, scene = std::string(scene)] { ui.Open(scene); });
  }
}

// The entry's icon at its left, its caption filling the rest; the caption's font follows the size.
void placeEntry(SceneObject& button, Vec2 centre, Vec2 size) {
  placeTextButton(button, centre, size);
  const float icon = std::min(size.y * 0.62f, kEntryIcon);
  const float lift = size.y * 0.03f;  // above the face's lip, as the kit's buttons
  place(*button.findChild("Icon"), {kEntryPadding + icon / 2, lift}, {icon, icon});
  SceneObject& caption = *button.findChild("Text");
  const float left = kEntryPadding + icon + kSpacing;
  place(caption, {(left - kEntryPadding) / 2, lift}, {size.x - left - kEntryPadding, size.y});
  caption.get<platform::UiText>()->fontSize = std::min(size.y * 0.36f, size.x * kEntryFontShare);
}

// How the entries lie: four in a row or two rows of two, all of one size.
struct EntryRows {
  int columns;
  Vec2 size;
  float height() const { return columns == 4 ? size.y : 2 * size.y + kSpacing; }
};

EntryRows entryRows(const ScreenShape& shape) {
  const float wide = shape.size.x - 2 * kMargin;
  const float height = shape.touch(kEntryHeight);
  // An entry grown to a touch target grows wider too, as far as the row has room.
  const float inRow = std::min((wide - 3 * kSpacing) / 4, kEntryWidthInRow * height / kEntryHeight);
  if (inRow >= kEntryWidthInRow) return {4, {inRow, height}};
  return {2, {std::min(kEntryWidthInPairs, (wide - kSpacing) / 2), height}};
}

void placeEntries(const StartScreen& screen, const EntryRows& rows, float top) {
  const float step = rows.size.x + kSpacing;
  for (std::size_t i = 0; i < screen.entries.size(); ++i) {
    const int column = static_cast<int>(i) % rows.columns, row = static_cast<int>(i) / rows.columns;
    const float x = (static_cast<float>(column) - static_cast<float>(rows.columns - 1) / 2) * step;
    const float y = top + static_cast<float>(row) * (rows.size.y + kSpacing) + rows.size.y / 2;
    placeEntry(*screen.entries[i], {x, -y}, rows.size);
  }
}

// Exit in the top-left corner; sound, music, share, fullscreen and settings in a row from the
// top-right one, in as many rows as the width needs. Returns the height the corner rows take from
// the top.
float layOutCorners(const StartScreen& screen, const ScreenShape& shape) {
  const float side = shape.touch(kCornerButton);
  const float step = side + kSpacing;
  const float y = -(kMargin + side / 2);
  placeIconButton(*screen.exit, {kMargin + side / 2, y}, side);
  // A window too narrow for them all beside exit takes the switches in more rows.
  const int perRow = std::max(1, static_cast<int>((shape.size.x - 2 * kMargin - side) / step));
  int shown = 0;
  for (SceneObject* button : screen.switches) {
    if (!button->activeSelf()) continue;
    const float row = static_cast<float>(shown / perRow);
    placeIconButton(*button, {-(kMargin + side / 2) - static_cast<float>(shown % perRow) * step, y - row * step}, side);
    ++shown;
  }
  return kMargin + static_cast<float>((shown + perRow - 1) / perRow) * step;
}

// The order button i and its caption, with the button's top `top` below the frame's top.
void placeOrder(const StartScreen& screen, size_t i, float x, float top, float side) {
  placeIconButton(*screen.orders[i], {x, -(top + side / 2)}, side);
  place(*screen.captions[i], {x, -(top + side + kCaptionGap + kCaptionHeight / 2)},
        {std::max(side, kOrderButton), kCaptionHeight});
}

// The title's size and the order buttons' side in `room` (the height below the corner rows), and
// whether the order buttons stand in a column, with `below` (the entries' height and gap) under
// them.
struct OrderFit {
  Vec2 title;
  float side;
  bool stacked;
};

OrderFit fitOrders(const ScreenShape& shape, float room, float below) {
  const float wide = shape.size.x - 2 * kMargin;
  const float item = kOrderButton + kCaptionGap + kCaptionHeight;
  OrderFit fit{{std::min(kTitleWidth, wide), std::min(kTitleWidth, wide) / kTitleAspect}, kOrderButton, false};
  fit.stacked = shape.portrait && fit.title.y + kTitleGap + 3 * item + 2 * kColumnGap + below <= room;
  if (fit.stacked) return fit;
  // In a row the buttons share the width with their gaps, up to their full size; a window too
  // low for them takes room from the title first.
  const float rowGap = shape.portrait ? kColumnGap : kRowGap;
  const float besides = kTitleGap + kCaptionGap + kCaptionHeight + below;
  fit.side = std::min(kOrderButton, (wide - 2 * rowGap) / 3);
  if (fit.title.y + besides + fit.side > room) {
    const float titleRoom = room - besides - std::min(fit.side, kMinOrderButton);
    fit.title.y = std::max(kMinTitleHeight, std::min(fit.title.y, titleRoom));
    fit.title.x = fit.title.y * kTitleAspect;
    fit.side = std::min(fit.side, room - besides - fit.title.y);
  }
  return fit;
}

void layOutStart(const StartScreen& screen, const ScreenShape& shape) {
  fitFrame(*screen.frame, shape);
  const float corners = layOutCorners(screen, shape);
  const float room = shape.size.y - corners - kMargin;
  const EntryRows rows = entryRows(shape);
  const float entryBlock = kEntryGap + rows.height();
  const OrderFit fit = fitOrders(shape, room, entryBlock);
  const float item = fit.side + kCaptionGap + kCaptionHeight;
  const float orders = fit.stacked ? 3 * item + 2 * kColumnGap : item;
  const float top = corners + std::max(0.0f, (room - fit.title.y - kTitleGap - orders - entryBlock) / 2);
  for (SceneObject* part : screen.titleParts) place(*part, {0, -(top + fit.title.y / 2)}, fit.title);
  const float first = top + fit.title.y + kTitleGap;
  const float rowGap = shape.portrait ? kColumnGap : kRowGap;
  for (size_t i = 0; i < screen.orders.size(); ++i) {
    const float k = static_cast<float>(i);
    if (fit.stacked) {
      placeOrder(screen, i, 0, first + k * (item + kColumnGap), fit.side);
    } else {
      placeOrder(screen, i, (k - 1) * (fit.side + rowGap), first, fit.side);
    }
  }
  placeEntries(screen, rows, first + orders + kEntryGap);
}

// The ring of the keys' focus, behind the button it rings: the order buttons first, then the
// entries, then the corner row.
void keysFocus(SceneObject& frame, const StartScreen& screen) {
  MenuFocus& focus = menuFocus(frame);
  for (SceneObject* order : screen.orders) focus.Targets.push_back({order, true});
  for (SceneObject* button : screen.entries) focus.Targets.push_back({button, false});
  for (SceneObject* button : screen.switches) focus.Targets.push_back({button, true});
  focus.Targets.push_back({screen.exit, true});
}

void buildStartScene() {
  menuBackground();
  SceneObject& root = canvas("StartCanvas");
  root.add<ScreenReader>();
  auto& ui = root.add<StartUIController>();
  StartScreen screen;
  screen.frame = &shapedFrame(root);
  SceneObject& frame = *screen.frame;
  ui.TitleImage = &titlePicture(frame, "TitleImage", "title_latin");
  ui.TitleImage2 = &titlePicture(frame, "TitleImage2", "title_chinese");
  screen.titleParts = {ui.TitleImage, ui.TitleImage2, &fpsToggle(frame, *fpsCounter(frame).get<FPS>())};
  orderButtons(frame, ui, screen);
  entries(frame, ui, screen);
  switches(frame, ui, root.add<MoreApps>(), screen);
  keysFocus(frame, screen);
  root.add<WindowShapeFollower>().follow([screen] { layOutStart(screen, currentScreenShape()); });
}

}  // namespace

void registerStartScene() { platform::registerScene("start", buildStartScene); }

}  // namespace scenes
