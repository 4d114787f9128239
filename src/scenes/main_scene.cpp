#include "scenes/main_scene.h"

#include "board/board_key_controller.h"
#include "board/board_reader.h"
#include "board/board_tap_controller.h"
#include "board/game_logic.h"
#include "scenes/play_cards.h"
#include "game/game.h"
#include "i18n/local_language_controller.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "rules/board_code.h"
#include "scenes/help_panel.h"
#include "kit/reader_lines.h"
#include "kit/scene_kit.h"
#include "scenes/screen_kit.h"
#include "screens/card_fit.h"
#include "screens/help_ui_controller.h"
#include "screens/more_apps.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
namespace {

using platform::SceneObject;
using platform::Vec2;
using namespace layout;
using Text = LanguageManager::GameLanguageString;

constexpr float kTopButton = 64;
constexpr float kHeaderBadge = 72;
constexpr Vec2 kHelpButton{176, 64};
constexpr float kCommandButton = 64;
// The board base lies behind the cells (-5) and the indicators.
constexpr int kBaseDrawOrder = -6;

// The cards in their own design units; CardFitter scales them to the window.
constexpr Vec2 kWinCard{500, 480};
constexpr float kWinButton = 96;
constexpr float kWinButtonSpacing = 120;  // between the centres of the four buttons
constexpr float kWinCaption = 22;  // the font of the more-games caption, the card's smallest text
constexpr float kWinButtonsUp = 24 + 2 * kWinCaption;  // the buttons' bottom edge above the card's
constexpr Vec2 kRateCard{640, 400};
constexpr Vec2 kRateCardTall{440, 580};
constexpr Vec2 kRateCardPhone{400, 600};  // the narrowest phones: taller buttons on a narrower card
constexpr Vec2 kRateButton{220, 72};
constexpr float kRateText = 28;

platform::UiText& localised(platform::UiText& text, Text id) {
  text.object().add<LocalLanguageController>(id);
  return text;
}

// A holder of one group of controls over the whole canvas; GameLogic puts each control in the
// box the play layout gives it, for the window's size and shape.
SceneObject& strip(SceneObject& canvas, const std::string& name) {
  SceneObject& object = platform::createUiObject(name, &canvas);
  object.get<platform::UiRect>()->stretch();
  return object;
}

SceneObject& boardBase() {
  SceneObject& base = platform::createObject("Base");
  base.add<platform::SpriteRenderer>().sortingOrder = kBaseDrawOrder;
  return base;
}

// Back, the level header (its number on the state badge) and the help button with its caption.
void topStrip(SceneObject& canvas, GameLogic& logic) {
  SceneObject& top = strip(canvas, "TopStrip");
  logic.BackButton = &iconButton(top, "BackButton", sprite("back", "icons"), anchor::kCenter, {0, 0}, kTopButton,
             [&logic] { logic.Back(); })
                          .object();

  platform::UiImage& badge =
      image(top, "LevelNumber", nullptr, anchor::kCenter, {0, 0}, {kHeaderBadge, kHeaderBadge});
  badge.preserveAspect = true;
  platform::UiText& number = label(badge.object(), "Number", "", 32, anchor::kCenter, {-2, 0}, {kHeaderBadge, kHeaderBadge});
  number.font = numberFont();
  number.bold = true;
  logic.LevelNumber = &badge.object();

  platform::UiButton& help = textButton(top, "HowToPlayButton", "", anchor::kCenter, {0, 0},
                                        kHelpButton, false, [&logic] {
                                          logic.putBackHeldTiles();
                                          if (logic.dialogs) logic.dialogs->openHelp();
                                        });
  SceneObject& caption = *help.object().findChild("Text");
  caption.get<platform::UiRect>()->place(anchor::kCenter, {20, 2}, {kHelpButton.x - 64, kHelpButton.y});
  image(help.object(), "Icon", sprite("help", "icons"), anchor::kLeft, {30, 2}, {36, 36}).preserveAspect = true;
  logic.HowToPlayButton = &help.object();
}

// Hint (peek at the solution), step, eye, colour, clear, undo and redo, centred under the free
// panel.
void bottomStrip(SceneObject& canvas, GameLogic& logic) {
  SceneObject& bottom = strip(canvas, "BottomStrip");
  struct Command {
    const char* name;
    const char* icon;
    const char* sheet;
    void (GameLogic::*handler)();
    SceneObject* GameLogic::*field;
  };
  const Command commands[] = {
      {"HintButton", "hint", "icons", &GameLogic::hint, &GameLogic::HintButton},
      {"StepButton", "step", "icons", &GameLogic::stepHint, &GameLogic::StepButton},
      {"EyeButton", "eye_closed", "main", &GameLogic::changeEyeMode, &GameLogic::EyeButton},
      {"ColorButton", "colour", "icons", &GameLogic::changeColor, &GameLogic::ColorButton},
      {"ClearButton", "clear", "icons", &GameLogic::moveFreeGridsBackToFreePanel, &GameLogic::ClearButton},
      {"UndoButton", "undo", "icons", &GameLogic::undoMove, &GameLogic::UndoButton},
      {"RedoButton", "redo", "icons", &GameLogic::redoMove, &GameLogic::RedoButton},
  };
  for (const Command& c : commands) {
    auto handler = c.handler;
    platform::UiButton& button = iconButton(bottom, c.name, sprite(c.icon, c.sheet), anchor::kCenter, {0, 0},
                                            kCommandButton, [&logic, handler] { (logic.*handler)(); });
    logic.*(c.field) = &button.object();
  }
}

// The step hint's sentence on a card of its own above the commands; GameLogic puts it in its box.
void hintStrip(SceneObject& canvas, GameLogic& logic) {
  SceneObject& strip = card(canvas, "HintStrip", anchor::kCenter, {0, 0}, {400, 64});
  platform::UiText& text = label(strip, "Text", "", 24, anchor::kCenter, {0, 0}, {400, 64});
  text.object().get<platform::UiRect>()->stretch(6);
  logic.HintStrip = &strip;
  strip.setActive(false);
}

// The board's code under the figures, and the button that shares it (on the desktop, to the
// clipboard), second of the four.
void codeRow(SceneObject& dialog, GameLogic& logic, PlayCards& cards, MoreApps& links, float y) {
  cards.WinCode =
      &label(dialog, "Code", "", kWinCaption, anchor::kTop, {0, -274}, {kWinCard.x - 48, 32}, palette::kTextSecondary)
           .object();
  cards.ShareCodeButton = &iconButton(dialog, "ShareCodeButton", sprite("share", "icons"), anchor::kBottom,
                                      {-kWinButtonSpacing / 2, y}, kWinButton, [&logic, &links] {
                                        if (const PlaySession* session = logic.session()) {
                                          links.shareCode(encodeBoardCode(session->puzzle()).value_or(""));
                                        }
                                      })
                               .object();
}

// The win card's arrangement: `card` wide, its four buttons `spacing` apart; the narrowest phones
// take a narrower card with closer buttons, so that the window's width leaves the caption readable.
card_fit::Arrangement winArrangement(Vec2 card, float spacing) {
  const float y = kWinButtonsUp + kWinButton / 2;
  const Vec2 button{kWinButton, kWinButton};
  const Vec2 row{card.x - 48, 32};
  return {card,
          {{"Title", anchor::kTop, {0, -118}, {card.x - 48, 64}},
           {"Stats", anchor::kTop, {0, -172}, {card.x - 48, 40}},
           {"Best", anchor::kTop, {0, -208}, row},
           {"Help", anchor::kTop, {0, -240}, row},
           {"Code", anchor::kTop, {0, -274}, row},
           {"ReplayButton", anchor::kBottom, {-1.5f * spacing, y}, button},
           {"ShareCodeButton", anchor::kBottom, {-spacing / 2, y}, button},
           {"MoreButton", anchor::kBottom, {spacing / 2, y}, button},
           {"NextButton", anchor::kBottom, {1.5f * spacing, y}, button},
           {"MoreCaption", anchor::kBottom, {spacing / 2, kWinButtonsUp / 2 + 4}, {spacing + kWinButton / 2, 2 * kWinCaption}}},
          kWinButton, kWinCaption, {}};
}

// The dimmed win overlay with its popping card: "well done", the figures, the board's code, and
// replay, share the code, more games and next.
void winOverlay(SceneObject& canvas, GameLogic& logic, PlayCards& cards, MoreApps& links) {
  SceneObject& overlay = platform::createUiObject("WinUI", &canvas);
  overlay.get<platform::UiRect>()->stretch();
  dimLayer(overlay, "Dim");
  SceneObject& dialog = card(overlay, "WinDialog", anchor::kCenter, {0, 0}, kWinCard);
  dialog.add<ReaderCard>();
  auto& pop = dialog.add<platform::Animator>();
  pop.clip = platform::Animator::Clip::Pop;
  pop.setEnabled(false);
  image(dialog, "Star", sprite("star", "icons"), anchor::kTop, {0, -48}, {56, 56}).preserveAspect = true;
  localised(label(dialog, "Title", "", 48, anchor::kTop, {0, -118}, {kWinCard.x - 48, 64}), Text::well_done).bold =
      true;
  cards.WinStats = &label(dialog, "Stats", "", 28, anchor::kTop, {0, -172}, {kWinCard.x - 48, 40}).object();
  cards.WinBest = &label(dialog, "Best", "", 24, anchor::kTop, {0, -208}, {kWinCard.x - 48, 32}, palette::kTextSecondary)
                       .object();
  cards.WinHelp = &label(dialog, "Help", "", 22, anchor::kTop, {0, -240}, {kWinCard.x - 48, 32}, palette::kTextSecondary)
                       .object();
  const float y = kWinButtonsUp + kWinButton / 2;
  codeRow(dialog, logic, cards, links, y);
  cards.ReplayButton = &iconButton(dialog, "ReplayButton", sprite("replay", "icons"), anchor::kBottom,
                                   {-1.5f * kWinButtonSpacing, y}, kWinButton, [&logic] { logic.Replay(); })
                            .object();
  cards.MoreButton = &iconButton(dialog, "MoreButton", sprite("more_games", "icons"), anchor::kBottom,
                                 {kWinButtonSpacing / 2, y},
                                 kWinButton, [&links] { links.GoToMoreApps(); })
                          .object();
  // The arrow out of the tiles says the button leaves the game; the caption says for what.
  localised(label(dialog, "MoreCaption", "", kWinCaption, anchor::kBottom,
                  {kWinButtonSpacing / 2, kWinButtonsUp / 2 + 4},
                  {kWinButtonSpacing + kWinButton / 2, 2 * kWinCaption}, palette::kTextSecondary),
            Text::more_apps);
  cards.NextButton = &iconButton(dialog, "NextButton", sprite("next", "icons"), anchor::kBottom,
                                 {1.5f * kWinButtonSpacing, y}, kWinButton, [&logic] { logic.NextLevel(); })
                          .object();
  auto& fitter = dialog.add<CardFitter>();
  fitter.wide = {winArrangement(kWinCard, kWinButtonSpacing)};
  fitter.tall = {fitter.wide.front(), winArrangement({440, kWinCard.y}, 100)};
  cards.WinUI = &overlay;
  cards.WinDialog = &dialog;
  overlay.setActive(false);
}

// The rate card: its text over rate and cancel side by side, or standing upright a narrower card
// (`tallCard`) with the buttons one over the other, rate on top, `buttonHeight` high.
card_fit::Arrangement rateArrangement(bool tall, Vec2 tallCard = kRateCardTall, float buttonHeight = kRateButton.y) {
  const float y = 40 + buttonHeight / 2;
  if (!tall) {
    const Vec2 caption{kRateButton.x - 24, kRateButton.y};
    return {kRateCard,
            {{"RatePanelContent", anchor::kCenter, {0, 4}, {kRateCard.x - 80, 140}},
             {"RateButton", anchor::kBottom, {kRateButton.x / 2 + 12, y}, kRateButton},
             {"RateButton/Text", anchor::kCenter, {0, 2}, caption},
             {"CancelButton", anchor::kBottom, {-kRateButton.x / 2 - 12, y}, kRateButton},
             {"CancelButton/Text", anchor::kCenter, {0, 2}, caption}},
            kRateButton.y, kRateText, {}};
  }
  const Vec2 button{tallCard.x - 60, buttonHeight};
  const Vec2 caption{button.x - 24, kRateButton.y};
  return {tallCard,
          {{"RatePanelContent", anchor::kTop, {0, -250}, {tallCard.x - 60, 220}},
           {"RateButton", anchor::kBottom, {0, y + buttonHeight + 16}, button},
           {"RateButton/Text", anchor::kCenter, {0, 2}, caption},
           {"CancelButton", anchor::kBottom, {0, y}, button},
           {"CancelButton/Text", anchor::kCenter, {0, 2}, caption}},
          buttonHeight, kRateText, {}};
}

// The rate prompt: its text (with the time played) and rate / cancel; rating records the choice,
// opens this game's store page and closes the prompt.
void ratePanel(SceneObject& canvas, PlayCards& cards, MoreApps& links) {
  SceneObject& panelRoot = platform::createUiObject("RatePanel", &canvas);
  panelRoot.get<platform::UiRect>()->stretch();
  dimLayer(panelRoot, "Dim");
  SceneObject& dialog = card(panelRoot, "RateCard", anchor::kCenter, {0, 0}, kRateCard);
  image(dialog, "Star", sprite("rate", "icons"), anchor::kTop, {0, -72}, {88, 88}).preserveAspect = true;
  platform::UiText& content = label(dialog, "RatePanelContent", "", kRateText, anchor::kCenter, {}, {});
  platform::UiButton& rate = textButton(dialog, "RateButton", "", anchor::kBottom, {}, kRateButton, true, [&cards, &links] {
                                          cards.OnRateButtonClicked();
                                          links.GoToRatePage();
                                          cards.ShowRatePanel(false);
                                        });
  localised(*rate.object().findChild("Text")->get<platform::UiText>(), Text::rate);
  platform::UiButton& cancel = textButton(dialog, "CancelButton", "", anchor::kBottom, {}, kRateButton, false,
                                          [&cards] { cards.ShowRatePanel(false); });
  localised(*cancel.object().findChild("Text")->get<platform::UiText>(), Text::cancel);
  auto& fitter = dialog.add<CardFitter>();
  fitter.wide = {rateArrangement(false)};
  fitter.tall = {rateArrangement(true), rateArrangement(true, kRateCardPhone, 80)};
  cards.RatePanel = &panelRoot;
  cards.RatePanelContent = &content.object();
  cards.RateButton = &rate.object();
  panelRoot.setActive(false);
}

}  // namespace

void buildMainScene() {
  menuBackground();
  SceneObject& logicObject = platform::createObject("GameLogic");
  auto& logic = logicObject.add<GameLogic>();
  auto& links = logicObject.add<MoreApps>();
  auto& cards = logicObject.add<PlayCards>();
  cards.board = &logic;
  logic.dialogs = &cards;
  logicObject.add<BoardKeyController>().attach(logic);
  logicObject.add<BoardTapController>().attach(logic);
  logicObject.add<BoardReader>().attach(logic);
  logic.main_camera = &platform::mainCamera();
  logic.Font_ARLRDBD = numberFont();
  logic.Base = &boardBase();

  SceneObject& root = canvas("MainCanvas");
  topStrip(root, logic);
  bottomStrip(root, logic);
  hintStrip(root, logic);
  winOverlay(root, logic, cards, links);
  ratePanel(root, cards, links);
  cards.HelpPanel = &buildHelpPanel(root, Game::Instance().mOrder, [&cards] {
    cards.OnHelpPanelBackButtonClicked();
    if (auto* help = cards.HelpPanel->get<HelpUIController>()) help->CloseHelpDialog();
  });
}

void registerMainScene() { platform::registerScene("main", buildMainScene); }

}  // namespace scenes
