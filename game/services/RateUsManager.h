#pragma once
// Stand-in for the rate-us manager: remembers how it was initialised.
#include "game/base/Singleton.h"

namespace hc::services {

class RateUsManager : public base::Singleton<RateUsManager> {
 public:
  void Awake() override { engine::GameObject::DontDestroyOnLoad(GetGameObject()); }
  void Init(bool isFirst) {
    _isFirst = isFirst;
    ++_initCalls;
  }
  bool IsFirst() const { return _isFirst; }
  int InitCalls() const { return _initCalls; }

 private:
  bool _isFirst = true;
  int _initCalls = 0;
};

}  // namespace hc::services
