#pragma once
// Stand-in for the rate-us manager: remembers how it was initialised.
#include "game/core/Singleton.h"

namespace hc::services {

class RateUsManager : public core::Singleton<RateUsManager> {
 public:
  void Awake() override { engine::GameObject::DontDestroyOnLoad(GetGameObject()); }
  void Init(bool isFirst) {
    isFirst_ = isFirst;
    ++initCalls_;
  }
  bool IsFirst() const { return isFirst_; }
  int InitCalls() const { return initCalls_; }

 private:
  bool isFirst_ = true;
  int initCalls_ = 0;
};

}  // namespace hc::services
