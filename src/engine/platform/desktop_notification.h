// A notification on the desktop, through the session bus's notification service.
#pragma once

#include <string>

namespace plumerin {

// Shows a notification by calling gdbus (without a shell) when it is installed and a session bus is set;
// false when neither way is open or the call failed. Waits at most about two seconds.
bool ShowDesktopNotification(const std::string& appName, const std::string& title, const std::string& text);

}  // namespace plumerin
