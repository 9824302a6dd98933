/*
 * Moves the camera between fixed poses with two tweens, one for position and one for rotation, and
 * switches the fireworks objects on and off. A pose change hides the fireworks first, even when
 * there is no camera to move.
 */
#include "game/modes/creator/CameraController.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace hc::modes::creator {

void CameraController::MoveTo(const Pose& pose) {
  HideFireworks();
  engine::Camera* camera = _camera.Get();
  if (!camera) return;
  // The earlier pair is stopped before a jump as well as before a new move; an unfinished tween
  // would go on pulling the camera off the new pose.
  engine::Tweens::Kill("setPosition");
  engine::Tweens::Kill("setRotation");
  engine::Transform& t = camera->GetTransform();
  if (pose.duration <= 0.0f) {
    t.SetPosition(pose.offset);
    t.SetEulerAngles(pose.rotation);
    return;
  }
  engine::Tweens::Move(t, pose.offset, pose.duration).SetEase(_animType).SetId("setPosition");
  engine::Tweens::Rotate(t, pose.rotation, pose.duration).SetEase(_animType).SetId("setRotation");
}

void CameraController::ShowFireworks() {
  for (engine::GameObject* object : _fireworksObjects)
    if (object) object->SetActive(true);
  if (!_fireworksAudioClip.empty()) engine::Sound::PlayEffect(_fireworksAudioClip);
}

void CameraController::HideFireworks() {
  for (engine::GameObject* object : _fireworksObjects)
    if (object) object->SetActive(false);
}

}  // namespace hc::modes::creator
