#pragma once
// An in-game display ad: a house-ad card the game places in its own screens. Hidden until shown;
// a press on it counts as a click on the ad.
#include <functional>

#include "engine/core/Component.h"

namespace hc::engine {
class Transform;
}

namespace hc::ads::offline {

class DisplayAdCard : public engine::Component {
 public:
  static constexpr float kWidth = 300.0f;
  static constexpr const char* kName = "OfflineDisplayAd";

  // A card `ratioWidth` : `ratioHeight`, kWidth canvas units wide, under `parent`.
  static DisplayAdCard& Create(engine::Transform& parent, int creative, int ratioWidth, int ratioHeight,
                               std::function<void()> onClick);
  float AspectRatio() const { return _aspect; }

 private:
  void Build(int creative);

  float _aspect = 1.2f;
  std::function<void()> _onClick;
};

}  // namespace hc::ads::offline
