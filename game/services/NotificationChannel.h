#pragma once
// A channel the platform files notifications under; the player can mute it in the system settings.
#include <string>

namespace hc::services {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;

  bool operator==(const NotificationChannel&) const = default;
};

}  // namespace hc::services
