#pragma once
// Told about every application state change, even when the state stays the same.
#include "game/base/StateGameEnum.h"

namespace hc::core {

class IChangeState {
 public:
  virtual ~IChangeState() = default;
  virtual void OnChangeState(base::StateGameEnum newState) = 0;
};

}  // namespace hc::core
