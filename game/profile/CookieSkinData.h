#pragma once
// Cookie skins owned and worn, and the skin being earned by percent.
#include <vector>

#include "game/profile/TypeCookieSkinEnum.h"

namespace hc::profile {

struct CookieSkinData {
  TypeCookieSkinEnum CurrentTypeCookieSkin = TypeCookieSkinEnum::Default;
  std::vector<TypeCookieSkinEnum> UnlockCookieSkins{TypeCookieSkinEnum::Default};
  int IdUnlock = 0;
  float PercentUnlock = 0.0f;  // 0..100

  bool operator==(const CookieSkinData&) const = default;
};

}  // namespace hc::profile
