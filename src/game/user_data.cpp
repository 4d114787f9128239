// The player's settings and coins in "user_data.xml": read once at start-up, rewritten whole after
// every change of a stored value.
#include <filesystem>

#include "game/game.h"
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

void appendValue(platform::XmlNode root, const char* name, const std::string& value) {
  root.appendChild(name).setText(value);
}

const char* flag(bool on) { return on ? "1" : "0"; }

// Something stands at `path` that cannot be the settings (too large, a file without read
// permission, a folder, a FIFO, a link): it is renamed to "<path>.bad", which needs no read
// permission, so the player can still recover it. False when it could not be moved either; then
// it must not be overwritten.
bool moveAsideUnread(const std::string& path, const std::string& why) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::symlink_status(path, error).type() == fs::file_type::not_found) return true;
  const std::string aside = path + ".bad";
  const platform::WriteResult moved = platform::moveFile(path, aside);
  if (!moved) {
    platform::log(path + " " + why + " and cannot be moved to " + aside + " (" + moved.error +
                  "); left as it is, the settings start from a new player's for this run only");
    return false;
  }
  platform::log(path + " " + why + "; moved unread to " + aside + ", the settings start from a new player's");
  return true;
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
  mRateDialogAlreadyShown = false;
}

// A file that cannot be read whole (not XML, no "root", a number that is not one) is kept beside
// the new one as "user_data.xml.bad"; without a "root" every value is a new player's, else what
// could not be read takes the value of a missing element.
void Game::loadUserData() {
  const std::string& folder = platform::persistentDataPath();
  if (!platform::folderExists(folder)) platform::createFolder(folder);
  const std::string path = userDataPath();
  const platform::FileBytes bytes = platform::readFileBytes(path, kMaxUserDataBytes);
  if (!bytes) {
    setNewPlayerDefaults();
    const std::string why = bytes.tooLarge() ? platform::largerThan(kMaxUserDataBytes) : "cannot be read";
    if (moveAsideUnread(path, why)) saveUserData();
    return;
  }
  const std::string faults = readUserData(*bytes);
  if (faults.empty()) return;
  const std::string aside = path + ".bad";
  platform::log(path + " cannot be read whole (" + faults + "); kept as " + aside +
                ", the unreadable values start from their defaults");
  if (platform::writeCopyAtomicLogged(aside, *bytes, path)) saveUserData();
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
  return faults;
}

void Game::saveUserData() const {
  platform::XmlDocument doc;
  platform::XmlNode root = doc.document().appendChild("root");
  appendValue(root, "coin", std::to_string(mUserCoins));
  appendValue(root, "grid", std::to_string(mGridType));
  appendValue(root, "music", flag(mMusicStatus));
  appendValue(root, "sound", flag(mSoundStatus));
  appendValue(root, "rating", flag(mRating));
  appendValue(root, "guided", flag(mGuided));
  appendValue(root, "eye", flag(mEyeOpen));
  platform::writeFileAtomicLogged(userDataPath(), doc.toString());
}
