#pragma once
// The catalogue of the mini-game character's outfits, in the order shops list them.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/modes/minigames/SkinInformation.h"

namespace hc::modes::minigames {

struct SkinInformationConfig {
  std::vector<SkinInformation> _skinsInformation;
  int _costUnlock = 0;

  const std::vector<SkinInformation>& SkinsInformation() const { return _skinsInformation; }
  int CostUnlock() const { return _costUnlock; }
};

// A catalogue without outfits is refused. An entry naming no outfit, or one listed before, is left
// out (logged): the unlock draw and the win screen's offer would otherwise count it twice.
void FromJson(const nlohmann::json& j, SkinInformationConfig& out);

}  // namespace hc::modes::minigames
