#pragma once
// Told about every application state change, even when the state stays the same.
#include "game/core/StateGameEnum.h"

namespace hc::core {

class IChangeState {
 public:
  virtual ~IChangeState() = default;
  virtual void OnChangeState(StateGameEnum newState) = 0;
};

}  // namespace hc::core
