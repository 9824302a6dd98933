#pragma once
// The figures pressed into the cookies, in play order: simple bold shapes first, then shapes with
// thin parts, holes and several islands. Coordinates are in plate units (plate radius 1, +y up).
#include <string>
#include <vector>

#include "tools/cookiebaker/Sdf.h"

namespace hc::tools {

struct Figure {
  std::string name;
  Sdf shape;
};

std::vector<Figure> AllFigures();

}  // namespace hc::tools
