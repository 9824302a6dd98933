#pragma once
// The banner strip across the bottom of the screen, a house ad in one line. Its height is given in
// screen pixels, like a real banner view's, and kept in canvas units as the window changes.
#include "engine/core/Component.h"

namespace hc::engine {
class Transform;
}

namespace hc::ads::offline {

class BannerStripView : public engine::Component {
 public:
  static constexpr const char* kActionButton = "OfflineBannerAction";

  static BannerStripView& Create(engine::Transform& canvasRoot, int creative, float heightPixels);
  void LateUpdate() override;
  float HeightPixels() const { return _heightPixels; }

 private:
  void Build(int creative);

  float _heightPixels = 0.0f;
};

}  // namespace hc::ads::offline
