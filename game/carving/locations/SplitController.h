#pragma once
// Splits the screen between the player's camera and the opponent's in the battle mode: the
// opponent on a band at the top in portrait, the two side by side in landscape. The shape is
// checked every frame, so turning the device switches the split on the next frame.
#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/carving/locations/OrientationType.h"

namespace hc::engine {
class Camera;
}

namespace hc::carving {

class SplitController : public engine::Component {
 public:
  // Chooses the split once and starts following the screen's shape.
  void Initial();
  OrientationType InitialOrientation() const;
  void ChangeScreen();
  void Update() override;

  OrientationType CurrentOrientation() const { return _currentOrientation; }

  // Configured fields.
  engine::Handle<engine::Camera> _playerCamera;
  engine::Handle<engine::Camera> _botCamera;
  bool _isSplitPortrait = true;
  bool _isForceOrientation = false;
  OrientationType _orientation = OrientationType::Unknown;
  // The screen's size in pixels; the application's screen when empty.
  std::function<glm::ivec2()> _screenSize;

 private:
  bool _initial = false;
  OrientationType _currentOrientation = OrientationType::Unknown;
};

}  // namespace hc::carving
