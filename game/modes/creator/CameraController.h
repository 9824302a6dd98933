#pragma once
// The creator's camera: a pose over the table for the menu, one close over the shape being
// designed, one for carving; and the fireworks when a design is saved.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace hc::engine {
class Camera;
class GameObject;
}  // namespace hc::engine

namespace hc::modes::creator {

class CameraController : public engine::Component {
 public:
  struct Pose {
    glm::vec3 offset{0.0f};
    glm::vec3 rotation{0.0f};  // Euler angles, degrees
    float duration = 1.0f;
  };

  engine::Handle<engine::Camera> _camera;
  engine::Ease _animType = engine::Ease::Linear;
  Pose _menu, _creator, _game;
  std::vector<engine::GameObject*> _fireworksObjects;
  std::string _fireworksAudioClip;

  void ToMenuPosition() { MoveTo(_menu); }
  void ToCreatorPosition() { MoveTo(_creator); }
  void ToGamePosition() { MoveTo(_game); }
  void ShowFireworks();
  void HideFireworks();

 private:
  void MoveTo(const Pose& pose);
};

}  // namespace hc::modes::creator
