#pragma once
// Christmas mode progress (same layout as the Halloween record).
#include "game/profile/ValueRange.h"

namespace hc::profile {

struct SaveChristmasModeData {
  static constexpr auto kIdLastLevel = ValueRange<int>::NonNegative();

  int IdLastLevel = 0;
  bool IsCompleteFirstMode = false;

  bool operator==(const SaveChristmasModeData&) const = default;

  // The stored fields, once each, in file order; the reader and the writer both walk this list.
  template <class Self, class Visitor>
  static void Visit(Self& self, Visitor& v) {
    v("IdLastLevel", self.IdLastLevel, kIdLastLevel);
    v("IsCompleteFirstMode", self.IsCompleteFirstMode);
  }
};

}  // namespace hc::profile
