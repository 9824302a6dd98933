#pragma once
// One in-game display-ad slot; its number is its place in the config's list.
#include <string>
#include <utility>

#include "game/ads/admob/ImmersiveAspectRatio.h"

namespace hc::ads::admob {

struct ImmersiveData {
  std::string _immersiveIDAndroid;
  std::string _immersiveIDiOS;
  ImmersiveAspectRatio _typeAspectRatio = ImmersiveAspectRatio::Custom;
  std::pair<int, int> _customRatio{11, 10};
  bool _isCustomShow = false;  // the game slides the place in and out itself
  bool _isEnableAnimations = true;
  bool _isEnableShowAnimations = true;
  float _delay = 2.0f;  // seconds between the show animation's two halves
};

}  // namespace hc::ads::admob
