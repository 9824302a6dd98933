#pragma once
// The achievements' configuration asset; so far it carries only its name, the service ids come later.
#include <string>

namespace hc::services {

struct AchievementConfig {
  std::string name;
};

}  // namespace hc::services
