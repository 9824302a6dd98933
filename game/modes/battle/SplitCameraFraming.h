#pragma once
// Where one camera of the split screen stands for each shape of the split. A wide band across the
// top of a tall screen and a tall half of a wide one see the same table very differently: the band
// wants the camera off to one side of the cookie and low, the half wants it square over the cookie
// and a little further back, or the cookie runs off the half's edge.
//
// It follows the split controller's shape after the controller has applied it, so a turned device
// is framed on the frame it turns.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/carving/locations/OrientationType.h"

namespace hc::engine {
class Camera;
}

namespace hc::carving {
class SplitController;
}

namespace hc::modes::battle {

class SplitCameraFraming : public engine::Component {
 public:
  struct Frame {
    glm::vec3 position{0.0f};
    glm::vec3 look{0.0f, 0.0f, 1.0f};
    float fieldOfView = 60.0f;
  };

  // Configured by the scene.
  engine::Handle<carving::SplitController> _splitController;
  engine::Handle<engine::Camera> _camera;
  Frame _portrait;
  Frame _landscape;

  void LateUpdate() override;
  // Puts the camera where `orientation` wants it; the screen without a split keeps the portrait
  // frame.
  void Apply(carving::OrientationType orientation);

  carving::OrientationType Applied() const { return _applied; }

 private:
  carving::OrientationType _applied = carving::OrientationType::Unknown;
  bool _hasApplied = false;
};

}  // namespace hc::modes::battle
