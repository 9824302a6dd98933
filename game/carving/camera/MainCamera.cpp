/*
 * Follows a target by closing part of the gap to the target's position plus _curOffset on each
 * FollowTarget call. ToGamePosition tweens that offset, not the camera's position, so following
 * goes on during the move and needs a target to show it. Rotation is tweened on the transform
 * itself, which the shake also turns.
 */
#include "game/carving/camera/MainCamera.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/carving/camera/CameraMath.h"

namespace hc::carving {

void MainCamera::SetTarget(engine::Transform* target) {
  TargetFollower::SetTarget(target);
  if (target) _curOffset = GetTransform().Position() - target->Position();
}

void MainCamera::FollowTarget(float deltaTime) {
  engine::Transform* target = _target.Get();
  if (!target) return;
  engine::Transform& self = GetTransform();
  const glm::vec3 position = self.Position();
  const glm::vec3 goal = target->Position() + _curOffset;
  // Closes a share of the gap: speed 6 and a 0.05 s frame give 0.3 of it. The cap at 1 keeps a
  // long frame from overshooting the goal.
  if (IsFinite(goal)) self.SetPosition(position + (goal - position) * Clamp01(_smoothSpeed * deltaTime));
  if (_needCheckDownCamera && target->Position().y < kFallHeight) {
    self.SetParent(nullptr, true);
    _target.Reset();
  }
}

void MainCamera::ToGamePosition() {
  _position.Kill();
  _rotation.Kill();
  // The shake would otherwise fight the turn and settle on the pose it started from.
  _shake.Kill(true);
  engine::Transform& self = GetTransform();
  // Measured afresh because smoothing can leave the camera short of its goal; the tween then
  // starts from where the camera really stands.
  if (engine::Transform* target = _target.Get()) _curOffset = self.Position() - target->Position();
  const float seconds = SafeDuration(_smoothGameSpeed);
  _position =
      engine::Tweens::Vector3(
          this, [this] { return _curOffset; }, [this](glm::vec3 v) { _curOffset = v; }, _gameOffset, seconds)
          .SetEase(_animType)
          .SetId(kPositionTweenId);
  _rotation = engine::Tweens::Rotate(self, _gameRotation, seconds).SetEase(_animType).SetId(kRotationTweenId);
  HideFireworks();
}

void MainCamera::ShowFireworks() {
  SetFireworks(true);
  if (!_fireworksAudioClip.empty()) engine::Sound::PlayEffect(_fireworksAudioClip);
}

void MainCamera::HideFireworks() {
  SetFireworks(false);
}

void MainCamera::SetFireworks(bool active) {
  // Handles whose object is gone yield null and are skipped.
  for (const auto& object : _winObjects)
    if (engine::GameObject* live = object.Get()) live->SetActive(active);
}

void MainCamera::Shake() {
  _shake.Kill(true);
  _shake =
      engine::Tweens::ShakeRotation(GetTransform(), SafeDuration(_timeShake), FiniteStrength(_directionShake),
                                    _forceShake, static_cast<float>(kShakeRandomness), true);
}

}  // namespace hc::carving
