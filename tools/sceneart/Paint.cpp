/*
 * Computes colours, repeating patterns and signed distances from a point, then combines them to
 * draw a padlock. Randomness comes from hashing integers, so equal coordinates and seeds give
 * equal results: Noise and Scatter hash wrapped cell indices, and Fbm stacks Noise. Distances can
 * be joined before drawing, min for a union and max for an intersection, as Padlock does. No
 * function here keeps state between calls.
 */
#include "tools/sceneart/Paint.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace hc::tools::paint {

glm::vec4 Rgb(int r, int g, int b, float a) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a};
}

glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

glm::vec4 Shade(glm::vec4 c, float factor) {
  return {glm::clamp(glm::vec3(c) * factor, 0.0f, 1.0f), c.a};
}

float Luma(glm::vec4 c) {
  return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// Unlike Mix, amount is not clamped, so a negative value strengthens the colour and one above 1
// overshoots the grey.
glm::vec4 Grey(glm::vec4 c, float amount) {
  const float l = Luma(c);
  return {glm::mix(glm::vec3(c), glm::vec3(l), amount), c.a};
}

// The edges must differ because their gap is the divisor. Passing e0 above e1 gives a falling
// ramp.
float Smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

float Hash(int x, int y, int seed) {
  std::uint32_t n = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  n = (n ^ (n >> 13)) * 1274126177u;
  n ^= n >> 16;
  // Keeps 24 bits, which a float holds exactly, so the quotient cannot round up to 1.
  return static_cast<float>(n & 0xffffffu) / 16777216.0f;
}

float Hash(int n, int seed) {
  return Hash(n, n * 31 + 7, seed);
}

float Noise(glm::vec2 uv, int period, int seed) {
  const glm::vec2 p = uv * static_cast<float>(period);
  const int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y));
  const float fx = p.x - static_cast<float>(x0), fy = p.y - static_cast<float>(y0);
  const auto at = [&](int x, int y) {
    // The second modulo is for negative cells, as % keeps the sign: with period 4, x = -1 gives
    // -1, then 3.
    return Hash(((x % period) + period) % period, ((y % period) + period) % period, seed);
  };
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  return glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), sx), glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx),
                  sy);
}

float Fbm(glm::vec2 uv, int period, int octaves, int seed) {
  float sum = 0.0f, weight = 0.5f, total = 0.0f;
  for (int o = 0; o < octaves; ++o) {
    sum += Noise(uv, period, seed + o * 101) * weight;
    total += weight;
    weight *= 0.5f;
    period *= 2;
  }
  // Dividing by the summed weights restores the range, e.g. 0.875 for three octaves. At least one
  // octave is needed.
  return sum / total;
}

glm::vec4 Scatter(glm::vec2 uv, int period, int seed,
                  const std::function<glm::vec4(glm::vec2, glm::vec3)>& shape) {
  const glm::vec2 p = uv * static_cast<float>(period);
  const int cx = static_cast<int>(std::floor(p.x)), cy = static_cast<int>(std::floor(p.y));
  glm::vec4 out(0.0f);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int gx = cx + dx, gy = cy + dy;
      // Only the hash uses wrapped indices. The point keeps gx and gy, so offsets stay continuous
      // across the seam.
      const int wx = ((gx % period) + period) % period, wy = ((gy % period) + period) % period;
      const glm::vec3 r(Hash(wx, wy, seed), Hash(wx, wy, seed + 1), Hash(wx, wy, seed + 2));
      // Jitter keeps points 0.15 from their cell's borders, so a shape reaching up to 1.15 cells
      // from its point is not cut off by the 3x3 search.
      const glm::vec2 point(static_cast<float>(gx) + 0.15f + 0.7f * r.x,
                            static_cast<float>(gy) + 0.15f + 0.7f * r.y);
      out = Over(shape(p - point, r), out);
    }
  return out;
}

float Circle(glm::vec2 p, glm::vec2 c, float r) {
  return glm::length(p - c) - r;
}

float Box(glm::vec2 p, glm::vec2 c, glm::vec2 half, float radius) {
  // Adding radius shrinks the box before the return line grows it back, so half stays the full
  // half extent, rounded corners included.
  const glm::vec2 q = glm::abs(p - c) - half + radius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
  const glm::vec2 pa = p - a, ba = b - a;
  const float len2 = glm::dot(ba, ba);
  // When a and b coincide, h is 0 and the result is a round dot about a.
  const float h = len2 > 0 ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(pa - ba * h) - halfWidth;
}

