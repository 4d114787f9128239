// The play scene's screens in the order a new player meets them, from a first level opened with
// its help: each help page, the board, the step hint's two stages, the win card, the rate prompt,
// the house advert, then the level editor. Each is handed to `shoot` by its name here
// ("help_1" ... "help_6", "play", "play_step", "play_step_number", "win", "rate", "house_advert",
// "editor") once it shows.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/house_ad_card.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "scenes/editor_scene.h"
#include "scenes/play_cards.h"
#include "screens/help_ui_controller.h"

namespace screen_tour {

// The help dialog's pages: five tips and the keys.
inline constexpr int kHelpPages = 6;

// Presses the named control and lets it act.
inline void clickNamed(platform::Harness& harness, const std::string& name) {
  platform::SceneObject* object = platform::findObject(name);
  ASSERT_NE(object, nullptr) << name;
  harness.click(*object);
  harness.step(2);
}

inline void fromTheFirstHelp(platform::Harness& harness, const std::function<void(const std::string&)>& shoot) {
  auto helps = platform::findAll<HelpUIController>();
  ASSERT_EQ(helps.size(), 1u);
  for (int page = 1; page <= kHelpPages; ++page) {
    shoot("help_" + std::to_string(page));
    helps[0]->nextTip();
  }
  helps[0]->CloseHelpDialog();
  shoot("play");
  clickNamed(harness, "StepButton");
  shoot("play_step");
  clickNamed(harness, "StepButton");
  shoot("play_step_number");
  PlayCards& cards = *platform::findAll<PlayCards>().at(0);
  cards.showWinUI(true);
  shoot("win");
  cards.showWinUI(false);
  cards.ShowRatePanel(true);
  shoot("rate");
  cards.ShowRatePanel(false);
  HouseAdCard& advert = HouseAdCard::show([] {});
  shoot("house_advert");
  advert.close();
  scenes::openEditor(4);
  harness.loadScene("editor");
  ASSERT_EQ(platform::currentSceneName(), "editor");
  shoot("editor");
}

}  // namespace screen_tour
