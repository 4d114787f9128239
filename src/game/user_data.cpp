// The player's settings and coins in "user_data.xml": read once at start-up, rewritten whole after
// every change of a stored value.
#include <filesystem>

#include "game/game.h"
#include "game/unkept_progress.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/xml.h"

namespace {

// A whole number element; a missing one gives `fallback`, an unreadable one also notes the fault.
std::int32_t readWholeNumber(platform::XmlNode root, const char* name, std::int32_t fallback, std::string& faults) {
  platform::XmlNode element = root.child(name);
  if (!element) return fallback;
  if (std::optional<int> value = platform::text::parseInt(element.text())) return *value;
  faults += std::string(faults.empty() ? "" : ", ") + "\"" + name + "\" is not a whole number";
  return fallback;
}

// On exactly when the element is present and its trimmed text is "1".
bool readSwitch(platform::XmlNode root, const char* name) {
  platform::XmlNode element = root.child(name);
  return element && platform::text::trim(element.text()) == "1";
}

// The look the player chose; a file from before the choice existed follows the system.
ThemeChoice readThemeChoice(platform::XmlNode root, std::string& faults) {
  platform::XmlNode element = root.child("theme");
  if (!element) return ThemeChoice::System;
  if (std::optional<ThemeChoice> choice = themeChoiceNamed(platform::text::trim(element.text()))) return *choice;
  faults += std::string(faults.empty() ? "" : ", ") + "\"theme\" is not system, light or dark";
  return ThemeChoice::System;
}

void appendValue(platform::XmlNode root, const char* name, const std::string& value) {
  root.appendChild(name).setText(value);
}

const char* flag(bool on) { return on ? "1" : "0"; }

// Something stands at `path` that cannot be the settings (too large, a file without read
// permission, a folder, a FIFO, a link to nothing readable): it is renamed to a kept copy, which
// needs no read permission, so the player can still recover it. False when it could not be moved
// either; then it must not be overwritten.
bool moveAsideUnread(const std::string& path, const std::string& why) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::symlink_status(path, error).type() == fs::file_type::not_found) return true;
  const platform::KeptCopy moved = platform::moveAside(path);
  if (!moved) {
    platform::log(path + " " + why + " and cannot be moved aside (" + moved.error +
                  "); left as it is, the settings start from a new player's for this run only");
    return false;
  }
  platform::log(path + " " + why + "; moved unread to " + moved.path + ", the settings start from a new player's");
  return true;
}

bool isLink(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_symlink(std::filesystem::symlink_status(path, error));
}

}  // namespace

std::string Game::userDataPath() {
  return platform::persistentDataPath() + platform::kDirSeparator + mUserDataFileName;
}

void Game::setNewPlayerDefaults() {
  mUserCoins = mInitCoins;
  mGridType = 1;
  mMusicStatus = true;
  mSoundStatus = true;
  mRating = false;
  mGuided = false;
  mEyeOpen = false;
  mDeadEndWarning = false;
  mReadAloud = false;
  mDisplay = {};
  mRateDialogAlreadyShown = false;
  mThemeChoice = ThemeChoice::System;
}

// A file that cannot be read whole (not XML, no "root", a number that is not one) is kept beside
// the new one as a kept copy ("user_data.xml.bad", then "user_data.xml.bad.2" ...); without a
// "root" every value is a new player's, else what could not be read takes the value of a missing
// element. A link is read through and never written over (the game writes only regular files), so
// its settings hold for this run only. A file that can be neither kept aside nor read is left as
// it is, and nothing is written over it this run.
void Game::loadUserData() {
  const std::string& folder = platform::persistentDataPath();
  if (!platform::folderExists(folder)) platform::createFolder(folder);
  const std::string path = userDataPath();
  mSettingsForThisRunOnly = false;
  const platform::FileBytes bytes = platform::readFileBytes(path, kMaxUserDataBytes);
  if (!bytes) {
    setNewPlayerDefaults();
    const std::string why = bytes.tooLarge() ? platform::largerThan(kMaxUserDataBytes) : "cannot be read";
    if (!moveAsideUnread(path, why)) return keepSettingsForThisRunOnly();
    return saveUserData();
  }
  const std::string faults = readUserData(*bytes);
  if (isLink(path)) {
    platform::log(path + " is a symbolic link, which the game reads through and never writes over" +
                  (faults.empty() ? "" : "; it cannot be read whole (" + faults + ")") +
                  "; the settings are kept for this run only");
    return keepSettingsForThisRunOnly();
  }
  if (!faults.empty()) keepDamagedUserData(path, *bytes, faults);
}

