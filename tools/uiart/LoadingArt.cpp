#include "tools/uiart/LoadingArt.h"

#include <array>
#include <cmath>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "tools/uiart/ArtCanvas.h"

namespace hc::tools {
namespace {

using glm::vec2;
using glm::vec4;

// Seven honey cells, a drop of honey running from the lowest one. Each cell has a dark amber rim,
// a warm gradient body, a darker well at the bottom and a gloss at the top left, so the cluster
// reads as filled wax cells at any size from the boot screen to a small badge.
ArtCanvas Logo() {
  ArtCanvas art(320, 320);
  const float cell = 52.0f;  // circumradius of one cell's slot
  const vec2 c(160.0f, 176.0f);
  const float dx = cell * std::sqrt(3.0f), dy = cell * 1.5f;
  const std::array<vec2, 7> centers{c,
                                    c + vec2(dx, 0),
                                    c - vec2(dx, 0),
                                    c + vec2(dx * 0.5f, dy),
                                    c + vec2(-dx * 0.5f, dy),
                                    c + vec2(dx * 0.5f, -dy),
                                    c + vec2(-dx * 0.5f, -dy)};
  auto cluster = [&](vec2 p, float grow) {
    float d = 1e9f;
    for (const vec2& at : centers) d = std::min(d, ArtCanvas::Hexagon(p, at, cell * 0.97f + grow));
    return d;
  };
  // The drop hangs from the lower right cell.
  const vec2 dripTop = centers[5] + vec2(12.0f, -cell * 0.55f), dripEnd = dripTop + vec2(0.0f, -34.0f);
  auto drip = [&](vec2 p) {
    // Wider where it leaves the cell, narrowing toward the drop.
    const float along = glm::clamp((dripTop.y - p.y) / (dripTop.y - dripEnd.y), 0.0f, 1.0f);
    const float stem = ArtCanvas::Segment(p, dripTop, dripEnd, 14.0f - 6.0f * along);
    return std::min(stem, ArtCanvas::Circle(p, dripEnd, 16.0f));
  };

  art.Shadow([&](vec2 p) { return std::min(cluster(p - vec2(0, -8), 0.0f), drip(p - vec2(0, -8))); },
             Rgb(90, 40, 10, 0.35f), 12.0f);
  art.Fill([&](vec2 p) { return std::min(cluster(p, 0.0f), drip(p)); }, Rgb(168, 86, 14));
  art.Fill(
      [&](vec2 p) { return drip(p) + 3.0f; },
      [&](vec2 p) { return Mix(Rgb(236, 132, 18), Rgb(255, 196, 64), (p.x - dripTop.x + 14.0f) / 28.0f); });
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, dripEnd + vec2(-6, 5), 4.5f); }, vec4(1, 1, 1, 0.6f));
  for (const vec2& at : centers) {
    const float r = cell * 0.97f - 6.0f;
    art.Fill(
        [&](vec2 p) { return ArtCanvas::Hexagon(p, at, r); },
        [&](vec2 p) { return Mix(Rgb(240, 140, 20), Rgb(255, 212, 84), (p.y - at.y + r) / (2.0f * r)); });
    // The well: honey sits deeper at the bottom of a cell.
    art.Fill([&](vec2 p) { return std::max(ArtCanvas::Hexagon(p, at, r - 7.0f), -(p.y - at.y + r * 0.05f)); },
             Rgb(214, 104, 10, 0.45f));
    art.Fill(
        [&](vec2 p) {
          const vec2 q = (p - (at + vec2(-r * 0.28f, r * 0.42f))) / vec2(1.0f, 0.55f);
          return glm::length(q) - r * 0.32f;
        },
        vec4(1, 1, 1, 0.5f));
    art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, at + vec2(r * 0.32f, r * 0.5f), 3.5f); },
             vec4(1, 1, 1, 0.55f));
  }
  return art;
}

// The track: a cream rim around a chocolate groove with a shadow under its top edge.
ArtCanvas BarBack() {
  ArtCanvas art(96, 48);
  const vec2 c(48, 25);
  art.Shadow(
      [&](vec2 p) {
        return ArtCanvas::RoundedBox(p, c - vec2(0, 2), {45, 21}, 21);
      },
      Rgb(90, 40, 10, 0.4f), 3.0f);
  art.Fill(
      [&](vec2 p) {
        return ArtCanvas::RoundedBox(p, c, {45, 21}, 21);
      },
      [&](vec2 p) { return Mix(Rgb(240, 214, 170), Rgb(255, 248, 230), (p.y - 4.0f) / 42.0f); });
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, c, {39, 15}, 15); }, Rgb(96, 52, 24));
  art.Fill(
      [&](vec2 p) {
        return std::max(ArtCanvas::RoundedBox(p, c, {39, 15}, 15), -(p.y - (c.y + 6.0f)));
      },
      Rgb(50, 24, 8, 0.45f));
  return art;
}

// The honey that fills the groove: amber below, gold above, a gloss band and a darker lower lip.
ArtCanvas BarFill() {
  ArtCanvas art(80, 32);
  const vec2 c(40, 16);
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, c, {38, 14}, 14); }, Rgb(196, 96, 10));
  art.Fill(
      [&](vec2 p) {
        return ArtCanvas::RoundedBox(p, c + vec2(0, 1), {38, 13}, 13);
      },
      [&](vec2 p) { return Mix(Rgb(242, 134, 16), Rgb(255, 214, 80), (p.y - 3.0f) / 26.0f); });
  art.Fill(
      [&](vec2 p) {
        return ArtCanvas::RoundedBox(p, c + vec2(0, 7), {30, 3}, 3);
      },
      vec4(1, 1, 1, 0.55f));
  return art;
}

// A soft warm light to set the logo off the background: full at the centre, gone at the rim.
ArtCanvas Glow() {
  ArtCanvas art(128, 128);
  art.Fill([](vec2 p) { return glm::length(p - vec2(64, 64)) - 64.0f; },
           [](vec2 p) {
             const float t = glm::clamp(glm::length(p - vec2(64, 64)) / 64.0f, 0.0f, 1.0f);
             return vec4(1.0f, 0.98f, 0.88f, (1.0f - t) * (1.0f - t));
           });
  return art;
}

}  // namespace

void PaintLoadingArt(ArtSheet& out) {
  out.Save("logo_honeycomb", Logo());
  out.Save("loading_glow", Glow());
  out.Save("loading_bar_back", BarBack(), {24, 22, 24, 22});
  out.Save("loading_bar_fill", BarFill(), {16, 14, 16, 14});
}

}  // namespace hc::tools
