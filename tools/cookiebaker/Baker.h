#pragma once
// Lays a honeycomb of small hexagonal pieces over a round plate and sorts them into the figure
// (inner, to keep) and the plate (outer, to break away).
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "tools/cookiebaker/Sdf.h"

namespace hc::tools {

struct BakeSettings {
  float plateRadius = 2.5f;  // world units
  int targetPieces = 2000;   // roughly; the hex size is derived from it
  float thickness = 0.08f;
  int maskSize = 256;          // pixels of the figure mask
  float needleRadius = 0.06f;  // the tools' tip: what a touch reaches
};

struct BakedPiece {
  glm::vec2 centre;  // world units in the cookie plane (x right, y away from the player)
  bool inner;
};

struct BakedCookie {
  std::string name;
  float plateRadius = 0;
  float pieceRadius = 0;  // circumradius of a hexagon
  float thickness = 0;
  std::vector<BakedPiece> pieces;
  std::vector<unsigned char> mask;  // maskSize x maskSize, 255 inside the figure, anti-aliased edge
  int maskSize = 0;
  int InnerCount() const;
  // Share (percent) of plate pieces a steady hand can break without touching the figure: some
  // point within reach of the piece stays out of reach of every figure piece.
  float breakablePercent = 100.0f;
};

BakedCookie Bake(const std::string& name, const Sdf& figure, const BakeSettings& settings);

}  // namespace hc::tools
