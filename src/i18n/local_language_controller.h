// Localises a scene label: sets the UI text on its object (or its first child with one) to the
// text of `strEnumID`, once, when the label comes alive.
#pragma once

#include "i18n/language_manager.h"
#include "platform/scene.h"

class LocalLanguageController : public platform::Behaviour {
 public:
  using GameLanguageString = LanguageManager::GameLanguageString;

  // The id is taken here because objects made outside a scene builder awake inside add().
  explicit LocalLanguageController(GameLanguageString id = GameLanguageString::app_name) : strEnumID(id) {}

  GameLanguageString strEnumID;  // the text shown

  void awake() override;
};
