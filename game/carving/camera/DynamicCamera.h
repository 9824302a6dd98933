#pragma once
// The game camera's zoom: while the player carves it glides toward the cookie along its view
// direction, and back after a short pause; a reset glides it home and a shake rattles it when a
// level is lost. The input controller drives it through IDynamicCamera.
//
//   auto& zoom = cameraObject.AddComponent<DynamicCamera>();
//   zoom._keepInView = rimPoints;             // optional: what must stay on screen
//   inputs._dynamicCamera = &zoom;
//
// The pose the camera has when the scene starts is its rest pose: the glide runs along that pose's
// view direction, so a shake under way does not bend it, and a new shake first settles the one still
// running, so shakes never leave the camera tilted. With `_keepInView` set, the
// rest position backs off until every point fits `_keepInViewArea`, and the zoom travels only as
// far as they keep fitting (narrow screens get less zoom instead of a clipped cookie); a window
// resize fits again.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/carving/tools/IDynamicCamera.h"

namespace hc::carving {

class DynamicCamera : public engine::Component, public IDynamicCamera {
 public:
  static constexpr const char* kMoveTweenId = "DMove";
  static constexpr const char* kShakeTweenId = "DShake";
  static constexpr int kShakeRandomness = 90;

  void Start() override;
  void LateUpdate() override;

  void UpdateZoom(bool activeInput) override;
  void ResetZoom() override;
  void ShakeCamera() override;

  float Zoom() const { return _zoom; }
  float TimerDelay() const { return _timerDelay; }
  bool IsBlocked() const { return _isBlocked; }
  bool IsShaking() const { return _shake.IsActive(); }
  const glm::vec3& OriginalPosition() const { return _originalPosition; }
  const glm::vec3& TargetPosition() const { return _targetPosition; }
  const glm::vec3& Velocity() const { return _velocity; }
  const glm::quat& RestRotation() const { return _restRotation; }
  // How far full zoom moves the camera: `_zoomDistance`, or less where the points would not fit.
  float ZoomReach() const { return _reach; }

  // Configured.
  float _zoomSpeed = 3.5f;
  float _unzoomSpeed = 5.0f;
  float _zoomDistance = 0.7f;
  float _delayReset = 0.5f;
  float _smoothTime = 0.3f;
  float _resetZoomTime = 1.0f;
  float _timeShake = 1.5f;
  int _forceShake = 15;
  glm::vec3 _directionShake{1.0f, 1.0f, 0.0f};
  std::vector<glm::vec3> _keepInView;
  engine::ViewportRect _keepInViewArea{0.0f, 0.0f, 1.0f, 1.0f};

 private:
  // Rest position and reach for the camera's current aspect.
  void Fit();
  glm::vec3 Forward() const { return _restRotation * glm::vec3(0.0f, 0.0f, 1.0f); }

  glm::vec3 _originalPosition{0.0f};
  glm::vec3 _targetPosition{0.0f};
  float _timerDelay = 0.0f;
  float _zoom = 0.0f;
  glm::vec3 _velocity{0.0f};
  bool _isBlocked = false;

  glm::vec3 _placedPosition{0.0f};  // where the scene put the camera, before any fitting
  glm::quat _restRotation{1.0f, 0.0f, 0.0f, 0.0f};
  float _reach = 0.0f;
  float _fittedAspect = 0.0f;
  engine::Handle<engine::Camera> _camera;  // on the same object, for the fit
  engine::Tween _move;
  engine::Tween _shake;
};

}  // namespace hc::carving
