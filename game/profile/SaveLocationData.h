#pragma once
// Locations (backgrounds) owned and shown, and the counter toward the next one.
#include <vector>

#include "game/profile/TypeVisualEnum.h"
#include "game/profile/ValueRange.h"

namespace hc::profile {

struct SaveLocationData {
  static constexpr auto kCountToUnlock = ValueRange<int>::NonNegative();  // wins since the last unlock

  TypeVisualEnum CurrentTypeVisual = TypeVisualEnum::Visual1;
  std::vector<TypeVisualEnum> UnlockTypeVisual{TypeVisualEnum::Visual1};
  int CountToUnlock = 0;

  bool operator==(const SaveLocationData&) const = default;

  // The stored fields, once each, in file order; the reader and the writer both walk this list.
  template <class Self, class Visitor>
  static void Visit(Self& self, Visitor& v) {
    v("CurrentTypeVisual", self.CurrentTypeVisual);
    v("UnlockTypeVisual", self.UnlockTypeVisual);
    v("CountToUnlock", self.CountToUnlock, kCountToUnlock);
  }
};

}  // namespace hc::profile
