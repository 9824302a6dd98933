#pragma once
// Locations (backgrounds) owned and shown, and the counter toward the next one.
#include <vector>

#include "game/profile/TypeVisualEnum.h"

namespace hc::profile {

struct SaveLocationData {
  TypeVisualEnum CurrentTypeVisual = TypeVisualEnum::Visual1;
  std::vector<TypeVisualEnum> UnlockTypeVisual{TypeVisualEnum::Visual1};
  int CountToUnlock = 0;

  bool operator==(const SaveLocationData&) const = default;
};

}  // namespace hc::profile
