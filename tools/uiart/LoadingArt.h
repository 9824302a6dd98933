#pragma once
// The art of the loading screens: the honeycomb logo, its glow and the honey loading bar.
#include "tools/uiart/ArtSheet.h"

namespace hc::tools {

void PaintLoadingArt(ArtSheet& out);

}  // namespace hc::tools
