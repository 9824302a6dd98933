#pragma once
// The holiday modes' figures, in play order: friendly bold shapes first, then thin parts and
// holes. Same plate units as the main figures (plate radius 1, +y up).
#include <vector>

#include "tools/cookiebaker/Figures.h"

namespace hc::tools {

std::vector<Figure> HalloweenFigures();
std::vector<Figure> ChristmasFigures();

}  // namespace hc::tools