// The copy is kept before the file is rewritten, so the player's bytes are never lost.
void Game::keepDamagedUserData(const std::string& path, const std::string& bytes, const std::string& faults) {
  const platform::KeptCopy kept = platform::keepCopyOf(path, bytes);
  if (!kept) {
    platform::log(path + " cannot be read whole (" + faults + ") nor kept aside (" + kept.error +
                  "); left as it is, the settings are kept for this run only");
    return keepSettingsForThisRunOnly();
  }
  platform::log(path + " cannot be read whole (" + faults + "); kept as " + kept.path +
                ", the unreadable values start from their defaults");
  saveUserData();
}

void Game::keepSettingsForThisRunOnly() {
  mSettingsForThisRunOnly = true;
  noteProgressNotKept();
}

std::string Game::readUserData(const std::string& bytes) {
  platform::XmlDocument doc;
  std::string faults;
  platform::XmlNode root;
  if (!doc.parse(bytes, &faults)) {
    faults = "not well-formed XML: " + faults;
  } else if (root = doc.document().child("root"); !root) {
    faults = "no \"root\" element";
  }
  if (!root) {
    setNewPlayerDefaults();
    return faults;
  }
  mUserCoins = readWholeNumber(root, "coin", mInitCoins, faults);
  mGridType = readWholeNumber(root, "grid", 1, faults);
  mMusicStatus = readSwitch(root, "music");
  mSoundStatus = readSwitch(root, "sound");
  mRating = readSwitch(root, "rating");
  mRateDialogAlreadyShown = mRating;
  mGuided = readSwitch(root, "guided");
  mEyeOpen = readSwitch(root, "eye");
  mDeadEndWarning = readSwitch(root, "dead_end_warning");
  mReadAloud = readSwitch(root, "read_aloud");
  mThemeChoice = readThemeChoice(root, faults);
  mDisplay.language = languageChoiceOf(platform::text::trim(root.child("language").text()));
  mDisplay.motion = motionChoiceOf(platform::text::trim(root.child("motion").text()));
  mDisplay.textSize = textSizeOf(readWholeNumber(root, "text_size", 100, faults));
  return faults;
}

void Game::saveUserData() const {
  if (mSettingsForThisRunOnly) return;
  platform::XmlDocument doc;
  platform::XmlNode root = doc.document().appendChild("root");
  appendValue(root, "coin", std::to_string(mUserCoins));
  appendValue(root, "grid", std::to_string(mGridType));
  appendValue(root, "music", flag(mMusicStatus));
  appendValue(root, "sound", flag(mSoundStatus));
  appendValue(root, "rating", flag(mRating));
  appendValue(root, "guided", flag(mGuided));
  appendValue(root, "eye", flag(mEyeOpen));
  appendValue(root, "dead_end_warning", flag(mDeadEndWarning));
  appendValue(root, "read_aloud", flag(mReadAloud));
  appendValue(root, "theme", themeChoiceName(mThemeChoice));
  appendValue(root, "language", storedWord(mDisplay.language));
  appendValue(root, "motion", storedWord(mDisplay.motion));
  appendValue(root, "text_size", std::to_string(mDisplay.textSize));
  if (!platform::writeFileAtomicLogged(userDataPath(), doc.toString())) noteProgressNotKept();
}
