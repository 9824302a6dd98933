#pragma once
// Placed in the first scene: starts the long-lived managers in their fixed order and applies the
// application-wide settings. A later scene holding another one finds the managers running and
// does nothing.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/base/StateGameEnum.h"
#include "game/services/AchievementConfig.h"

namespace hc::profile {
struct DefaultProfile;
}

namespace hc::core {

class ManagersCreator : public engine::Component {
 public:
  void Awake() override;

  const std::string& ProfileName() const { return profileName; }
  // Whether the input system was last told to report more than one touch.
  static bool MultiTouchApplied();

  base::StateGameEnum curStateGame = base::StateGameEnum::Menu;
  std::string musicAudioClip;  // empty: no music
  float musicValue = 1.0f;
  std::string profileName = "MainProfile";
  bool clearProfile = false;
  std::shared_ptr<profile::DefaultProfile> defaultProfile;
  bool MultiTouchEnabled = true;
  std::string _adsServicePrefab;                 // template name
  std::string _internetConnectionMonitorPrefab;  // template name
  services::AchievementConfig achievementConfig;
};

}  // namespace hc::core
