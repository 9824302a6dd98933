#pragma once
// An achievement as the games service holds it: its service id and the progress it has received.
#include <string>

namespace hc::services {

struct ServiceAchievement {
  std::string id;
  double percent = 0.0;  // 0..100
  bool unlocked = false;

  bool operator==(const ServiceAchievement&) const = default;
};

}  // namespace hc::services
