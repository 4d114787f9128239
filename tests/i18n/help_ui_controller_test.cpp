/*
 * Tests the paging of HelpUIController on a small hand-made panel, so that the number of pages and
 * gaps in their numbering can be chosen freely. Each test calls build first, then opens the dialog
 * and pages through it, comparing the active Tip_ objects and the counter text after the moves.
 * The table of PagingCase values covers wrapping, gaps, the page limit and reopening. The single
 * tests after it cover closing, a page hidden from outside and pages added later.
 */
#include "screens/help_ui_controller.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/harness.h"
#include "platform/ui.h"

namespace {

// A panel with a dialog holding "PageNumber" and the pages Tip_<k> for the given k.
class HelpPagingTest : public testing::Test {
 protected:
  platform::Harness harness_;
  // These four stay null until build has run, so a test must call it before anything else.
  platform::SceneObject* panel_ = nullptr;
  platform::SceneObject* dialog_ = nullptr;
  HelpUIController* help_ = nullptr;
  platform::Animator* animator_ = nullptr;

  void build(const std::vector<int>& pages) {
    panel_ = &platform::createUiObject("HelpPanel", nullptr);
    dialog_ = &platform::createUiObject("Dialog", panel_);
    animator_ = &dialog_->add<platform::Animator>();
    // The marker text shows whether the controller has written the counter at all; the case
    // without pages relies on it staying.
    platform::createUiObject("PageNumber", dialog_).add<platform::UiText>().text = "unset";
    for (int k : pages) addPage(k);
    help_ = &panel_->add<HelpUIController>();
    help_->HelpDialog = dialog_;
    // The panel starts out closed, so a test that finds it active knows that OpenHelpDialog did
    // it.
    panel_->setActive(false);
  }
  void addPage(int k) { platform::createUiObject("Tip_" + std::to_string(k), dialog_); }
  platform::SceneObject& page(int k) { return *dialog_->findChild("Tip_" + std::to_string(k)); }

