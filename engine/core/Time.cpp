/*
 * Forwards clock reads to the running engine's one TimeState, picking fixed-step or frame values
 * by its inFixedStep flag; the two setters write to that same state.
 */
#include "engine/core/Time.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace hc::engine {

const TimeState& Time::State() {
  return Engine::Current().Clock();
}

float Time::DeltaTime() {
  const TimeState& s = State();
  return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::UnscaledDeltaTime() {
  return State().unscaledDeltaTime;
}
double Time::TimeSinceStart() {
  return State().inFixedStep ? State().fixedTime : State().time;
}
double Time::UnscaledTime() {
  return State().unscaledTime;
}
double Time::RealtimeSinceStartup() {
  return State().realtimeSinceStartup;
}
float Time::TimeScale() {
  return State().timeScale;
}
float Time::FixedDeltaTime() {
  return State().fixedDeltaTime;
}
long long Time::FrameCount() {
  return State().frameCount;
}

void Time::SetTimeScale(float scale) {
  // NaN fails every comparison, so the negated test rejects it along with negatives. Zero passes
  // here, while SetFixedDeltaTime refuses it.
  if (!(scale >= 0.0f) || std::isinf(scale)) return;
  Engine::Current().MutableClock().timeScale = scale;
}

void Time::SetFixedDeltaTime(float step) {
  if (!(step > 0.0f) || std::isinf(step)) return;
  Engine::Current().MutableClock().fixedDeltaTime = step;
}

}  // namespace hc::engine
