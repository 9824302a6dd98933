#pragma once
// Cookie skins owned and worn, and the skin being earned by percent.
#include <vector>

#include "game/profile/TypeCookieSkinEnum.h"
#include "game/profile/ValueRange.h"

namespace hc::profile {

struct CookieSkinData {
  // IdUnlock indexes the configured skins; the skin system moves it on when it points nowhere.
  static constexpr auto kIdUnlock = ValueRange<int>::NonNegative();
  static constexpr ValueRange<float> kPercentUnlock{0.0f, 100.0f};

  TypeCookieSkinEnum CurrentTypeCookieSkin = TypeCookieSkinEnum::Default;
  std::vector<TypeCookieSkinEnum> UnlockCookieSkins{TypeCookieSkinEnum::Default};
  int IdUnlock = 0;
  float PercentUnlock = 0.0f;

  bool operator==(const CookieSkinData&) const = default;

  // The stored fields, once each, in file order; the reader and the writer both walk this list.
  template <class Self, class Visitor>
  static void Visit(Self& self, Visitor& v) {
    v("CurrentTypeCookieSkin", self.CurrentTypeCookieSkin);
    v("UnlockCookieSkins", self.UnlockCookieSkins);
    v("IdUnlock", self.IdUnlock, kIdUnlock);
    v("PercentUnlock", self.PercentUnlock, kPercentUnlock);
  }
};

}  // namespace hc::profile
