/*
 * Opens the real device only when not headless; if that fails, the mixer object is dropped on
 * return and a null backend takes its place.
 */
#include "engine/audio/SoundBackends.h"

#include <string>

#include "engine/audio/NullSoundBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Log.h"

namespace hc::engine {

std::unique_ptr<SoundBackend> MakeSoundBackend(bool headless) {
  if (headless) return std::make_unique<NullSoundBackend>();
  auto mixer = std::make_unique<SdlMixerBackend>();
  std::string error;
  if (mixer->Open(error)) return mixer;
  Log::Warning("Sound: no audio device (" + error + "); playing silently");
  return std::make_unique<NullSoundBackend>();
}

}  // namespace hc::engine
