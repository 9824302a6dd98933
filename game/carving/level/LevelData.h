#pragma once
// One main-mode level: its location, its cookie template and its two thresholds.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/profile/TypeVisualEnum.h"

namespace hc::carving {

struct LevelData {
  static constexpr float kMinPercent = 0.01f;  // thresholds lie in [kMinPercent, 100]

  profile::TypeVisualEnum _typeVisual = profile::TypeVisualEnum::Default;
  std::string _cookieModel;  // cookie template name
  float _winPercent = 98.0f;
  float _lossPercent = 5.0f;

  profile::TypeVisualEnum TypeVisual() const { return _typeVisual; }
  const std::string& CookieModel() const { return _cookieModel; }
  float WinPercent() const { return _winPercent; }
  float LossPercent() const { return _lossPercent; }
};

void FromJson(const nlohmann::json& j, LevelData& out);

}  // namespace hc::carving
