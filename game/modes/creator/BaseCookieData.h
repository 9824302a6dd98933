#pragma once
// A base shape of the creator: the template of its model and how hard it is to carve.
#include <string>

#include "game/modes/creator/CookieData.h"
#include "game/profile/TypeBaseCookieEnum.h"

namespace hc::modes::creator {

struct BaseCookieData : CookieData {
  profile::TypeBaseCookieEnum _typeBaseCookie = profile::TypeBaseCookieEnum::Base1;
  std::string _baseCookieModel;  // template of the shape's BaseCookieModel
  std::string _figure;           // the baked honeycomb the template is built from
  float _winPercent = 98.0f;
  float _lossPercent = 5.0f;
};

}  // namespace hc::modes::creator
