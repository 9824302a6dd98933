#pragma once
// Hands the trigger contacts of its object to whoever listens: the doll hears what its bullet hit.
#include <functional>

#include "engine/core/Component.h"

namespace hc::modes::minigames::redlight {

class TriggerRelay : public engine::Component {
 public:
  std::function<void(engine::Collider&)> onTriggerEnter;

  void OnTriggerEnter(engine::Collider& other) override {
    if (onTriggerEnter) onTriggerEnter(other);
  }
};

}  // namespace hc::modes::minigames::redlight
