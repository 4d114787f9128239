// The freedesktop settings portal on the session's D-Bus, asked through `gdbus` (the desktop
// build): named by its full path, a fixed argument list and no shell, its answer capped in size and
// waited for a bounded time, after which it is killed. Asked only when a session bus is there:
// without one gdbus would start a bus of its own (D-Bus's autolaunch), which outlives the game.
#pragma once

#include <chrono>
#include <string>

namespace platform {

// What the portal's Settings.Read of `key` in `group` printed, as gdbus prints it (for example
// "(<<uint32 1>>,)"); "" when there is no bus, no gdbus, or no answer within `wait`.
std::string readPortalSetting(const char* group, const char* key, std::chrono::milliseconds wait);

}  // namespace platform
