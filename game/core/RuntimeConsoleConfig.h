#pragma once
// Build switches read at run time from the configuration asset "RuntimeConsoleConfig".
#include <nlohmann/json_fwd.hpp>

namespace hc::core {

struct RuntimeConsoleConfig {
  bool DisableLogs = true;
  bool DisableAds = false;
  bool UnlockAll = false;
};

void FromJson(const nlohmann::json& j, RuntimeConsoleConfig& out);

}  // namespace hc::core
