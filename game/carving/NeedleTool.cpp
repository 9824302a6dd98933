/*
 * Turns trigger contacts into damage on whatever implements ICookiePart, and tweens the tool's
 * local height between its two positions.
 */
#include "game/carving/NeedleTool.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/carving/ICookiePart.h"

namespace hc::carving {

void NeedleTool::OnTriggerEnter(engine::Collider& other) {
  auto* part = other.GetGameObject().GetComponent<ICookiePart>();
  if (!part) return;
  engine::Transform& touched = other.GetTransform();
  part->GetDamage(touched, other.ClosestPoint(touched.Position()));
}

void NeedleTool::OnTool() {
  // Ends a lift still under way; otherwise two tweens would pull the same height in opposite
  // directions after a quick release and press.
  engine::Tweens::KillTarget(&GetTransform());
  engine::Tweens::LocalMoveY(GetTransform(), kDownHeight, kMoveTime);
}

void NeedleTool::OffTool() {
  engine::Tweens::KillTarget(&GetTransform());
  engine::Tweens::LocalMoveY(GetTransform(), kUpHeight, kMoveTime);
}

}  // namespace hc::carving
