#pragma once
// Mini-game character skins owned and worn.
#include <vector>

#include "game/profile/TypeSkinEnum.h"

namespace hc::profile {

struct SkinData {
  TypeSkinEnum CurrentTypeSkin = TypeSkinEnum::Skin1;
  std::vector<TypeSkinEnum> UnlockSkins{TypeSkinEnum::Skin1};

  bool operator==(const SkinData&) const = default;
};

}  // namespace hc::profile
