/*
 * Progress is counted in calls, not seconds: from 0 to 1 the first gives about 0.067, and roughly
 * 134 are needed to land.
 */
#include "game/ui/counters/SmoothFloatChanger.h"

#include <cmath>

namespace hc::ui {

bool SmoothFloatChanger::UpdateValue() {
  if (_curValue == _newValue) return false;
  const float step = (_newValue - _curValue) / 15.0f;
  _curValue += step;
  const float left = std::abs(_curValue - _newValue);
  if (left < 2.0f * step || left < kArrive || !std::isfinite(_curValue)) _curValue = _newValue;
  return true;
}

}  // namespace hc::ui
