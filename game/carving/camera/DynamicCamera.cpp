#include "game/carving/camera/DynamicCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/carving/camera/CameraMath.h"
#include "game/carving/camera/SmoothDamp.h"
#include "game/carving/camera/ViewFit.h"

namespace hc::carving {
namespace {

// Closer than this counts as "there": a reach this short has no length to measure a trip against.
constexpr float kSamePlace = 1e-5f;

}  // namespace

void DynamicCamera::Start() {
  engine::Transform& transform = GetTransform();
  _placedPosition = transform.Position();
  _restRotation = transform.Rotation();
  _camera.Reset(GetComponent<engine::Camera>());
  Fit();
  transform.SetPosition(_originalPosition);
  _targetPosition = _originalPosition + Forward() * _reach;
  _timerDelay = 0.0f;
  _zoom = 0.0f;
}

void DynamicCamera::Fit() {
  _reach = FiniteOr(_zoomDistance, 0.0f);
  if (_reach != _zoomDistance)
    engine::Log::Warning("DynamicCamera: zoom distance is not a finite number; no zoom");
  _originalPosition = _placedPosition;
  const engine::Camera* camera = _camera.Get();
  _fittedAspect = camera ? camera->Aspect() : 0.0f;
  if (!camera || _keepInView.empty()) return;
  const float room = MaxApproach(*camera, _placedPosition, _restRotation, _keepInView, _keepInViewArea);
  if (!std::isfinite(room)) return;
  if (room < 0.0f) {
    // Even the rest pose would clip: back off until it all shows, and zoom no closer than that.
    _originalPosition = _placedPosition + Forward() * room;
    _reach = std::min(_reach, 0.0f);
  } else {
    _reach = std::min(_reach, room);
  }
}

void DynamicCamera::LateUpdate() {
  const engine::Camera* camera = _camera.Get();
  if (!camera || _keepInView.empty() || camera->Aspect() == _fittedAspect) return;
  Fit();
  // A resize is rare and abrupt anyway: land where the new fit puts the camera instead of gliding
  // through a pose that clips.
  _move.Kill();
  _isBlocked = false;
  _velocity = glm::vec3(0.0f);
  _targetPosition = _originalPosition + Forward() * _reach;
  GetTransform().SetPosition(_originalPosition + (_targetPosition - _originalPosition) * Clamp01(_zoom));
}

void DynamicCamera::UpdateZoom(bool activeInput) {
  if (_isBlocked) {
    // A glide home killed from outside never completes; waiting for it would freeze the zoom.
    if (_move.IsActive()) return;
    _isBlocked = false;
  }
  const float dt = engine::Time::DeltaTime();
  if (activeInput) {
    _zoom += (1.0f - _zoom) * Clamp01(_zoomSpeed * dt);
    _timerDelay = _delayReset;
  } else if (_timerDelay > 0.0f) {
    _timerDelay -= dt;
  } else {
    _zoom += (0.0f - _zoom) * Clamp01(_unzoomSpeed * dt);
  }
  _targetPosition = _originalPosition + Forward() * _reach;
  const glm::vec3 desired = _originalPosition + (_targetPosition - _originalPosition) * Clamp01(_zoom);
  engine::Transform& transform = GetTransform();
  transform.SetPosition(SmoothDamp(transform.Position(), desired, _velocity, _smoothTime, dt));
}

void DynamicCamera::ResetZoom() {
  _isBlocked = true;
  _targetPosition = _originalPosition + Forward() * _reach;
  _move.Kill();
  engine::Transform& transform = GetTransform();
  // The trip takes its share of the full return time: the distance left over the full reach.
  // Without a reach (no room to zoom, or none configured) any distance left is a full trip.
  const float reach = glm::distance(_targetPosition, _originalPosition);
  const float left = glm::distance(transform.Position(), _originalPosition);
  float share = 0.0f;
  if (reach > kSamePlace)
    share = left / reach;
  else if (left > kSamePlace)
    share = 1.0f;
  const float duration = SafeDuration(share * SafeDuration(_resetZoomTime));
  engine::Handle<DynamicCamera> self(this);
  _move = engine::Tweens::Move(transform, _originalPosition, duration).SetId(kMoveTweenId).OnComplete([self] {
    if (DynamicCamera* live = self.Get()) live->_isBlocked = false;
  });
  if (!_move.IsActive()) {
    // No tween manager runs: go home at once rather than stay blocked for good.
    transform.SetPosition(_originalPosition);
    _isBlocked = false;
  }
  _timerDelay = 0.0f;
  _zoom = 0.0f;
  _velocity = glm::vec3(0.0f);
}

void DynamicCamera::ShakeCamera() {
  // Settling the running shake first: a shake starts from the pose it finds, and one begun
  // mid-swing would settle on that tilt.
  _shake.Kill(true);
  _shake =
      engine::Tweens::ShakeRotation(GetTransform(), SafeDuration(_timeShake), FiniteStrength(_directionShake),
                                    _forceShake, static_cast<float>(kShakeRandomness), true)
          .SetId(kShakeTweenId);
}

}  // namespace hc::carving
