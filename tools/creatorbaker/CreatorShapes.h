#pragma once
// The creator's own shapes, beyond the main mode's figures: bold, friendly silhouettes that read
// well at icon size. Plate units (radius 1, +y up), as the baker's figures.
#include <vector>

#include "tools/cookiebaker/Figures.h"

namespace hc::tools {

std::vector<Figure> CreatorShapes();

}  // namespace hc::tools
