/*
 * Keeps the chosen order and difficulty in one object for the run and redraws the new board screen
 * from it. ChooseOrder() and ChooseGrade() check their argument, write the choice and call show(),
 * which asks new_boards what the order can be made in, which board is in play and what the best
 * time is. Play() hands the choice to playBoard(), and PlayFresh() gives up the board in play
 * before it does the same. The choice lives outside the controller, so it outlasts the scene.
 */
#include "screens/new_board_ui_controller.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "game/board_file_progress.h"
#include "game/game.h"
#include "game/new_boards.h"
#include "i18n/language_manager.h"
#include "kit/look.h"
#include "kit/reader_lines.h"
#include "kit/scene_kit.h"
#include "platform/core/run_objects.h"
#include "platform/core/text.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "screens/board_opening.h"

namespace {

// The kind the player chose last in this run; the first visit starts at the order last played.
struct Choice {
  int order = 0;
  int grade = 1;
};

Choice& choice() {
  // Later calls find the object made by the first, so mOrder is read once a run; a board of
  // another order played afterwards does not move the choice.
  if (Choice* kept = platform::findRunObject<Choice>()) return *kept;
  Choice& made = platform::keepForRun(std::make_unique<Choice>());
  const int played = Game::Instance().mOrder;
  // An order outside 3 to 5 falls back to 3: 0 or 6 gives 3, while 4 stays 4.
  made.order = played >= 3 && played <= 5 ? played : 3;
  return made;
}

constexpr float kDimmed = 0.45f;  // the face of a difficulty the order cannot be made in

std::string text(const std::string& key) { return LanguageManager::Instance().getStringByKey(key); }

// The numbers the board in play has left to place, as the player left it.
int numbersLeft(const Puzzle& puzzle) {
  const KeptProgress kept = BoardFileProgress(Game::Instance().mStats, boardsFolder()).load(puzzle);
  // With no kept cells the count is taken from the givens. A 0 is a cell without a number, so
  // cells 3, 0, 0, 5 leave 2.
  const std::vector<int>& cells = kept.cells.empty() ? puzzle.givens : kept.cells;
  return static_cast<int>(std::count(cells.begin(), cells.end(), 0));
}

// A choice button drawn chosen (the accent face), open, or dimmed when it cannot be chosen.
void showChoice(platform::SceneObject* button, bool chosen, bool open = true) {
  if (!button) return;
  button->get<platform::UiButton>()->interactable = open;
  reader_lines::nameChoice(*button, chosen);
  auto& face = *button->get<platform::UiImage>();
  face.sprite = kit::sprite(chosen ? "button_primary" : "button", "common");
  face.color.a = open ? 1 : kDimmed;
  if (auto* caption = button->findChild("Text")) {
    platform::Color ink = chosen ? platform::Color{1, 1, 1, 1} : kit::themed(kit::palette::kText);
    // Comes after the first pick so that a closed choice gets the secondary ink even when it is
    // also the chosen one.
    if (!open) ink = kit::themed(kit::palette::kTextSecondary);
    caption->get<platform::UiText>()->color = ink;
  }
}

void showText(platform::UiText* label, const std::string& value) {
  if (!label) return;
  label->text = value;
  // An empty value hides the label's object and a later text shows it again, so callers pass "" to
  // take a label off the screen.
  label->object().setActive(!value.empty());
}

void showCaption(platform::SceneObject* button, const std::string& value) {
  if (auto* caption = button ? button->findChild("Text") : nullptr) caption->get<platform::UiText>()->text = value;
}

}  // namespace

int NewBoardUIController::order() const { return choice().order; }
int NewBoardUIController::grade() const { return choice().grade; }

void NewBoardUIController::start() { show(); }

void NewBoardUIController::ChooseOrder(int order) {
  if (std::find(kOrders.begin(), kOrders.end(), order) == kOrders.end()) return;
  // The old difficulty goes through madeAtMost() so that the pair stored is one the new order can
  // be made in.
  choice() = {order, new_boards::madeAtMost(order, choice().grade)};
  show();
}

void NewBoardUIController::ChooseGrade(int grade) {
  // The range is tested first, so madeIn() is asked only about 1 to 5. A refused difficulty leaves
  // both the choice and the screen as they were.
  if (grade < 1 || grade > kGrades || !new_boards::madeIn(choice().order, grade)) return;
  choice().grade = grade;
  show();
}

void NewBoardUIController::Play() {
  BoardRequest request;
  request.kind = BoardRequest::Kind::New;
  request.order = choice().order;
  request.grade = choice().grade;
  playBoard(request);
}

void NewBoardUIController::PlayFresh() {
  // Has to come before Play(), whose request is the same for resuming and for starting afresh.
  new_boards::giveUp(choice().order, choice().grade);
  Play();
}

void NewBoardUIController::Back() { platform::loadScene("start"); }

void NewBoardUIController::show() {
  const auto [order, grade] = choice();
  for (std::size_t i = 0; i < kOrders.size(); ++i) showChoice(OrderButtons[i], kOrders[i] == order);
  bool everyGrade = true;
  for (int g = 1; g <= kGrades; ++g) {
    platform::SceneObject* button = GradeButtons[static_cast<std::size_t>(g - 1)];
    // Skipped before it can count against everyGrade, so the note speaks only for difficulties
    // that have a button. Difficulty g sits at index g - 1: 1 at 0, 5 at 4.
    if (!button) continue;
    const bool reachable = new_boards::madeIn(order, g);
    everyGrade = everyGrade && reachable;
    showChoice(button, g == grade, reachable);
  }
  const std::string n = std::to_string(order);
  showText(Note, everyGrade ? "" : platform::text::format(text("new_board_not_every"), {n}));
  // This one answer sets the status, the play caption and the fresh button, so the three agree.
  const std::optional<Puzzle> inPlay = new_boards::inPlay(order, grade);
  showText(Status, inPlay ? platform::text::format(text("new_board_in_play"), {std::to_string(numbersLeft(*inPlay))})
                          : text("new_board_none"));
  const std::optional<new_boards::KindBest> best = new_boards::best(order, grade);
  showText(Best, best ? platform::text::format(text(best->helped ? "best_time_helped" : "best_time"),
                                               {platform::text::clockText(best->seconds)})
                      : "");
  showCaption(PlayButton, text(inPlay ? "new_board_resume" : "play"));
  if (FreshButton) FreshButton->setActive(inPlay.has_value());
  // Runs after the labels and buttons are shown or hidden, so the layout works from their final
  // state.
  if (Arrange) Arrange();
  platform::requestFrame();
}

void NewBoardUIController::update() {
  if (platform::keyReleased(platform::Key::Back) || platform::padPressed(platform::PadButton::B)) Back();
}
