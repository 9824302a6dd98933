#pragma once
// The mini-games' sounds: the countdown's ticks and its "go", the rope's pulls, a fall, breaking
// glass, a jump and a landing, the doll's turn and its shot, and running feet.
#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace hc::tools {

struct GeneratedSound {
  std::string name;
  std::function<synth::Buffer()> make;
};

std::vector<GeneratedSound> MiniGameSounds();

}  // namespace hc::tools
