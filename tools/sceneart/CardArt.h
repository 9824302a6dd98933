#pragma once
// The card bonus's cards (the back, a face per kind of prize, the video mark) and the little
// pieces of the location screens (the step strip's cells and the sunburst behind a new picture).
#include <string>
#include <utility>
#include <vector>

#include "tools/sceneart/Picture.h"

namespace hc::tools {

// Every picture with the file stem it is saved under, relative to content/.
std::vector<std::pair<std::string, Picture>> CardPictures();
std::vector<std::pair<std::string, Picture>> LocationUiPictures();

}  // namespace hc::tools
