#pragma once
// The in-game display-ad slots: 0 on the play screen, 1 on the win screen.
#include <string>
#include <utility>
#include <vector>

#include "game/ads/admob/ImmersiveData.h"

namespace hc::ads::admob {

struct ImmersiveConfig {
  static ImmersiveData Slot(std::string androidId, ImmersiveAspectRatio ratio) {
    ImmersiveData data;
    data._immersiveIDAndroid = std::move(androidId);
    data._typeAspectRatio = ratio;
    return data;
  }

  std::vector<ImmersiveData> _immersiveDataset{Slot("house-display-play", ImmersiveAspectRatio::Aspect_6x5),
                                               Slot("house-display-win", ImmersiveAspectRatio::Aspect_6x5)};
  std::string _immersiveAdsCanvas = "ImmersiveAdsCanvas";  // template name; empty: no canvas
  bool _isLoadAllOnStart = true;
};

}  // namespace hc::ads::admob
