#pragma once
// The mode the next game scene is chosen by.
#include "game/base/TypeGameEnum.h"

namespace hc::profile {

struct SaveModeGameData {
  base::TypeGameEnum CurrentModeGame = base::TypeGameEnum::Default;

  bool operator==(const SaveModeGameData&) const = default;
};

}  // namespace hc::profile
