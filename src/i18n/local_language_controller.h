// Localises a scene label: sets the UI text on its object (or its first child with one) to the
// text of `strEnumID` (or of `mKey`, for a text outside the ids), once, when the label comes alive.
#pragma once

#include <string>
#include <utility>

#include "i18n/language_manager.h"
#include "platform/scene.h"

class LocalLanguageController : public platform::Behaviour {
 public:
  using GameLanguageString = LanguageManager::GameLanguageString;

  // The id is taken here because objects made outside a scene builder awake inside add().
  explicit LocalLanguageController(GameLanguageString id = GameLanguageString::app_name) : strEnumID(id) {}
  explicit LocalLanguageController(std::string key) : mKey(std::move(key)) {}

  GameLanguageString strEnumID = GameLanguageString::app_name;  // the text shown
  std::string mKey;  // when not empty, the key of the text shown instead

  void awake() override;
};
