/*
 * Keeps a float RGBA image as one row-major vector and draws on it by visiting pixel centres. Fill
 * and Shadow turn a shape's distance into alpha, Draw resamples another picture through Sample,
 * and all three finish in Blend, so the order of calls decides what lies on top. Paint and Map
 * overwrite pixels instead. Colours carry straight, not premultiplied, alpha and stay unclamped
 * until SavePng converts them to bytes.
 */
#include "tools/sceneart/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Texture.h"

namespace hc::tools {

Picture::Picture(int width, int height, glm::vec4 fill)
    : _w(width), _h(height), _px(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

// Coordinates outside the picture read the nearest edge pixel, which gives Sample its edge
// clamping. Width and height must be at least 1 for the clamp ranges to be valid.
glm::vec4 Picture::Get(int x, int y) const {
  x = std::clamp(x, 0, _w - 1);
  y = std::clamp(y, 0, _h - 1);
  return _px[static_cast<size_t>(y) * static_cast<size_t>(_w) + static_cast<size_t>(x)];
}

void Picture::Set(int x, int y, glm::vec4 c) {
  if (x < 0 || y < 0 || x >= _w || y >= _h) return;
  _px[static_cast<size_t>(y) * static_cast<size_t>(_w) + static_cast<size_t>(x)] = c;
}

// Source-over for straight alpha: alpha 0.5 over alpha 0.5 gives a = 0.75, and the colour is two
// thirds c and one third d.
void Picture::Blend(int x, int y, glm::vec4 c) {
  if (x < 0 || y < 0 || x >= _w || y >= _h) return;
  glm::vec4& d = _px[static_cast<size_t>(y) * static_cast<size_t>(_w) + static_cast<size_t>(x)];
  const float a = c.a + d.a * (1.0f - c.a);
  // Both layers are fully transparent here, and dividing by a would give NaN.
  if (a <= 0.0f) return;
  const glm::vec3 rgb = (glm::vec3(c) * c.a + glm::vec3(d) * d.a * (1.0f - c.a)) / a;
  d = glm::vec4(rgb, a);
}

void Picture::Paint(const std::function<glm::vec4(glm::vec2, glm::vec2)>& f) {
  for (int y = 0; y < _h; ++y)
    for (int x = 0; x < _w; ++x) {
      const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      Set(x, y, f(p / glm::vec2(static_cast<float>(_w), static_cast<float>(_h)), p));
    }
}

void Picture::Fill(const Sdf& distance, const std::function<glm::vec4(glm::vec2)>& f) {
  for (int y = 0; y < _h; ++y)
    for (int x = 0; x < _w; ++x) {
      const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // The edge is one pixel wide: distance -0.5 gives 1, 0 gives 0.5 and +0.5 gives 0.
      const float cover = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
      if (cover <= 0.0f) continue;
      glm::vec4 c = f(p);
      c.a *= cover;
      Blend(x, y, c);
    }
}

void Picture::Fill(const Sdf& distance, glm::vec4 c) {
  Fill(distance, [c](glm::vec2) { return c; });
}

void Picture::Shadow(const Sdf& distance, glm::vec4 c, float softness) {
  for (int y = 0; y < _h; ++y)
    for (int x = 0; x < _w; ++x) {
      const float d = distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      // Full strength inside and at the edge, nothing from `softness` outwards; halfway t is 0.5
      // and the squared falloff leaves a quarter of the alpha. `softness` must be positive.
      const float t = std::clamp(1.0f - d / softness, 0.0f, 1.0f);
      if (t <= 0.0f) continue;
      glm::vec4 s = c;
      s.a *= t * t;
      Blend(x, y, s);
    }
}

void Picture::Draw(const Picture& other, glm::vec2 at, float scale, float opacity) {
  const int x0 = static_cast<int>(std::floor(at.x)), y0 = static_cast<int>(std::floor(at.y));
  const int x1 = static_cast<int>(std::ceil(at.x + static_cast<float>(other.Width()) * scale));
  const int y1 = static_cast<int>(std::ceil(at.y + static_cast<float>(other.Height()) * scale));
  for (int y = std::max(0, y0); y < std::min(_h, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(_w, x1); ++x) {
      // Works backwards from each target pixel, so scaling up leaves no holes. At scale 0.5 and a
      // whole-numbered `at`, each sample falls between four pixels and averages them.
      const glm::vec2 local =
          (glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - at) / scale;
      glm::vec4 c = other.Sample(
          local / glm::vec2(static_cast<float>(other.Width()), static_cast<float>(other.Height())), false);
      // The box was rounded outwards, so its border can hold centres beyond `other`, where Sample
      // would smear the edge pixels.
      if (local.x < 0 || local.y < 0 || local.x > static_cast<float>(other.Width()) ||
          local.y > static_cast<float>(other.Height()))
        continue;
      c.a *= opacity;
      Blend(x, y, c);
    }
}

glm::vec4 Picture::Sample(glm::vec2 uv, bool wrap) const {
  // The half pixel makes whole numbers fall on pixel centres, so uv 0.5 / _w reads column 0
  // unmixed.
  glm::vec2 p = uv * glm::vec2(static_cast<float>(_w), static_cast<float>(_h)) - 0.5f;
  const int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y));
  const float fx = p.x - static_cast<float>(x0), fy = p.y - static_cast<float>(y0);
  const auto at = [&](int x, int y) {
    if (wrap) {
      // % keeps the sign of a negative number: with _w = 8, x = -1 gives -1, then 7.
      x = ((x % _w) + _w) % _w;
      y = ((y % _h) + _h) % _h;
    }
    return Get(x, y);
  };
  return glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), fx), glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx),
                  fy);
}

void Picture::Map(const std::function<glm::vec4(glm::vec4)>& f) {
  for (glm::vec4& c : _px) c = f(c);
}

bool Picture::SavePng(const std::filesystem::path& path) const {
  std::vector<std::uint8_t> rgba(static_cast<size_t>(_w) * static_cast<size_t>(_h) * 4);
  for (int y = 0; y < _h; ++y)
    for (int x = 0; x < _w; ++x) {
      // Lighting can push a channel above 1, which would not fit in a byte.
      const glm::vec4 c = glm::clamp(Get(x, y), 0.0f, 1.0f);
      // PNG rows run top to bottom.
      std::uint8_t* o =
          &rgba[(static_cast<size_t>(_h - 1 - y) * static_cast<size_t>(_w) + static_cast<size_t>(x)) * 4];
      for (int k = 0; k < 4; ++k) o[k] = static_cast<std::uint8_t>(std::lround(c[k] * 255.0f));
    }
  return hc::engine::Texture::SavePng(path, _w, _h, rgba);
}

}  // namespace hc::tools
