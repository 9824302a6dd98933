#pragma once
// A camera that follows a target at an offset (the mini-games' camera): a tweened move to the
// playing pose, celebration objects to show on a win, and a shake.
//
//   auto& follow = cameraObject.AddComponent<MainCamera>();
//   follow._smoothSpeed = 6; follow._gameOffset = {0, 4, -6}; follow._gameRotation = {25, 0, 0};
//   follow.SetTarget(&player.GetTransform());   // holds the offset it finds until ToGamePosition
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/carving/camera/TargetFollower.h"

namespace hc::engine {
class GameObject;
}

namespace hc::carving {

class MainCamera : public TargetFollower {
 public:
  static constexpr const char* kPositionTweenId = "gamePosition";
  static constexpr const char* kRotationTweenId = "gameRotation";
  static constexpr int kShakeRandomness = 90;
  // A followed target this far down has fallen off the world; the camera lets it go.
  static constexpr float kFallHeight = -5.0f;

  void SetTarget(engine::Transform* target) override;

  void ToGamePosition();
  void ShowFireworks();
  void HideFireworks();
  void Shake();

  const glm::vec3& CurOffset() const { return _curOffset; }
  bool IsShaking() const { return _shake.IsActive(); }

  // Configured.
  float _smoothSpeed = 0.0f;
  engine::Ease _animType = engine::Ease::Linear;
  bool _needCheckDownCamera = false;
  glm::vec3 _gameOffset{0.0f};
  glm::vec3 _gameRotation{0.0f};  // Euler angles, degrees
  float _smoothGameSpeed = 1.0f;  // seconds
  float _timeShake = 0.0f;
  int _forceShake = 10;
  glm::vec3 _directionShake{0.0f};
  std::vector<engine::Handle<engine::GameObject>> _winObjects;
  std::string _fireworksAudioClip;

 protected:
  void FollowTarget(float deltaTime) override;

 private:
  void SetFireworks(bool active);

  glm::vec3 _curOffset{0.0f};
  engine::Tween _position;
  engine::Tween _rotation;
  engine::Tween _shake;
};

}  // namespace hc::carving
