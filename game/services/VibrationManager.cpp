/*
 * Sends one medium pulse per call unless an awake profile has vibration off; with no profile
 * awake, the pulse still goes out.
 */
#include "game/services/VibrationManager.h"

#include "engine/input/Vibration.h"
#include "game/profile/DataManager.h"

namespace hc::services {
namespace {
int g_pulses = 0;
}

void VibrationManager::Vibrate() {
  if (profile::DataManager::IsAwake() && !profile::DataManager::Instance().Vibration()) return;
  ++g_pulses;
  engine::Vibration::Medium();
}

int VibrationManager::PulseCount() {
  return g_pulses;
}

}  // namespace hc::services
