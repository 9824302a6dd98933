#pragma once
// The shown value of an integer counter: each step covers a fifth of the distance left, at least
// one, and lands exactly on the target.
#include <cstdint>

namespace hc::ui {

class SmoothInt64Changer {
 public:
  void Init(std::int64_t value) { _curValue = _newValue = value; }
  void SetNewValue(std::int64_t value) { _newValue = value; }
  std::int64_t CurValue() const { return _curValue; }
  std::int64_t NewValue() const { return _newValue; }
  // One step toward the target; false when it was there already.
  bool UpdateValue();

 private:
  std::int64_t _curValue = 0;
  std::int64_t _newValue = 0;
};

}  // namespace hc::ui
