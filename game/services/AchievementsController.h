#pragma once
// Stand-in for the achievements controller: keeps the configuration it was given.
#include <optional>

#include "game/base/Singleton.h"
#include "game/services/AchievementConfig.h"

namespace hc::services {

class AchievementsController : public base::Singleton<AchievementsController> {
 public:
  void Awake() override { engine::GameObject::DontDestroyOnLoad(GetGameObject()); }
  void Init(const AchievementConfig& config) { _config = config; }
  bool IsInitialized() const { return _config.has_value(); }

 private:
  std::optional<AchievementConfig> _config;
};

}  // namespace hc::services
