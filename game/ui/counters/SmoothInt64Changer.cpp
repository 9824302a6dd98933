#include "game/ui/counters/SmoothInt64Changer.h"

namespace hc::ui {

bool SmoothInt64Changer::UpdateValue() {
  if (_curValue == _newValue) return false;
  // The distance is taken in unsigned arithmetic: between the two ends of the 64-bit range it has
  // no signed value.
  const bool rising = _newValue > _curValue;
  const std::uint64_t distance =
      rising ? static_cast<std::uint64_t>(_newValue) - static_cast<std::uint64_t>(_curValue)
             : static_cast<std::uint64_t>(_curValue) - static_cast<std::uint64_t>(_newValue);
  std::uint64_t step = distance / 5;
  if (step < 1) step = 1;
  const std::uint64_t left = distance - step;
  if (left < 2)
    _curValue = _newValue;
  else
    _curValue = rising ? static_cast<std::int64_t>(static_cast<std::uint64_t>(_curValue) + step)
                       : static_cast<std::int64_t>(static_cast<std::uint64_t>(_curValue) - step);
  return true;
}

}  // namespace hc::ui
