#pragma once
// The mode the next game scene is chosen by.
#include "game/core/TypeGameEnum.h"

namespace hc::profile {

struct SaveModeGameData {
  core::TypeGameEnum CurrentModeGame = core::TypeGameEnum::Default;

  bool operator==(const SaveModeGameData&) const = default;
};

}  // namespace hc::profile
