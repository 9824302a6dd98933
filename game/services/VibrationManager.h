#pragma once
// Haptic feedback for the game: one medium pulse, skipped when the player turned vibration off.
namespace hc::services {

class VibrationManager {
 public:
  static void Vibrate();
  // Pulses asked for since start-up that passed the setting (for tests and the soak tool).
  static int PulseCount();
};

}  // namespace hc::services
