#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "tools/uiart/ArtCanvas.h"
#include "tools/uiart/ArtSheet.h"

namespace hc::tools {
namespace {

using glm::vec2;
using glm::vec4;

const vec4 kShadow = Rgb(64, 32, 12, 0.42f);
const vec4 kCocoa = Rgb(92, 48, 22);
const vec4 kCream = Rgb(255, 248, 232);

// Distance to a triangle (negative inside), for arrows and play marks.
float Triangle(vec2 p, vec2 a, vec2 b, vec2 c) {
  const vec2 e0 = b - a, e1 = c - b, e2 = a - c;
  const vec2 v0 = p - a, v1 = p - b, v2 = p - c;
  const auto proj = [](vec2 v, vec2 e) {
    return v - e * glm::clamp(glm::dot(v, e) / glm::dot(e, e), 0.0f, 1.0f);
  };
  const vec2 pq0 = proj(v0, e0), pq1 = proj(v1, e1), pq2 = proj(v2, e2);
  const float s = (e0.x * e2.y - e0.y * e2.x) > 0 ? 1.0f : -1.0f;
  const vec2 d = glm::min(glm::min(vec2(glm::dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                                   vec2(glm::dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                          vec2(glm::dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
  return -std::sqrt(d.x) * (d.y > 0 ? 1.0f : -1.0f);
}

// A round candy button in cream with a honey lip: the face the icons sit on.
ArtCanvas RoundCandy(int size, vec4 top, vec4 bottom, vec4 lip) {
  ArtCanvas art(size, size);
  const float r = size * 0.5f - 9.0f;
  const vec2 c(size * 0.5f, size * 0.5f + 4.0f);
  art.Shadow([&](vec2 p) { return ArtCanvas::Circle(p, c - vec2(0, 8), r); }, kShadow, 7.0f);
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c - vec2(0, 5), r); }, lip);
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, r); },
           [&](vec2 p) { return Mix(bottom, top, (p.y - c.y + r) / (2 * r)); });
  art.Fill(
      [&](vec2 p) {
        return ArtCanvas::RoundedBox(p, c + vec2(0, r * 0.5f), vec2(r * 0.55f, r * 0.22f), r * 0.22f);
      },
      vec4(1, 1, 1, 0.32f));
  return art;
}

// A little house: the way back to the menu.
ArtCanvas HomeIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const vec2 roofL(s * 0.12f, s * 0.52f), roofR(s * 0.88f, s * 0.52f), roofTop(s * 0.5f, s * 0.88f);
  const auto house = [&](vec2 p) {
    const float roof = Triangle(p, roofL, roofR, roofTop);
    const float body =
        ArtCanvas::RoundedBox(p, vec2(s * 0.5f, s * 0.33f), vec2(s * 0.28f, s * 0.22f), s * 0.04f);
    return std::min(roof, body);
  };
  art.Fill([&](vec2 p) { return house(p) - s * 0.045f; }, kCocoa);
  art.Fill(house, kCream);
  art.Fill(
      [&](vec2 p) {
        return ArtCanvas::RoundedBox(p, vec2(s * 0.5f, s * 0.24f), vec2(s * 0.08f, s * 0.13f), s * 0.03f);
      },
      kCocoa);
  return art;
}

// A circular arrow: play the level again.
ArtCanvas RestartIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const vec2 c(s * 0.5f, s * 0.47f);
  const float r = s * 0.28f, w = s * 0.075f;
  // Three quarters of a ring, open at the top right, with the arrow head at its end.
  const auto arc = [&](vec2 p) {
    const float ring = std::abs(glm::length(p - c) - r) - w;
    const vec2 d = p - c;
    const bool gap = d.x > 0 && d.y > 0 && d.y > d.x * 0.2f;
    return gap ? std::max(ring, 1.0f) : ring;
  };
  const vec2 tip = c + vec2(r * 0.1f, r);
  const auto head = [&](vec2 p) {
    return Triangle(p, tip + vec2(-s * 0.02f, s * 0.17f), tip + vec2(-s * 0.02f, -s * 0.17f),
                    tip + vec2(s * 0.2f, 0));
  };
  const auto icon = [&](vec2 p) { return std::min(arc(p), head(p)); };
  art.Fill([&](vec2 p) { return icon(p) - s * 0.04f; }, kCocoa);
  art.Fill(icon, kCream);
  return art;
}

