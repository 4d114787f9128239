// A small intent layer in the shape of Android's: an intent is an action, a type and string
// extras in the order they were put; an activity starts it. On the desktop the current activity
// puts a shared text on the clipboard and tells the player so.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace share {

inline constexpr const char* ACTION_SEND = "android.intent.action.SEND";
inline constexpr const char* EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
inline constexpr const char* EXTRA_TITLE = "android.intent.extra.TITLE";
inline constexpr const char* EXTRA_TEXT = "android.intent.extra.TEXT";

class Intent {
 public:
  void setAction(std::string action) { action_ = std::move(action); }
  void setType(std::string type) { type_ = std::move(type); }
  void putExtra(std::string key, std::string value) { extras_.emplace_back(std::move(key), std::move(value)); }

  const std::string& action() const { return action_; }
  const std::string& type() const { return type_; }
  const std::vector<std::pair<std::string, std::string>>& extras() const { return extras_; }
  // The value of the first extra with this key, or "".
  std::string extra(const std::string& key) const;

 private:
  std::string action_;
  std::string type_;
  std::vector<std::pair<std::string, std::string>> extras_;
};

class Activity {
 public:
  virtual ~Activity() = default;
  virtual std::string name() const = 0;
  virtual void startActivity(const Intent& intent) = 0;
};

// The desktop's stand-in for the share sheet: a plain-text send puts its text on the clipboard
// and shows a short notice in the player's language ("link copied", or for any text that is no
// link, a board code, "code copied").
class DesktopActivity : public Activity {
 public:
  std::string name() const override { return "DesktopActivity"; }
  void startActivity(const Intent& intent) override;
};

// The activity that shares start from; the desktop one unless a test installs another
// (nullptr: there is none) for the rest of the run.
Activity* currentActivity();
void setCurrentActivity(Activity* activity);

// "Link copied" in the system language.
std::string linkCopiedText();

}  // namespace share
