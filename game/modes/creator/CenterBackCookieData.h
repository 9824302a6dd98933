#pragma once
// A colouring of the figure the player keeps.
#include "game/modes/creator/CookieColoring.h"
#include "game/modes/creator/CookieData.h"
#include "game/profile/TypeCenterBackCookieEnum.h"

namespace hc::modes::creator {

struct CenterBackCookieData : CookieData {
  profile::TypeCenterBackCookieEnum _typeCenterBackCookie = profile::TypeCenterBackCookieEnum::None;
  CookieColoring _centerBackMaterial;
};

}  // namespace hc::modes::creator
