#pragma once
// How a colouring looks on the cookie's pieces: a tint over the dough, or over a picture of its own
// (chocolate, sprinkles) laid once across the plate.
#include <string>

#include <glm/vec3.hpp>

namespace hc::modes::creator {

struct CookieColoring {
  std::string _name;  // materials are kept by this name
  glm::vec3 _color{1.0f};
  std::string _texture;  // content path of a tiling picture; empty: the plain dough
};

}  // namespace hc::modes::creator
