#pragma once
// One local notification handed to the platform: shown at its fire time, then again every repeat
// interval when it has one.
#include <cstdint>
#include <string>

namespace hc::services {

struct ScheduledNotification {
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::int64_t fireTime = 0;               // unix seconds
  std::int64_t repeatIntervalSeconds = 0;  // 0: once

  bool operator==(const ScheduledNotification&) const = default;
};

}  // namespace hc::services
