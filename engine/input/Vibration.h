#pragma once
// Haptic pulses. A phone buzzes; on desktop a connected game controller rumbles briefly, and
// without one nothing happens. Whether the player wants vibration is the game's call, not this.
//
//   Vibration::Medium();   // one medium-impact pulse
#include <vector>

#include "engine/core/EngineSystem.h"

namespace hc::engine {

class Vibration : public EngineSystem {
 public:
  ~Vibration() override;
  const char* SystemName() const override { return "Vibration"; }

  // A medium-impact pulse on the running engine's Vibration system (nothing without one).
  static void Medium();
  static Vibration* Current();

  void Pulse();
  // Pulses asked for since start, rumble device or not (tests, tools).
  int PulseCount() const { return _pulses; }
  // Rumble devices, fed by the SDL event translator (SDL joystick device index / instance id).
  void OpenController(int deviceIndex);
  void CloseController(int instanceId);
  int OpenControllerCount() const { return static_cast<int>(_controllers.size()); }

 private:
  std::vector<void*> _controllers;  // SDL_GameController*, kept opaque so SDL stays out of here
  int _pulses = 0;
};

}  // namespace hc::engine
