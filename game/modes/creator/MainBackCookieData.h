#pragma once
// A colouring of the plate the player breaks away.
#include "game/modes/creator/CookieColoring.h"
#include "game/modes/creator/CookieData.h"
#include "game/profile/TypeMainBackCookieEnum.h"

namespace hc::modes::creator {

struct MainBackCookieData : CookieData {
  profile::TypeMainBackCookieEnum _typeMainBackCookie = profile::TypeMainBackCookieEnum::None;
  CookieColoring _mainBackMaterial;
};

}  // namespace hc::modes::creator
