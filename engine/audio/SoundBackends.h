#pragma once
// Picks the sound backend for a run: the null backend headless, SDL2_mixer otherwise, and the null
// backend again (with a warning) when the machine has no audio device, so the game still runs.
#include <memory>

#include "engine/audio/SoundBackend.h"

namespace hc::engine {

std::unique_ptr<SoundBackend> MakeSoundBackend(bool headless);

}  // namespace hc::engine
