#pragma once
// One row of the bridge: a left and a right panel, either of which may be missing (the start and
// the finish are one wide panel).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::modes::minigames::glassbridge {

class Platform;

class MainPlatform : public engine::Component {
 public:
  // Configured by the row's template.
  engine::Handle<Platform> _platformLeft;
  engine::Handle<Platform> _platformRight;

  Platform* Left() const { return _platformLeft.Get(); }
  Platform* Right() const { return _platformRight.Get(); }

  void SetIndexRow(int row);
  // Links each panel back to the row behind (same side first) and across to its neighbour.
  void Init(Platform* lastLeft, Platform* lastRight);
  // Links each panel ahead to the next row (same side first).
  void InitNext(Platform* nextLeft, Platform* nextRight);
  void ShowText();
};

}  // namespace hc::modes::minigames::glassbridge
