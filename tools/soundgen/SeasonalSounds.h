#pragma once
// The holiday modes' sounds: a spooky music loop for Halloween, a sleigh-bell loop for Christmas
// and the chime the Christmas announcement opens with.
#include <vector>

#include "tools/soundgen/MiniGameSounds.h"

namespace hc::tools {

std::vector<GeneratedSound> SeasonalSounds();

}  // namespace hc::tools
