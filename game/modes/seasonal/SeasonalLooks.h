#pragma once
// How each holiday presents itself on the main menu: the door's picture and caption.
#include "game/base/TypeGameEnum.h"

namespace hc::modes::seasonal {

struct SeasonalLook {
  base::TypeGameEnum mode;
  const char* doorIcon;
  const char* doorKey;

  static const SeasonalLook* Find(base::TypeGameEnum mode);
};

}  // namespace hc::modes::seasonal
