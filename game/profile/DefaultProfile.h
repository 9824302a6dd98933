#pragma once
// The starting profile of a new player, authored as the configuration asset "DefaultProfile".
#include <nlohmann/json_fwd.hpp>

#include "game/profile/GameData.h"

namespace hc::profile {

struct DefaultProfile {
  GameData profileData;
};

// Fields the asset leaves out keep the record defaults; bad fields are logged and keep them too.
void FromJson(const nlohmann::json& j, DefaultProfile& out);

}  // namespace hc::profile