  // Names of the active pages.
  std::vector<std::string> shown() const {
    std::vector<std::string> names;
    // Names come in child order, which is the order of creation, so the expected lists below must
    // follow the order of the page numbers given to build.
    for (size_t i = 0; i < dialog_->childCount(); ++i) {
      const platform::SceneObject* c = dialog_->child(i);
      if (c->name().starts_with("Tip_") && c->activeSelf()) names.push_back(c->name());
    }
    return names;
  }
  std::string counter() const { return dialog_->findChild("PageNumber")->get<platform::UiText>()->text; }
};

// One move, with the pages and the counter text expected right after it.
struct Step {
  char action;  // 'o' open, 'n' next, 'p' previous
  std::vector<std::string> shown;
  std::string counter;
};

void run(HelpUIController& help, char action) {
  if (action == 'o') help.OpenHelpDialog();
  if (action == 'n') help.nextTip();
  if (action == 'p') help.prevTip();
}

struct PagingCase {
  std::string name;
  std::vector<int> pages;
  std::vector<Step> steps;
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.name; }

// HelpPagingTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class HelpPagingWalk : public HelpPagingTest, public testing::WithParamInterface<PagingCase> {};

TEST_P(HelpPagingWalk, ShowsOnePageAndItsCounter) {
  build(GetParam().pages);
  // All steps act on one controller, so each starts from the page the previous one left. The trace
  // names the step, as a single wrong move can make the following ones fail too.
  for (size_t i = 0; i < GetParam().steps.size(); ++i) {
    const Step& step = GetParam().steps[i];
    SCOPED_TRACE("step " + std::to_string(i) + " '" + step.action + "'");
    run(*help_, step.action);
    EXPECT_EQ(shown(), step.shown);
    EXPECT_EQ(counter(), step.counter);
  }
}

using S = std::vector<std::string>;

// In the gap case pages 1, 2 and 4 count as two, so Next on page 2 returns to 1 while Tip_4 stays
// active throughout. With twelve pages the count stops at nine: Previous on page 1 lands on 9, and
// Tip_10 to Tip_12 are never switched off. The reopening case opens again from page 3 without
// closing first.
INSTANTIATE_TEST_SUITE_P(
    Help, HelpPagingWalk,
    testing::Values(
        PagingCase{"ThreePagesWrapBothWays",
                   {1, 2, 3},
                   {{'o', S{"Tip_1"}, "1 / 3"},
                    {'n', S{"Tip_2"}, "2 / 3"},
                    {'n', S{"Tip_3"}, "3 / 3"},
                    {'n', S{"Tip_1"}, "1 / 3"},
                    {'p', S{"Tip_3"}, "3 / 3"},
                    {'p', S{"Tip_2"}, "2 / 3"}}},
        PagingCase{"SinglePageStays", {1}, {{'o', S{"Tip_1"}, "1 / 1"}, {'n', S{"Tip_1"}, "1 / 1"},
                                            {'p', S{"Tip_1"}, "1 / 1"}}},
        // Tip_4 follows a gap, so it is not a page and keeps the state the scene gave it.
        PagingCase{"GapEndsTheList",
                   {1, 2, 4},
                   {{'o', S{"Tip_1", "Tip_4"}, "1 / 2"},
                    {'n', S{"Tip_2", "Tip_4"}, "2 / 2"},
                    {'n', S{"Tip_1", "Tip_4"}, "1 / 2"}}},
        PagingCase{"AtMostNinePages",
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                   {{'o', S{"Tip_1", "Tip_10", "Tip_11", "Tip_12"}, "1 / 9"},
                    {'p', S{"Tip_9", "Tip_10", "Tip_11", "Tip_12"}, "9 / 9"},
                    {'n', S{"Tip_1", "Tip_10", "Tip_11", "Tip_12"}, "1 / 9"}}},
        // With no pages nothing is shown and the counter keeps its text.
        PagingCase{"NoPages", {}, {{'o', S{}, "unset"}, {'n', S{}, "unset"}}},
        PagingCase{"ReopeningStartsAtPageOne",
                   {1, 2, 3},
                   {{'o', S{"Tip_1"}, "1 / 3"},
                    {'n', S{"Tip_2"}, "2 / 3"},
                    {'n', S{"Tip_3"}, "3 / 3"},
                    {'o', S{"Tip_1"}, "1 / 3"}}}),
    [](const auto& info) { return info.param.name; });

// The panel's active state and the animator's enabled state have to change together, on opening as
// well as on closing.
TEST_F(HelpPagingTest, OpenAndCloseSwitchThePanelAndItsAnimation) {
  build({1, 2});

  help_->OpenHelpDialog();
  EXPECT_TRUE(panel_->activeSelf());
  EXPECT_TRUE(animator_->enabled());

  help_->nextTip();
  EXPECT_TRUE(panel_->activeSelf()) << "paging never closes the dialog";

  help_->CloseHelpDialog();
  EXPECT_FALSE(panel_->activeSelf());
  EXPECT_FALSE(animator_->enabled());
}

TEST_F(HelpPagingTest, PagingWithoutAnActivePageChangesNothing) {
  build({1, 2, 3});
  help_->OpenHelpDialog();
  help_->nextTip();
  // Hides the current page without telling the controller. Paging by a stored number alone would
  // now show Tip_3, but the test expects both moves to do nothing and the counter to keep its last
  // text.
  page(2).setActive(false);

  help_->nextTip();
  help_->prevTip();

  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(counter(), "2 / 3");
}

TEST_F(HelpPagingTest, PagesAddedBetweenOpeningsArePickedUp) {
  build({1, 2});
  help_->OpenHelpDialog();
  help_->CloseHelpDialog();

  addPage(3);
  help_->OpenHelpDialog();
  // Previous on page 1 wraps to the last page, which reveals the count in use: a count kept from
  // the first opening would give Tip_2 and not Tip_3.
  help_->prevTip();

  EXPECT_EQ(shown(), S{"Tip_3"});
  EXPECT_EQ(counter(), "3 / 3");
}

}  // namespace
