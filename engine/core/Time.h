#pragma once
// Frame clocks. Read anywhere through the static accessors; the engine advances them once per
// frame. Inside FixedUpdate, DeltaTime() is the fixed step.
namespace hc::engine {

struct TimeState {
  double time = 0.0;          // scaled seconds since start
  double unscaledTime = 0.0;  // unscaled seconds since start
  double realtimeSinceStartup = 0.0;
  double fixedTime = 0.0;  // scaled time at the current fixed step
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;  // scaled seconds per fixed step
  float maximumDeltaTime = 1.0f / 3.0f;
  long long frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static double TimeSinceStart();
  static double UnscaledTime();
  static double RealtimeSinceStartup();
  static float TimeScale();
  static void SetTimeScale(float scale);  // negative or NaN is ignored
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float step);  // non-positive is ignored
  static long long FrameCount();
  static const TimeState& State();
};

}  // namespace hc::engine
