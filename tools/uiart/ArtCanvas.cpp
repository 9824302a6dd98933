/*
 * Paints shapes given as distance functions into a float picture and saves it as PNG. Fill and
 * Shadow call the distance at every pixel's centre, turn it into coverage and hand the weighted
 * colour to Blend, which lays it over what is there, so the order of calls is the order of layers.
 * The static shape functions supply distances that callers can grow by subtracting, join with min
 * and intersect with max. Colours are kept with straight alpha throughout.
 */
#include "tools/uiart/ArtCanvas.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Texture.h"

namespace hc::tools {

// Starts fully transparent, so unpainted pixels stay see-through in the PNG.
ArtCanvas::ArtCanvas(int width, int height)
    : _w(width), _h(height), _px(static_cast<size_t>(width) * height, glm::vec4(0.0f)) {}

void ArtCanvas::Blend(int x, int y, glm::vec4 c) {
  glm::vec4& d = _px[static_cast<size_t>(y) * _w + x];
  // The usual "over" mix. Dividing by the combined alpha brings the colour back to straight alpha;
  // the early return avoids a division by zero. Half-opaque paint over a half-opaque pixel gives
  // alpha 0.75, with the new colour weighing two thirds.
  const float a = c.a + d.a * (1.0f - c.a);
  if (a <= 0.0f) return;
  const glm::vec3 rgb = (glm::vec3(c) * c.a + glm::vec3(d) * d.a * (1.0f - c.a)) / a;
  d = glm::vec4(rgb, a);
}

void ArtCanvas::Fill(const std::function<float(glm::vec2)>& distance,
                     const std::function<glm::vec4(glm::vec2)>& colorAt) {
  for (int y = 0; y < _h; ++y)
    for (int x = 0; x < _w; ++x) {
      const glm::vec2 p(x + 0.5f, y + 0.5f);
      // A pixel centred on the edge is half covered; half a pixel further in it is full, half a
      // pixel out it is empty.
      const float cover = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
      if (cover <= 0.0f) continue;
      glm::vec4 c = colorAt(p);
      c.a *= cover;
      Blend(x, y, c);
    }
}

void ArtCanvas::Fill(const std::function<float(glm::vec2)>& distance, glm::vec4 color) {
  Fill(distance, [color](glm::vec2) { return color; });
}

void ArtCanvas::Shadow(const std::function<float(glm::vec2)>& distance, glm::vec4 color, float softness) {
  for (int y = 0; y < _h; ++y)
    for (int x = 0; x < _w; ++x) {
      const float d = distance({x + 0.5f, y + 0.5f});
      // Full strength inside the shape. Squaring t makes the fade drop quickly at first and end
      // gently: 3 pixels out with softness 6 leaves a quarter. The softness must be above zero.
      const float t = std::clamp(1.0f - d / softness, 0.0f, 1.0f);
      if (t <= 0.0f) continue;
      glm::vec4 c = color;
      c.a *= t * t;
      Blend(x, y, c);
    }
}

bool ArtCanvas::SavePng(const std::filesystem::path& path) const {
  std::vector<std::uint8_t> rgba(static_cast<size_t>(_w) * _h * 4);
  for (int y = 0; y < _h; ++y)
    for (int x = 0; x < _w; ++x) {
      // Clamped so the rounded value fits a byte.
      const glm::vec4 c = glm::clamp(_px[static_cast<size_t>(y) * _w + x], 0.0f, 1.0f);
      // PNG rows run top to bottom.
      std::uint8_t* o = &rgba[(static_cast<size_t>(_h - 1 - y) * _w + x) * 4];
      for (int k = 0; k < 4; ++k) o[k] = static_cast<std::uint8_t>(std::lround(c[k] * 255.0f));
    }
  return hc::engine::Texture::SavePng(path, _w, _h, rgba);
}

float ArtCanvas::RoundedBox(glm::vec2 p, glm::vec2 center, glm::vec2 half, float radius) {
  // The radius is part of `half`, not added to it. For half (10, 5) and radius 2, a point 13 to
  // the right of the centre gives q = (5, -3) and a distance of 5 - 2 = 3.
  const glm::vec2 q = glm::abs(p - center) - half + radius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float ArtCanvas::Circle(glm::vec2 p, glm::vec2 center, float radius) {
  return glm::length(p - center) - radius;
}

float ArtCanvas::Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
  const glm::vec2 pa = p - a, ba = b - a;
  // Clamping to the ends gives the line round caps. The points a and b must differ, or this
  // divides by zero.
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - halfWidth;
}

float ArtCanvas::Hexagon(glm::vec2 p, glm::vec2 center, float r) {
  // Pointy-top hexagon of circumradius r.
  glm::vec2 q = glm::abs(p - center);
  const glm::vec2 k(-0.866025404f, 0.5f);
  // The abs above and this mirroring fold all six sides onto one, which lies 0.866 r above the
  // centre and reaches 0.5 r to either side. The sign then depends only on being above or below
  // it.
  q -= 2.0f * std::min(glm::dot(k, q), 0.0f) * k;
  q -= glm::vec2(std::clamp(q.x, -0.5f * r, 0.5f * r), r * 0.866025404f);
  return glm::length(q) * (q.y > 0.0f ? 1.0f : -1.0f);
}

float ArtCanvas::Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const glm::vec2 e0 = b - a, e1 = c - b, e2 = a - c;
  const glm::vec2 v0 = p - a, v1 = p - b, v2 = p - c;
  const auto proj = [](glm::vec2 v, glm::vec2 e) {
    return v - e * std::clamp(glm::dot(v, e) / glm::dot(e, e), 0.0f, 1.0f);
  };
  const glm::vec2 pq0 = proj(v0, e0), pq1 = proj(v1, e1), pq2 = proj(v2, e2);
  // The sign of the winding, so the corners may be given in either order.
  const float s = (e0.x * e2.y - e0.y * e2.x) > 0 ? 1.0f : -1.0f;
  const glm::vec2 d = glm::min(glm::min(glm::vec2(glm::dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                                        glm::vec2(glm::dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                               glm::vec2(glm::dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
  // d.x is the smallest squared distance to a side. d.y is the smallest of the three side tests,
  // so it is positive only when the point is inside all of them, which makes the result negative
  // there.
  return -std::sqrt(d.x) * (d.y > 0 ? 1.0f : -1.0f);
}

}  // namespace hc::tools
