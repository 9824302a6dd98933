#pragma once
// Stand-in for the achievements' configuration asset: the service ids come with its own issue.
#include <string>

namespace hc::services {

struct AchievementConfig {
  std::string name;
};

}  // namespace hc::services
