#pragma once
// The contract between the frame loop and the engine's subsystems (input, physics, tweens, audio,
// rendering, UI). A system is added once to the Engine and lives as long as it; each hook is called
// at its place in the frame:
//
//   OnFrameBegin (input) -> OnFixedStep (physics, before FixedUpdate) x N -> Update ->
//   routines -> delayed calls -> OnTweens -> LateUpdate -> OnDraw -> end-of-frame routines ->
//   destruction -> scene load (OnSceneUnloading / OnSceneLoaded) -> OnFrameEnd
#include <string>

namespace hc::engine {

class Scene;
struct TimeState;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual const char* SystemName() const = 0;
  virtual void OnFrameBegin() {}
  virtual void OnFixedStep(float /*step*/) {}
  virtual void OnTweens(const TimeState& /*time*/) {}
  virtual void OnDraw() {}
  virtual void OnFrameEnd() {}
  virtual void OnSceneUnloading(Scene& /*scene*/) {}
  virtual void OnSceneLoaded(Scene& /*scene*/) {}
  virtual void OnApplicationQuit() {}
};

}  // namespace hc::engine
