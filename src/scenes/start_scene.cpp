#include "scenes/start_scene.h"

#include <algorithm>
#include <array>

#include "game/game.h"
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
// Holding the title this long shows or hides the frame-rate counter.
constexpr float kFpsHoldSeconds = 1.5f;

// What the layout moves when the window changes shape.
struct StartScreen {
  SceneObject* frame = nullptr;
  std::array<SceneObject*, 3> titleParts{};  // both pictures and the hold area over them
  std::array<SceneObject*, 3> orders{};
  std::array<SceneObject*, 3> captions{};
  // From the top-right corner: sound, music, the dead-end warning, share, fullscreen where the
  // window can go fullscreen (else it stays hidden), and settings.
  std::array<SceneObject*, 6> switches{};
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
  screen.switches[2] = corner("DeadEndButton", nullptr, anchor::kTopRight, [&ui] { ui.OnDeadEndButtonClicked(); });
  screen.switches[3] = corner("ShareButton", sprite("share", "icons"), anchor::kTopRight, [&links] { links.share(); });
  screen.switches[4] = corner("FullscreenButton", sprite("fullscreen", "icons"), anchor::kTopRight,
                              [&ui] { ui.OnFullscreenButtonClicked(); });
  screen.switches[4]->setActive(platform::fullscreenAvailable());
  screen.switches[5] =
      corner("SettingsButton", sprite("settings", "icons"), anchor::kTopRight, [&ui] { ui.OnSettingsClicked(); });
  screen.exit = corner("ExitButton", sprite("exit", "icons"), anchor::kTopLeft, [&ui] { ui.Exit(); });
  ui.SoundButton = &iconOf(*screen.switches[0]->get<platform::UiButton>());
  ui.MusicButton = &iconOf(*screen.switches[1]->get<platform::UiButton>());
  ui.DeadEndButton = &iconOf(*screen.switches[2]->get<platform::UiButton>());
}

// Exit in the top-left corner; sound, music, the dead-end warning, share, fullscreen and settings
// in a row from the top-right one, in as many rows as the width needs. Returns the height the
// corner rows take from the top.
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

void layOutStart(const StartScreen& screen, const ScreenShape& shape) {
  fitFrame(*screen.frame, shape);
  const float below = layOutCorners(screen, shape);
  const float room = shape.size.y - below - kMargin;
  const Vec2 title{std::min(kTitleWidth, shape.size.x - 2 * kMargin),
                   std::min(kTitleWidth, shape.size.x - 2 * kMargin) / kTitleAspect};
  const float item = kOrderButton + kCaptionGap + kCaptionHeight;
  const float column = title.y + kTitleGap + 3 * item + 2 * kColumnGap;
  const bool stacked = shape.portrait && column <= room;
  // In a row the buttons share the width with their gaps, up to their full size.
  const float rowGap = shape.portrait ? kColumnGap : kRowGap;
  const float side = stacked ? kOrderButton
                             : std::min(kOrderButton, (shape.size.x - 2 * kMargin - 2 * rowGap) / 3);
  const float group = stacked ? column : title.y + kTitleGap + side + kCaptionGap + kCaptionHeight;
  const float top = below + std::max(0.0f, (room - group) / 2);
  for (SceneObject* part : screen.titleParts) place(*part, {0, -(top + title.y / 2)}, title);
  const float first = top + title.y + kTitleGap;
  for (size_t i = 0; i < screen.orders.size(); ++i) {
    const float k = static_cast<float>(i);
    if (stacked) {
      placeOrder(screen, i, 0, first + k * (item + kColumnGap), side);
    } else {
      placeOrder(screen, i, (k - 1) * (side + rowGap), first, side);
    }
  }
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
  switches(frame, ui, root.add<MoreApps>(), screen);
  root.add<WindowShapeFollower>().follow([screen] { layOutStart(screen, currentScreenShape()); });
}

}  // namespace

void registerStartScene() { platform::registerScene("start", buildStartScene); }

}  // namespace scenes
