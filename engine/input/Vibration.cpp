#include "engine/input/Vibration.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace hc::engine {
namespace {

// A medium impact on a phone is a short, firm tap; this is its feel on a controller's motors.
constexpr Uint16 kLowMotor = 0x6000;
constexpr Uint16 kHighMotor = 0x9000;
constexpr Uint32 kPulseMs = 40;

}  // namespace

Vibration::~Vibration() {
  for (void* c : _controllers) SDL_GameControllerClose(static_cast<SDL_GameController*>(c));
}

Vibration* Vibration::Current() {
  return Engine::TryGetSystem<Vibration>();
}

void Vibration::Medium() {
  if (Vibration* v = Current()) v->Pulse();
}

void Vibration::Pulse() {
  ++_pulses;
  for (void* c : _controllers)
    SDL_GameControllerRumble(static_cast<SDL_GameController*>(c), kLowMotor, kHighMotor, kPulseMs);
}

void Vibration::OpenController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) {
    Log::Warning(std::string("Vibration: could not open game controller: ") + SDL_GetError());
    return;
  }
  if (std::find(_controllers.begin(), _controllers.end(), c) != _controllers.end()) {
    SDL_GameControllerClose(c);  // SDL counts opens; the one we hold is enough
    return;
  }
  _controllers.push_back(c);
}

void Vibration::CloseController(int instanceId) {
  for (auto it = _controllers.begin(); it != _controllers.end(); ++it) {
    auto* c = static_cast<SDL_GameController*>(*it);
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == instanceId) {
      SDL_GameControllerClose(c);
      _controllers.erase(it);
      return;
    }
  }
}

}  // namespace hc::engine
