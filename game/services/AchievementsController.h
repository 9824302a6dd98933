#pragma once
// Stand-in for the achievements controller: keeps the configuration it was given.
#include <optional>

#include "game/core/Singleton.h"
#include "game/services/AchievementConfig.h"

namespace hc::services {

class AchievementsController : public core::Singleton<AchievementsController> {
 public:
  void Awake() override { engine::GameObject::DontDestroyOnLoad(GetGameObject()); }
  void Init(const AchievementConfig& config) { config_ = config; }
  bool IsInitialized() const { return config_.has_value(); }

 private:
  std::optional<AchievementConfig> config_;
};

}  // namespace hc::services
