/*
 * Moves the needle's model between its two heights and passes a damage call to each cookie piece
 * its trigger meets. A move is only recorded when asked for; the height changes as Advance is fed
 * seconds.
 */
#include "game/modes/battle/NeedleToolBot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Ease.h"
#include "game/carving/ICookiePart.h"

namespace hc::modes::battle {

engine::Transform& NeedleToolBot::Model() {
  engine::Transform* model = _model.Get();
  return model ? *model : GetTransform();
}

float NeedleToolBot::Height() const {
  const engine::Transform* model = _model.Get();
  return (model ? *model : GetTransform()).LocalPosition().y;
}

void NeedleToolBot::OnTriggerEnter(engine::Collider& other) {
  auto* part = other.GetGameObject().GetComponent<carving::ICookiePart>();
  if (!part) return;
  // The same touch as the player's needle; a blocked figure piece ignores it.
  engine::Transform& touched = other.GetTransform();
  part->GetDamage(touched, other.ClosestPoint(touched.Position()));
}

// Starts from the present height, so a move reversed halfway does not jump.
void NeedleToolBot::MoveTo(float height) {
  _from = Height();
  _target = height;
  _elapsed = 0.0f;
  _moving = true;
}

// From 0.4 to 0, after 0.25 of the 0.5 seconds OutQuad gives t = 0.75, so the height is 0.1.
void NeedleToolBot::Advance(float seconds) {
  // The negated test turns away NaN as well as zero and negative time.
  if (!_moving || !(seconds > 0.0f)) return;
  _elapsed = std::min(_elapsed + seconds, kMoveTime);
  const float t = engine::EaseValue(engine::Ease::OutQuad, _elapsed / kMoveTime);
  engine::Transform& model = Model();
  glm::vec3 local = model.LocalPosition();
  local.y = _from + (_target - _from) * t;
  model.SetLocalPosition(local);
  if (_elapsed >= kMoveTime) _moving = false;
}

}  // namespace hc::modes::battle
