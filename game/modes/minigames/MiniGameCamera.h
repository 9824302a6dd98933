#pragma once
// The mini-games' camera: follows its target at the offset and angle of the running mini-game,
// easing after it; it lets go of a target that falls out of the world so the fall stays in view
// from above.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/profile/TypeMiniGameEnum.h"

namespace hc::engine {
class Transform;
struct SkyMaterial;
}  // namespace hc::engine

namespace hc::modes::minigames {

class MiniGameCamera : public engine::Component {
 public:
  struct View {
    profile::TypeMiniGameEnum type = profile::TypeMiniGameEnum::TugWar;
    glm::vec3 offset{0.0f, 6.0f, -8.0f};  // camera position minus target position
    glm::vec3 euler{30.0f, 0.0f, 0.0f};   // the camera's rotation, degrees
    float smoothSpeed = 6.0f;
    bool needCheckDownCamera = false;
    // The background behind this mini-game's world; none keeps the camera's.
    std::shared_ptr<engine::SkyMaterial> sky{};
  };
  // Configured, one per mini-game.
  std::vector<View> _views;
  // Height below which a followed target is let go.
  static constexpr float kDropHeight = -5.0f;

  // Jumps to the target's view at once and follows it from then on.
  void Follow(engine::Transform* target, profile::TypeMiniGameEnum type);
  engine::Transform* Target() const { return _target.Get(); }
  // A short shake of the view.
  void Shake(float seconds, const glm::vec3& strength);

  void LateUpdate() override;

 private:
  engine::Handle<engine::Transform> _target;
  View _view;
};

}  // namespace hc::modes::minigames
