#pragma once
// Stand-in for the boot sequence until it is written: one frame after its scene starts, loads the
// next scene of the build order.
#include "engine/core/Component.h"

namespace hc::core {

class NextSceneLoader : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Routine LoadNext();
};

}  // namespace hc::core
