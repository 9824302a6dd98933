#pragma once
// One way off a panel: the panel a jump that way lands on, and the arrow that shows it.
#include "engine/core/Object.h"

namespace hc::engine {
class GameObject;
}

namespace hc::modes::minigames::glassbridge {

class Platform;

struct ZoneJump {
  engine::Handle<Platform> _linkPlatform;
  engine::Handle<engine::GameObject> _arrowTransform;

  Platform* LinkPlatform() const { return _linkPlatform.Get(); }
  // Stores the link; the arrow shows while there is one.
  void Link(Platform* platform);
};

}  // namespace hc::modes::minigames::glassbridge
