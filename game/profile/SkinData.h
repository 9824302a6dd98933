#pragma once
// Mini-game character skins owned and worn.
#include <vector>

#include "game/profile/TypeSkinEnum.h"

namespace hc::profile {

struct SkinData {
  TypeSkinEnum CurrentTypeSkin = TypeSkinEnum::Skin1;
  std::vector<TypeSkinEnum> UnlockSkins{TypeSkinEnum::Skin1};

  bool operator==(const SkinData&) const = default;

  // The stored fields, once each, in file order; the reader and the writer both walk this list.
  template <class Self, class Visitor>
  static void Visit(Self& self, Visitor& v) {
    v("CurrentTypeSkin", self.CurrentTypeSkin);
    v("UnlockSkins", self.UnlockSkins);
  }
};

}  // namespace hc::profile
