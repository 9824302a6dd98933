#include "tools/cookiebaker/Baker.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace hc::tools {

int BakedCookie::InnerCount() const {
  return static_cast<int>(
      std::count_if(pieces.begin(), pieces.end(), [](const BakedPiece& p) { return p.inner; }));
}

BakedCookie Bake(const std::string& name, const Sdf& figure, const BakeSettings& s) {
  BakedCookie out;
  out.name = name;
  out.plateRadius = s.plateRadius;
  out.thickness = s.thickness;
  // A pointy-top hexagon of circumradius r covers 3*sqrt(3)/2 r^2 of the plate.
  const float plateArea = 3.14159265f * s.plateRadius * s.plateRadius;
  const float r = std::sqrt(plateArea / (2.598076f * static_cast<float>(s.targetPieces)));
  out.pieceRadius = r;
  const float dx = std::sqrt(3.0f) * r, dy = 1.5f * r;
  const int rows = static_cast<int>(std::ceil(s.plateRadius / dy)) + 1;
  const int cols = static_cast<int>(std::ceil(s.plateRadius / dx)) + 1;
  const float limit = s.plateRadius - 0.8f * r;  // whole hexagons only, a thin rim stays smooth
  for (int row = -rows; row <= rows; ++row) {
    for (int col = -cols; col <= cols; ++col) {
      const glm::vec2 c(static_cast<float>(col) * dx + ((row & 1) ? dx * 0.5f : 0.0f),
                        static_cast<float>(row) * dy);
      if (glm::length(c) > limit) continue;
      out.pieces.push_back({c, figure(c / s.plateRadius) < 0.0f});
    }
  }
  // What the needle reaches: its tip plus the piece's trigger (0.9 of the hexagon's radius).
  const float touch = s.needleRadius + 0.9f * r;
  std::vector<glm::vec2> inner;
  for (const auto& p : out.pieces)
    if (p.inner) inner.push_back(p.centre);
  int outer = 0, breakable = 0;
  for (const auto& p : out.pieces) {
    if (p.inner) continue;
    ++outer;
    bool reachable = false;
    for (int k = 0; k < 24 && !reachable; ++k) {
      const float a = 6.2831853f * static_cast<float>(k % 12) / 12.0f;
      const glm::vec2 at = p.centre + glm::vec2(std::cos(a), std::sin(a)) * touch * (k < 12 ? 0.5f : 0.85f);
      float nearest = 1e9f;
      for (const glm::vec2& in : inner) nearest = std::min(nearest, glm::length(in - at));
      reachable = nearest > touch * 1.08f;
    }
    breakable += reachable;
  }
  out.breakablePercent = outer ? 100.0f * static_cast<float>(breakable) / static_cast<float>(outer) : 100.0f;
  out.maskSize = s.maskSize;
  out.mask.resize(static_cast<size_t>(s.maskSize * s.maskSize));
  const float pixel = 2.0f / static_cast<float>(s.maskSize);  // plate units per pixel
  for (int y = 0; y < s.maskSize; ++y) {
    for (int x = 0; x < s.maskSize; ++x) {
      // Row 0 is the far edge of the plate (+y), as images are stored top down.
      const glm::vec2 p(-1.0f + (static_cast<float>(x) + 0.5f) * pixel,
                        1.0f - (static_cast<float>(y) + 0.5f) * pixel);
      const float coverage = std::clamp(0.5f - figure(p) / pixel, 0.0f, 1.0f);
      out.mask[static_cast<size_t>(y * s.maskSize + x)] =
          static_cast<unsigned char>(std::lround(coverage * 255.0f));
    }
  }
  return out;
}

}  // namespace hc::tools
