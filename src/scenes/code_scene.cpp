#include "scenes/code_scene.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "kit/look.h"
#include "kit/reader_lines.h"
#include "kit/scene_kit.h"
#include "platform/ui.h"
#include "rules/board_code.h"
#include "scenes/screen_kit.h"
#include "scenes/screen_shape.h"
#include "scenes/screen_top.h"
#include "screens/code_ui_controller.h"
#include "screens/window_shape_follower.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
namespace {

using platform::SceneObject;
using platform::Vec2;
using namespace layout;

constexpr float kMessageFont = 24;
constexpr float kLeastMessagePoints = 15;  // the sentence under the code on a phone
constexpr float kLandscapeCard = 1000;
constexpr float kPortraitCard = 720;
constexpr float kPadding = 24;
constexpr float kKeyGap = 12;
constexpr float kFieldHeight = 88;
constexpr float kMessageHeight = 64;  // two lines of a long sentence
constexpr float kLargestKey = 96;
constexpr float kLeastKey = 56;
constexpr float kActionShare = 1.6f;  // the landscape's column of Paste, erase and Open, in keys
constexpr int kLandscapeColumns = 8;
constexpr std::array<int, 4> kPortraitColumns{8, 6, 5, 4};
constexpr float kCodeFont = 40;
// The longest code grouped in fours, in ems of the number font's capitals and spaces.
constexpr float kLongestLine = (kLongestBoardCode + kLongestBoardCode / 4) * 0.72f;

// What the layout moves when the window changes shape.
struct CodeScreen {
  SceneObject* frame = nullptr;
  ScreenTop top;
  SceneObject* card = nullptr;
  SceneObject* well = nullptr;  // behind the code
  SceneObject* field = nullptr;
  SceneObject* message = nullptr;
  std::vector<SceneObject*> characters;  // the alphabet's keys
  SceneObject* paste = nullptr;
  SceneObject* erase = nullptr;
  SceneObject* open = nullptr;
  CodeUIController* ui = nullptr;
};

// The key pad's arrangement in the card: a grid of the characters, then Paste, erase and Open
// (a row under the grid in portrait, a column beside it in landscape).
struct PadShape {
  int columns = kLandscapeColumns;
  Vec2 key{kLargestKey, kLargestKey};
  bool actionColumn = true;
  float height() const {
    const int rows = (static_cast<int>(kBoardCodeAlphabet.size()) + columns - 1) / columns + (actionColumn ? 0 : 1);
    return rows * key.y + (rows - 1) * kKeyGap;
  }
};

int gridRows(int columns) { return (static_cast<int>(kBoardCodeAlphabet.size()) + columns - 1) / columns; }

// The pad in `inner` x `room` of the card, its keys as large as the room allows up to
// kLargestKey: in landscape eight columns and Paste, erase and Open beside them; in portrait the
// columns that give the largest keys, and those three under them.
PadShape padShape(bool portrait, float inner, float room, float largest) {
  const auto shaped = [inner, room, largest](int columns, bool actionColumn) {
    PadShape pad;
    pad.columns = columns;
    pad.actionColumn = actionColumn;
    const float across = columns + (actionColumn ? kActionShare : 0);
    const float gaps = columns - 1 + (actionColumn ? 1 : 0);
    const float width = (inner - gaps * kKeyGap) / across;
    const int rows = gridRows(columns) + (actionColumn ? 0 : 1);
    const float height = (room - (rows - 1) * kKeyGap) / rows;
    pad.key = {std::min(width, largest * kActionShare), std::min({height, width, largest})};
    return pad;
  };
  if (!portrait) return shaped(kLandscapeColumns, true);
  PadShape best = shaped(kPortraitColumns.front(), false);
  for (int columns : kPortraitColumns) {
    const PadShape pad = shaped(columns, false);
    if (std::min(pad.key.x, pad.key.y) > std::min(best.key.x, best.key.y)) best = pad;
  }
  return best;
}

void placeKey(SceneObject& key, float left, float top, Vec2 size) {
  placeTopLeft(key, left, top, size);
  placeTextButton(key, key.get<platform::UiRect>()->position, size);
  if (SceneObject* icon = key.findChild("Icon")) place(*icon, {0, 0}, {size.y * 0.6f, size.y * 0.6f});
}

void layOutPad(const CodeScreen& screen, const PadShape& pad, float left, float top, float inner) {
  const Vec2 key = pad.key;
  const float gridWidth = pad.columns * key.x + (pad.columns - 1) * kKeyGap;
  for (std::size_t i = 0; i < screen.characters.size(); ++i) {
    const int row = static_cast<int>(i) / pad.columns, column = static_cast<int>(i) % pad.columns;
    placeKey(*screen.characters[i], left + column * (key.x + kKeyGap), top + row * (key.y + kKeyGap), key);
  }
  const int rows = gridRows(pad.columns);
  if (pad.actionColumn) {
    const float x = left + gridWidth + kKeyGap, width = inner - gridWidth - kKeyGap;
    const float tall = pad.height() - 2 * (key.y + kKeyGap);  // Open takes the rows that are left
    placeKey(*screen.paste, x, top, {width, key.y});
    placeKey(*screen.erase, x, top + key.y + kKeyGap, {width, key.y});
    placeKey(*screen.open, x, top + 2 * (key.y + kKeyGap), {width, tall});
    screen.open->findChild("Text")->get<platform::UiText>()->fontSize = key.y * 0.42f;  // as its neighbours'
    return;
  }
  // Paste a quarter, erase a quarter, Open half of the row under the grid, within thumb reach.
  const float y = top + rows * (key.y + kKeyGap);
  const float share = (inner - 2 * kKeyGap) / 4;
  placeKey(*screen.paste, left, y, {share, key.y});
  placeKey(*screen.erase, left + share + kKeyGap, y, {share, key.y});
  placeKey(*screen.open, left + 2 * (share + kKeyGap), y, {2 * share, key.y});
}

void layOutCode(const CodeScreen& screen, const ScreenShape& shape) {
  fitFrame(*screen.frame, shape);
  const float top = placeScreenTop(screen.top, shape);
  const float side = shape.touch(kCornerButton);
  const float least = shape.touch(kLeastKey);
  const float room = shape.size.y - top - kMargin - 2 * kPadding;
  const float largest = std::max(kLargestKey, least);
  // The first arrangement whose keys are large enough to touch: the card of its own width with
  // the code over the pad, then with the code in the title's place beside the back button, then
  // both again in a card as wide as the window.
  const float fullWidth = shape.size.x - 2 * kMargin;
  float cardWidth = 0;
  bool codeOnTop = false;
  PadShape pad;
  for (const float width : {std::min(shape.portrait ? kPortraitCard : kLandscapeCard, fullWidth), fullWidth}) {
    for (const bool onTop : {false, true}) {
      cardWidth = width;
      codeOnTop = onTop;
      const float fieldRoom = onTop ? 0 : kFieldHeight + kKeyGap;
      pad = padShape(shape.portrait, width - 2 * kPadding, room - fieldRoom - kMessageHeight - kKeyGap, largest);
      if (std::min(pad.key.x, pad.key.y) >= least) break;
    }
    if (std::min(pad.key.x, pad.key.y) >= least) break;
  }
  const float inner = cardWidth - 2 * kPadding;
  screen.top.title->object().setActive(!codeOnTop);
  const float fieldHeight = codeOnTop ? 0 : kFieldHeight + kKeyGap;
  const float cardHeight = 2 * kPadding + fieldHeight + kMessageHeight + kKeyGap + pad.height();
  // In portrait the card stands on the window's foot, its keys within thumb reach.
  const float cardTop = shape.portrait ? shape.size.y - kMargin - cardHeight : top;
  place(*screen.card, {0, -(cardTop + cardHeight / 2)}, {cardWidth, cardHeight});
  if (codeOnTop) {
    // The well in the top row, in the frame's own units, by the card's left edge.
    const float cardLeft = (shape.size.x - cardWidth) / 2;
    const float wellLeft = besideBackButton(shape) - cardLeft;
    placeTopLeft(*screen.well, wellLeft, kMargin - cardTop, {shape.size.x - kMargin - cardLeft - wellLeft, side});
  } else {
    placeTopLeft(*screen.well, kPadding, kPadding, {inner, kFieldHeight});
  }
  // On the paper the well is a card of its own; in the card, a hollow of the paper's colour.
  const Palette& colours = paletteOf(shownTheme());
  screen.well->get<platform::UiImage>()->color = codeOnTop ? colours.card : colours.paper;
  // The longest code on one line, or on two where they take a larger font.
  const Vec2 well = screen.well->get<platform::UiRect>()->size - Vec2{16, 16};
  const float oneLine = std::min({kCodeFont, well.y * 0.45f, well.x / kLongestLine});
  const float twoLines = std::min({kCodeFont, well.y / 2.6f, well.x / (kLongestLine / 2 + 1)});
  screen.field->get<platform::UiText>()->fontSize = std::max(oneLine, twoLines);
  screen.message->get<platform::UiText>()->fontSize = std::max(kMessageFont, kLeastMessagePoints / shape.pointsPerUnit);
  const float messageTop = kPadding + fieldHeight;
  placeTopLeft(*screen.message, kPadding, messageTop, {inner, kMessageHeight});
  layOutPad(screen, pad, kPadding, messageTop + kMessageHeight + kKeyGap, inner);
  screen.ui->placeFocusRing();
}

SceneObject& key(SceneObject& card, const std::string& name, const std::string& caption, bool primary,
                 std::function<void()> onClick) {
  return textButton(card, name, caption, anchor::kTopLeft, {0, 0}, {kLargestKey, kLargestKey}, primary,
                    std::move(onClick))
      .object();
}

void keys(SceneObject& card, CodeUIController& ui, CodeScreen& screen) {
  for (char c : kBoardCodeAlphabet) {
    SceneObject& k = key(card, std::string("Key") + c, std::string(1, c), false, [&ui, c] { ui.Type(c); });
    k.findChild("Text")->get<platform::UiText>()->font = numberFont();
    screen.characters.push_back(&k);
  }
  screen.paste = &key(card, "PasteKey", "", false, [&ui] { ui.Paste(); });
  screen.erase = &key(card, "DeleteKey", "", false, [&ui] { ui.EraseLast(); });
  image(*screen.erase, "Icon", sprite("erase", "icons"), anchor::kCenter, {0, 0}, {48, 48}).raycastTarget = false;
  screen.open = &key(card, "OpenKey", "", true, [&ui] { ui.Open(); });
  ui.Keys = screen.characters;
  for (SceneObject* k : {screen.paste, screen.erase, screen.open}) ui.Keys.push_back(k);
}

// The code's well and its text, and the line under it.
void field(SceneObject& card, CodeUIController& ui, CodeScreen& screen) {
  platform::UiImage& well = image(card, "CodeWell", nullptr, anchor::kTopLeft, {0, 0}, {0, 0});
  well.fill = true;
  well.cornerRadius = 16;
  well.raycastTarget = false;
  screen.well = &well.object();
  platform::UiText& code = label(well.object(), "Code", "", kCodeFont, anchor::kCenter, {0, 0}, {0, 0});
  code.bold = true;
  code.object().get<platform::UiRect>()->stretch(8);
  code.object().add<ReaderNote>();
  ui.Field = &code;
  screen.field = &code.object();
  platform::UiText& message = label(card, "Message", "", kMessageFont, anchor::kTopLeft, {0, 0}, {0, 0});
  message.object().add<ReaderNote>();
  ui.Message = &message;
  screen.message = &message.object();
}

void buildCodeScene() {
  menuBackground();
  SceneObject& root = canvas("CodeCanvas");
  root.add<ScreenReader>();
  auto& ui = root.add<CodeUIController>();
  CodeScreen screen;
  screen.ui = &ui;
  screen.frame = &shapedFrame(root);
  SceneObject& frame = *screen.frame;
  screen.top = screenTop(frame, [&ui] { ui.Back(); });
  ui.Title = screen.top.title;
  screen.card = &card(frame, "CodeCard", anchor::kTop, {0, 0}, {0, 0});
  ui.FocusRing = &focusRing(*screen.card, "FocusRing");
  field(*screen.card, ui, screen);
  keys(*screen.card, ui, screen);
  ui.PasteCaption = screen.paste->findChild("Text")->get<platform::UiText>();
  ui.OpenCaption = screen.open->findChild("Text")->get<platform::UiText>();
  ui.showTexts();
  root.add<WindowShapeFollower>().follow([screen] { layOutCode(screen, currentScreenShape()); });
}

}  // namespace

void registerCodeScene() { platform::registerScene("code", buildCodeScene); }

}  // namespace scenes
