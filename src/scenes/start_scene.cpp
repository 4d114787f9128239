#include "scenes/start_scene.h"

#include "game/game.h"
#include "platform/ui.h"
#include "kit/scene_kit.h"
#include "scenes/screen_kit.h"
#include "screens/button_long_press.h"
#include "screens/button_scale_controller.h"
#include "screens/fps.h"
#include "screens/more_apps.h"
#include "screens/sprite_getter.h"
#include "screens/start_ui_controller.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
namespace {

using platform::SceneObject;
using platform::Vec2;
using namespace layout;

constexpr float kOrderButton = 200;
constexpr float kOrderSpacing = 280;
constexpr Vec2 kTitleSize{640, 160};
constexpr float kTitleY = -170;
// Holding the title this long shows or hides the frame-rate counter.
constexpr float kFpsHoldSeconds = 1.5f;

SceneObject& titlePicture(SceneObject& canvas, const char* name, const char* sprite) {
  platform::UiImage& img = image(canvas, name, nullptr, anchor::kTop, {0, kTitleY}, kTitleSize);
  img.preserveAspect = true;
  auto& getter = img.object().add<SpriteGetter>();
  getter.sprite_name = sprite;
  getter.atlas_name = "title";
  return img.object();
}

SceneObject& fpsCounter(SceneObject& canvas) {
  SceneObject& fps = panel(canvas, "FPS", anchor::kBottomLeft, {kMargin + 90, kMargin + 18}, {180, 36});
  fps.add<platform::UiImage>().raycastTarget = false;
  label(fps, "Text", "", 22, anchor::kCenter, {0, 0}, {180, 36}, palette::kTextSecondary,
        platform::UiText::Align::MiddleLeft);
  fps.add<FPS>();
  return fps;
}

void fpsToggle(SceneObject& canvas, FPS& fps) {
  SceneObject& hold = panel(canvas, "TitleHold", anchor::kTop, {0, kTitleY}, kTitleSize);
  hold.add<platform::UiButton>();
  auto& press = hold.add<ButtonLongPress>();
  press.holdTime = kFpsHoldSeconds;
  press.onLongPress.add([&fps] { fps.Show(); });
}

// The order buttons pop in one after another.
void orderButtons(SceneObject& canvas, StartUIController& ui) {
  const std::pair<int, void (StartUIController::*)()> orders[] = {
      {3, &StartUIController::OnOrder3Clicked},
      {4, &StartUIController::OnOrder4Clicked},
      {5, &StartUIController::OnOrder5Clicked}};
  ButtonScaleController* previous = nullptr;
  for (auto [order, handler] : orders) {
    const std::string n = std::to_string(order);
    const float x = (order - 4) * kOrderSpacing;
    platform::UiButton& button = iconButton(canvas, "Order" + n, sprite("order_" + n, "start"), anchor::kCenter,
                                            {x, -40}, kOrderButton, [&ui, h = handler] { (ui.*h)(); });
    label(canvas, "Order" + n + "Caption", n + " × " + n, 34, anchor::kCenter, {x, -40 - kOrderButton / 2 - 36},
          {kOrderButton, 48})
        .bold = true;
    auto& pop = button.object().add<platform::Animator>();
    pop.clip = platform::Animator::Clip::Pop;
    pop.setEnabled(previous == nullptr);
    if (previous) previous->next = &button.object();
    previous = &button.object().add<ButtonScaleController>();
  }
}

// Sound, music and share in a row from the top-right corner; exit in the top-left one.
void switches(SceneObject& canvas, StartUIController& ui, MoreApps& links) {
  const float y = -(kMargin + kCornerButton / 2);
  const float x = -(kMargin + kCornerButton / 2);
  const float step = kCornerButton + 16;
  ui.SoundButton = &iconOf(iconButton(canvas, "SoundButton", nullptr, anchor::kTopRight, {x, y}, kCornerButton,
                                      [&ui] { ui.OnSoundButtonClicked(); }));
  ui.MusicButton = &iconOf(iconButton(canvas, "MusicButton", nullptr, anchor::kTopRight, {x - step, y},
                                      kCornerButton, [&ui] { ui.OnMusicButtonClicked(); }));
  iconButton(canvas, "ShareButton", sprite("share", "icons"), anchor::kTopRight, {x - 2 * step, y}, kCornerButton,
             [&links] { links.share(); });
  iconButton(canvas, "ExitButton", sprite("exit", "icons"), anchor::kTopLeft, {-x, y}, kCornerButton,
             [&ui] { ui.Exit(); });
}

void buildStartScene() {
  menuBackground();
  SceneObject& root = canvas("StartCanvas");
  auto& ui = root.add<StartUIController>();
  ui.TitleImage = &titlePicture(root, "TitleImage", "title_latin");
  ui.TitleImage2 = &titlePicture(root, "TitleImage2", "title_chinese");
  fpsToggle(root, *fpsCounter(root).get<FPS>());
  orderButtons(root, ui);
  switches(root, ui, root.add<MoreApps>());
}

}  // namespace

void registerStartScene() { platform::registerScene("start", buildStartScene); }

}  // namespace scenes