float Hexagon(glm::vec2 p, glm::vec2 c, float r) {
  glm::vec2 q = glm::abs(p - c);
  q = glm::vec2(q.y, q.x);  // pointy-top
  const glm::vec2 k(-0.866025404f, 0.5f);
  // Folds the point onto one side by mirroring. The tip (0, r) is swapped to (r, 0), folds to
  // (-0.5r, 0.866r) and ends at distance 0.
  q -= 2.0f * std::min(glm::dot(k, q), 0.0f) * k;
  q -= glm::vec2(std::clamp(q.x, -0.5f * r, 0.5f * r), r * 0.866025404f);
  return glm::length(q) * (q.y > 0.0f ? 1.0f : -1.0f);
}

float Star(glm::vec2 p, glm::vec2 c, int points, float outer, float inner, float angle) {
  // Distance to the star's outline by its polygon, sign by the even-odd rule.
  const int n = points * 2;
  float d = 1e9f;
  bool inside = false;
  glm::vec2 prev;
  for (int i = 0; i <= n; ++i) {
    const float a = angle + 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
    const float r = (i % 2 == 0) ? outer : inner;
    const glm::vec2 v = c + glm::vec2(std::cos(a), std::sin(a)) * r;
    if (i > 0) {
      d = std::min(d, Segment(p, prev, v, 0.0f));
      // The first test requires the edge's ends to differ in y, so the division never meets zero.
      if ((v.y > p.y) != (prev.y > p.y) && p.x < (prev.x - v.x) * (p.y - v.y) / (prev.y - v.y) + v.x)
        inside = !inside;
    }
    prev = v;
  }
  return inside ? -d : d;
}

float Ellipse(glm::vec2 p, glm::vec2 c, glm::vec2 radii) {
  const glm::vec2 q = (p - c) / radii;
  const float k = glm::length(q);
  // Exact along the shorter axis, approximate elsewhere: with radii (4, 2), the point (8, 0) gives
  // 2, though it lies 4 away.
  return (k - 1.0f) * std::min(radii.x, radii.y);
}

glm::vec2 Rotate(glm::vec2 p, float a) {
  const float c = std::cos(a), s = std::sin(a);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

float Cover(float distance, float soft) {
  return std::clamp(0.5f - distance / soft, 0.0f, 1.0f);
}

glm::vec4 Over(glm::vec4 a, glm::vec4 b) {
  const float alpha = a.a + b.a * (1.0f - a.a);
  if (alpha <= 0.0f) return glm::vec4(0.0f);
  // Colours are not premultiplied, hence the division: half-opaque over half-opaque gives alpha
  // 0.75, with a weighing two thirds.
  const glm::vec3 rgb = (glm::vec3(a) * a.a + glm::vec3(b) * b.a * (1.0f - a.a)) / alpha;
  return {rgb, alpha};
}

void Padlock(Picture& art, glm::vec2 c, float size) {
  const float w = size * 0.62f, h = size * 0.48f;
  const glm::vec2 body = c - glm::vec2(0.0f, size * 0.16f);
  const auto shackle = [=](glm::vec2 p) {
    const glm::vec2 s = body + glm::vec2(0.0f, h * 0.5f);
    const float ring = std::abs(Circle(p, s + glm::vec2(0, size * 0.08f), w * 0.34f)) - size * 0.06f;
    return p.y < s.y ? std::max(ring, std::abs(p.x - s.x) - w * 0.34f - size * 0.06f) : ring;
  };
  art.Shadow(
      [&](glm::vec2 p) {
        return Box(p, body - glm::vec2(0, size * 0.03f), {w * 0.5f, h * 0.5f}, size * 0.08f);
      },
      Rgb(0, 0, 0, 0.35f), size * 0.08f);
  // Filled before the body, which overlaps the lower part of the ring.
  art.Fill(shackle, Rgb(188, 190, 198));
  art.Fill(
      [&](glm::vec2 p) {
        return Box(p, body, {w * 0.5f, h * 0.5f}, size * 0.08f);
      },
      [&](glm::vec2 p) { return Mix(Rgb(226, 150, 40), Rgb(255, 214, 90), (p.y - body.y + h * 0.5f) / h); });
  art.Fill(
      [&](glm::vec2 p) {
        return std::min(Circle(p, body + glm::vec2(0, h * 0.08f), size * 0.07f),
                        Box(p, body - glm::vec2(0, h * 0.12f), {size * 0.03f, size * 0.09f}, size * 0.02f));
      },
      Rgb(120, 70, 20));
}

}  // namespace hc::tools::paint
