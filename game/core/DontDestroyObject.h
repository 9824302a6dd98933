#pragma once
// Keeps its object alive across scene loads.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace hc::core {

class DontDestroyObject : public engine::Component {
 public:
  void Awake() override { engine::GameObject::DontDestroyOnLoad(GetGameObject()); }
};

}  // namespace hc::core