// A white play mark on a rounded screen: this button plays a video.
ArtCanvas VideoIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const vec2 c(s * 0.5f, s * 0.5f);
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, c, vec2(s * 0.42f, s * 0.32f), s * 0.1f); }, kCream);
  art.Fill(
      [&](vec2 p) {
        return Triangle(p, c + vec2(-s * 0.11f, s * 0.15f), c + vec2(-s * 0.11f, -s * 0.15f),
                        c + vec2(s * 0.17f, 0));
      },
      Rgb(54, 150, 234));
  return art;
}

// The marker riding the multiplier strip: a cocoa arrow pointing down, rimmed in cream.
ArtCanvas SliderPointer(int w, int h) {
  ArtCanvas art(w, h);
  const vec2 a(w * 0.12f, h * 0.92f), b(w * 0.88f, h * 0.92f), tip(w * 0.5f, h * 0.12f);
  art.Shadow([&](vec2 p) { return Triangle(p, a - vec2(0, 4), b - vec2(0, 4), tip - vec2(0, 4)); }, kShadow,
             5.0f);
  art.Fill([&](vec2 p) { return Triangle(p, a, b, tip) - 3.5f; }, kCream);
  art.Fill([&](vec2 p) { return Triangle(p, a, b, tip); }, kCocoa);
  return art;
}

// One cell of the multiplier strip, white so each zone tints it its own colour.
ArtCanvas ZoneCell(int size) {
  ArtCanvas art(size, size);
  const vec2 c(size * 0.5f, size * 0.5f);
  const vec2 half(size * 0.5f - 3.0f, size * 0.5f - 3.0f);
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, c, half, 16.0f); },
           [&](vec2 p) { return Mix(Rgb(222, 222, 222), Rgb(255, 255, 255), p.y / size); });
  art.Fill(
      [&](vec2 p) {
        return std::max(std::abs(ArtCanvas::RoundedBox(p, c, half - 2.0f, 14.0f)) - 1.2f, c.y - p.y);
      },
      vec4(1, 1, 1, 0.6f));
  return art;
}

// A golden star for the win screen's crown.
ArtCanvas Star(int size) {
  ArtCanvas art(size, size);
  const vec2 c(size * 0.5f, size * 0.5f);
  const float outer = size * 0.45f, inner = size * 0.2f;
  const auto star = [&](vec2 p) {
    // The star as the union of five triangles from the centre to each point.
    float d = 1e9f;
    for (int i = 0; i < 5; ++i) {
      const float a = 1.5707963f + i * 1.2566371f;
      const vec2 tip = c + outer * vec2(std::cos(a), std::sin(a));
      const vec2 left = c + inner * vec2(std::cos(a + 0.6283185f), std::sin(a + 0.6283185f));
      const vec2 right = c + inner * vec2(std::cos(a - 0.6283185f), std::sin(a - 0.6283185f));
      d = std::min(d, std::min(Triangle(p, c, right, tip), Triangle(p, c, tip, left)));
    }
    return d;
  };
  art.Shadow([&](vec2 p) { return star(p + vec2(0, 5)); }, kShadow, 6.0f);
  art.Fill([&](vec2 p) { return star(p + vec2(0, 3)); }, Rgb(200, 120, 20));
  art.Fill(star, [&](vec2 p) { return Mix(Rgb(255, 170, 30), Rgb(255, 232, 110), p.y / size); });
  return art;
}

}  // namespace

void PaintGameScreenArt(ArtSheet& out) {
  out.Save("round_cream", RoundCandy(128, Rgb(255, 250, 238), Rgb(244, 214, 170), Rgb(196, 140, 84)));
  out.Save("round_blue", RoundCandy(128, Rgb(120, 208, 255), Rgb(54, 150, 234), Rgb(32, 98, 176)));
  out.Save("icon_home", HomeIcon(96));
  out.Save("icon_restart", RestartIcon(96));
  out.Save("icon_video", VideoIcon(72));
  out.Save("slider_pointer", SliderPointer(64, 72));
  out.Save("zone_cell", ZoneCell(64), {20, 20, 20, 20});
  out.Save("icon_star", Star(128));
}

}  // namespace hc::tools
