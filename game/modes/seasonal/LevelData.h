#pragma once
// One holiday level: its cookie template and the two thresholds handed to the cookie.
#include <string>

namespace hc::modes::seasonal {

struct LevelData {
  std::string _cookieModel;  // cookie template name
  float _winPercent = 98.0f;
  float _lossPercent = 5.0f;
};

}  // namespace hc::modes::seasonal
