/*
 * Passes the frame's delta time to the derived class's follow step.
 */
#include "game/carving/camera/TargetFollower.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace hc::carving {

void TargetFollower::LateUpdate() {
  FollowTarget(engine::Time::DeltaTime());
}

}  // namespace hc::carving
