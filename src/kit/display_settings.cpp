/*
 * Reads the choices from Game and hands each to the platform or to LanguageManager; nothing is
 * kept here, so applyDisplayChoices() has to run again after a change.
 */
#include "kit/display_settings.h"

#include "game/game.h"
#include "i18n/language_manager.h"
#include "platform/engine.h"
#include "platform/font.h"
#include "platform/ui.h"

namespace kit {

bool motionReduced() {
  switch (Game::Instance().mDisplay.motion) {
    case MotionChoice::Full: return false;
    case MotionChoice::Reduced: return true;
    case MotionChoice::System: return platform::systemPrefersReducedMotion();
  }
  return false;
}

void applyDisplayChoices() {
  const DisplayChoices& chosen = Game::Instance().mDisplay;
  const std::string language = languageNameOf(chosen.language, platform::systemLanguage());
  platform::setInterfaceLanguage(chosen.language == LanguageChoice::System ? "" : language);
  LanguageManager::Instance().setSystemLanguage(language);
  platform::setReducedMotion(motionReduced());
  // textSize is a percentage: 125 gives 1.25, where a division of whole numbers would give 1.
  platform::setTextScale(static_cast<float>(chosen.textSize) / 100);
  followSystemChoices();
}

void followSystemChoices() {
  const Game& game = Game::Instance();
  // The choice is read again when the system changes, so a player's fixed Full or Reduced still
  // wins.
  platform::onSystemMotionChange([] { platform::setReducedMotion(motionReduced()); });
  platform::followDesktopSettings(game.mDisplay.motion == MotionChoice::System ||
                                  game.mThemeChoice == ThemeChoice::System);
}

}  // namespace kit
