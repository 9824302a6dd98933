#pragma once
// One battle level: the cookie both sides carve and the two thresholds they share.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace hc::modes::battle {

struct LevelData {
  static constexpr float kMinPercent = 0.01f;  // thresholds lie in [kMinPercent, 100]

  std::string _cookieModel;  // cookie template name
  float _winPercent = 98.0f;
  float _lossPercent = 5.0f;

  const std::string& CookieModel() const { return _cookieModel; }
  float WinPercent() const { return _winPercent; }
  float LossPercent() const { return _lossPercent; }
};

void FromJson(const nlohmann::json& j, LevelData& out);

}  // namespace hc::modes::battle
