#pragma once
// Stand-in for the connection monitor: only created at start-up; its checks come with the ad
// adapter.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace hc::ads {

class InternetConnectionMonitor : public engine::Component {
 public:
  void Awake() override { engine::GameObject::DontDestroyOnLoad(GetGameObject()); }
};

}  // namespace hc::ads
