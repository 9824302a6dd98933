/*
 * Fills the build switches from parsed JSON, reading each field under the same name as its member.
 */
#include "game/core/RuntimeConsoleConfig.h"

#include "engine/core/JsonRead.h"

namespace hc::core {

void FromJson(const nlohmann::json& j, RuntimeConsoleConfig& out) {
  engine::ReadField(j, "DisableLogs", out.DisableLogs);
  engine::ReadField(j, "DisableAds", out.DisableAds);
  engine::ReadField(j, "UnlockAll", out.UnlockAll);
}

}  // namespace hc::core
