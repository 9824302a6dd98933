/*
 * Each maker captures its arguments by value and returns a closure that is evaluated point by
 * point, so a shape never refers back to its maker's variables. Stars and regular polygons reduce
 * to Polygon, strokes to Capsule and Union, while the combining functions wrap other shapes and
 * choose between or remap their distances.
 */
#include "tools/cookiebaker/Sdf.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace hc::tools {
namespace {
glm::vec2 Rotate(glm::vec2 p, float degrees) {
  const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// Projects p onto the line and clamps the share h to the segment, 0 at a and 1 at b. Coincident
// ends would divide by zero, so they count as the point a.
float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 pa = p - a, ba = b - a;
  const float len2 = glm::dot(ba, ba);
  const float h = len2 > 0 ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(pa - ba * h);
}
}  // namespace

Sdf Circle(glm::vec2 centre, float radius) {
  return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

Sdf Box(glm::vec2 centre, glm::vec2 half, float angle, float corner) {
  return [=](glm::vec2 p) {
    // Turning the point by -angle turns the box by +angle. The half size shrinks by corner and the
    // final subtraction grows it back, which rounds the corners, so corner must not exceed either
    // half size.
    const glm::vec2 q = glm::abs(Rotate(p - centre, -angle)) - (half - glm::vec2(corner));
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
  };
}

Sdf Capsule(glm::vec2 a, glm::vec2 b, float radius) {
  return [=](glm::vec2 p) { return SegmentDistance(p, a, b) - radius; };
}

Sdf Polygon(std::vector<glm::vec2> pts) {
  return [pts = std::move(pts)](glm::vec2 p) {
    float d = std::numeric_limits<float>::max();
    bool inside = false;
    // j trails i and starts at the last point, which brings in the closing edge.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      d = std::min(d, SegmentDistance(p, pts[j], pts[i]));
      const glm::vec2 a = pts[i], b = pts[j];
      // Comparing y this way counts a shared vertex once and skips level edges, which would divide
      // by zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -d : d;
  };
}

Sdf Star(glm::vec2 centre, int points, float outer, float innerShare, float angle) {
  std::vector<glm::vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    const float r = (i % 2 == 0) ? outer : outer * innerShare;
    const float a = glm::radians(angle + 180.0f * static_cast<float>(i) / static_cast<float>(points));
    pts.push_back(centre + r * glm::vec2(std::cos(a), std::sin(a)));
  }
  return Polygon(std::move(pts));
}

Sdf RegularPolygon(glm::vec2 centre, int sides, float radius, float angle) {
  std::vector<glm::vec2> pts;
  for (int i = 0; i < sides; ++i) {
    const float a = glm::radians(angle + 360.0f * static_cast<float>(i) / static_cast<float>(sides));
    pts.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
  }
  return Polygon(std::move(pts));
}

Sdf Stroke(const std::vector<glm::vec2>& points, float radius) {
  std::vector<Sdf> parts;
  for (size_t i = 1; i < points.size(); ++i) parts.push_back(Capsule(points[i - 1], points[i], radius));
  return Union(std::move(parts));
}

Sdf Union(std::vector<Sdf> shapes) {
  return [shapes = std::move(shapes)](glm::vec2 p) {
    float d = std::numeric_limits<float>::max();
    for (const Sdf& s : shapes) d = std::min(d, s(p));
    return d;
  };
}

Sdf Subtract(Sdf shape, Sdf hole) {
  return [=](glm::vec2 p) { return std::max(shape(p), -hole(p)); };
}

Sdf Intersect(Sdf a, Sdf b) {
  return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}

Sdf Translate(Sdf shape, glm::vec2 offset) {
  return [=](glm::vec2 p) { return shape(p - offset); };
}

// Multiplying by factor turns the result back into plate units; factor must be positive.
Sdf Scale(Sdf shape, float factor) {
  return [=](glm::vec2 p) { return shape(p / factor) * factor; };
}

}  // namespace hc::tools
