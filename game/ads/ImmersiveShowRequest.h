#pragma once
// Where to put a loaded in-game display ad: the four show calls of the service are this one
// request, placed in world or local space, with or without the canvas layout of the 2D forms.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/ads/ImmersiveAdType.h"

namespace hc::engine {
class Transform;
}

namespace hc::ads {

class PlaceAdsData;

struct ImmersiveShowRequest {
  PlaceAdsData* place = nullptr;
  int index = 0;
  ImmersiveAdType type = ImmersiveAdType::DisplayCanvas;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // degrees
  glm::vec3 scale{1.0f};
  engine::Transform* parent = nullptr;
  bool local = false;         // position and rotation relative to the parent
  bool canvasLayout = false;  // the 2D forms: anchors, pivot and anchored position below apply
  glm::vec2 anchorMax{0.5f};
  glm::vec2 anchorMin{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec3 anchoredPosition3D{0.0f};
};

}  // namespace hc::ads
