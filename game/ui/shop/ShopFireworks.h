#pragma once
// The burst over a prize: sparks fly out from the centre and fade, while soft rays turn behind
// them. It starts over each time its object is shown and runs on real time.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class Image;
}

namespace hc::ui {

class ShopFireworks : public engine::Component {
 public:
  static constexpr float kSeconds = 1.4f;

  // Configured by the shop's builder.
  std::vector<engine::Handle<engine::Image>> _sparks;
  engine::Handle<engine::Image> _rays;
  float _reach = 230.0f;

  void OnEnable() override;
  void Update() override;
  float Elapsed() const { return _time; }

 private:
  void Pose();

  float _time = 0.0f;
  std::vector<glm::vec2> _directions;
  std::vector<float> _speeds;
};

}  // namespace hc::ui
