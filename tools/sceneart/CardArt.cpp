/*
 * Paints the card, coin, badge and location strip pictures in code and returns them paired with
 * their names. Most shapes are functions that give a signed distance in pixels, negative inside,
 * which Fill and Shadow colour in; Glow and Sunburst work out each pixel through Paint instead.
 * Card makes the body that Back and Front draw on. Within a picture the order of calls is the
 * stacking order, and y grows upwards.
 */
#include "tools/sceneart/CardArt.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "tools/sceneart/Paint.h"

namespace hc::tools {
namespace {
using namespace paint;
using glm::vec2;
using glm::vec4;

constexpr int kCardW = 220, kCardH = 300;

// A card's body: a shadow, a coloured rim, and `face` painted inside the rim.
Picture Card(vec4 rimLow, vec4 rimHigh, const std::function<vec4(vec2)>& face) {
  Picture art(kCardW, kCardH);
  // The body is 200 by 276 around (110, 153). Raising it by 3 leaves 15 pixels below and 9 above,
  // which makes room for the shadow 5 pixels lower.
  const vec2 c(kCardW * 0.5f, kCardH * 0.5f + 3.0f), half(kCardW * 0.5f - 10.0f, kCardH * 0.5f - 12.0f);
  art.Shadow([&](vec2 p) { return Box(p, c - vec2(0, 5), half, 22.0f); }, Rgb(70, 36, 12, 0.4f), 8.0f);
  art.Fill([&](vec2 p) { return Box(p, c, half, 22.0f); },
           [&](vec2 p) { return Mix(rimLow, rimHigh, p.y / static_cast<float>(kCardH)); });
  // Shrinking the half size by 9 leaves a rim that wide, with the corner radius reduced to suit.
  art.Fill([&](vec2 p) { return Box(p, c, half - 9.0f, 15.0f); }, face);
  // A gloss over the top third.
  art.Fill(
      [&](vec2 p) {
        // Half height is 0.26 * 138, about 36, so the gloss spans y 203 to 274 and stops short of
        // the face's top at 282.
        return Box(p, c + vec2(0, half.y * 0.62f), {half.x - 16.0f, half.y * 0.26f}, 14.0f);
      },
      [&](vec2 p) { return vec4(1, 1, 1, 0.22f * Smooth(c.y, c.y + half.y, p.y)); });
  return art;
}

// The shape is laid out in units of s and the result is multiplied by s again, so callers get
// pixels: at s = 70 the ring radius is 21 and the half stroke 7.
float QuestionMark(vec2 p, vec2 c, float s) {
  const vec2 q = (p - c) / s;
  const vec2 o(0.0f, 0.28f);
  const float radius = 0.3f, w = 0.1f;
  float arc = std::abs(glm::length(q - o) - radius) - w;
  if (q.x < o.x && q.y < o.y) arc = 1e9f;  // the ring stays open at its lower left
  // Rounds off the ring's open end on the left, where the cut would otherwise be square.
  const float cap = Circle(q, o + vec2(-radius, 0.0f), w);
  // The stem leaves the ring at its lowest point, 0.28 - 0.3 = -0.02. Its round end reaches -0.3
  // and the dot starts at -0.38, so a gap remains between them.
  const float stem = Segment(q, o + vec2(0.0f, -radius), {0.0f, -0.2f}, w);
  const float dot = Circle(q, {0.0f, -0.5f}, 0.12f);
  return std::min({arc, cap, stem, dot}) * s;
}

Picture Back() {
  Picture art = Card(Rgb(200, 110, 30), Rgb(240, 160, 50), [](vec2 p) {
    vec4 c = Mix(Rgb(255, 176, 50), Rgb(255, 210, 100), p.y / static_cast<float>(kCardH));
    // Spacing of a pointy-topped honeycomb with radius 16: sqrt(3) * 16, about 27.7, between
    // columns and 24 between rows.
    const float r = 16.0f, dx = r * 1.7320508f, dy = r * 1.5f;
    const int row = static_cast<int>(std::round(p.y / dy));
    float best = 1e9f;
    // The nearest outline may belong to a neighbouring cell, so the rows and columns on either
    // side of the rounded one are tried as well.
    for (int j = row - 1; j <= row + 1; ++j) {
      // Odd rows move half a column. Comparing with 0 also works for row -1, where the remainder
      // is -1.
      const float shift = (j % 2 == 0) ? 0.0f : dx * 0.5f;
      const int col = static_cast<int>(std::round((p.x - shift) / dx));
      for (int i = col - 1; i <= col + 1; ++i)
        best = std::min(best,
                        std::abs(Hexagon(p, {static_cast<float>(i) * dx + shift, static_cast<float>(j) * dy},
                                         r * 0.86f)));
    }
    // The lines fade out between 0.4 and 1.6 pixels from the nearest outline.
    return Mix(c, Rgb(255, 236, 170), Smooth(1.6f, 0.4f, best) * 0.55f);
  });
  // The same centre as the body in Card; the two must change together or the badge sits off
  // centre.
  const vec2 c(kCardW * 0.5f, kCardH * 0.5f + 3.0f);
  art.Fill([&](vec2 p) { return Circle(p, c, 62.0f); }, Rgb(200, 110, 30, 0.9f));
  art.Fill([&](vec2 p) { return Circle(p, c, 54.0f); }, Rgb(255, 246, 228));
  art.Fill([&](vec2 p) { return QuestionMark(p, c + vec2(0, 4), 70.0f); }, Rgb(226, 128, 30));
  return art;
}

Picture Front(vec4 rimLow, vec4 rimHigh, vec4 faceLow, vec4 faceHigh) {
  Picture art = Card(rimLow, rimHigh, [&](vec2 p) {
    const vec2 c(kCardW * 0.5f, kCardH * 0.6f);
    const float r = glm::length(p - c);
    // Twelve waves around the circle, scaled to 0 to 1. A whole number of them makes the pattern
    // meet where atan2 jumps from pi to -pi.
    const float rays = 0.5f + 0.5f * std::sin(std::atan2(p.y - c.y, p.x - c.x) * 12.0f);
    vec4 face = Mix(faceLow, faceHigh, p.y / static_cast<float>(kCardH));
    return Mix(face, Rgb(255, 255, 255), rays * 0.35f * Smooth(150.0f, 20.0f, r));
  });
  // A plate for the prize picture and a ribbon for its label.
  const vec2 plate(kCardW * 0.5f, kCardH * 0.6f);
  // The centre matches the point the rays spread from, so they appear to come from behind the
  // plate.
  art.Fill([&](vec2 p) { return Circle(p, plate, 66.0f); }, Rgb(255, 255, 255, 0.55f));
  // Taking the absolute distance less 2.5 turns the disc into a ring 5 pixels wide along its edge.
  art.Fill([&](vec2 p) { return std::abs(Circle(p, plate, 66.0f)) - 2.5f; },
           Mix(rimHigh, Rgb(255, 255, 255), 0.3f));
  // The ribbon covers y 36 to 84, clear of the plate, whose lowest point is 180 - 66 = 114.
  const vec2 ribbon(kCardW * 0.5f, kCardH * 0.2f);
  art.Shadow([&](vec2 p) { return Box(p, ribbon - vec2(0, 3), {86, 24}, 12); }, Rgb(0, 0, 0, 0.25f), 4.0f);
  art.Fill(
      [&](vec2 p) {
        return Box(p, ribbon, {86, 24}, 12);
      },
      [&](vec2 p) { return Mix(rimLow, rimHigh, (p.y - ribbon.y + 24.0f) / 48.0f); });
  return art;
}

Picture Coins() {
  Picture art(160, 140);
  for (int i = 0; i < 3; ++i) {
    // The centres come out as (50, 46), (80, 86) and (110, 46): two low coins with a raised one
    // between them, the right one drawn last and so on top.
    const vec2 c(50.0f + 30.0f * static_cast<float>(i),
                 46.0f + 22.0f * static_cast<float>(i % 2) + (i == 1 ? 18.0f : 0.0f));
    art.Shadow([&](vec2 p) { return Circle(p, c - vec2(0, 4), 34.0f); }, Rgb(90, 50, 10, 0.3f), 5.0f);
    art.Fill([&](vec2 p) { return Circle(p, c, 34.0f); }, Rgb(196, 120, 20));
    // Two pixels smaller and two higher than the disc below, so the dark rim is 4 pixels at the
    // bottom and vanishes at the top, like a thick edge.
    art.Fill([&](vec2 p) { return Circle(p, c + vec2(0, 2), 32.0f); },
             [&](vec2 p) { return Mix(Rgb(240, 160, 30), Rgb(255, 222, 90), (p.y - c.y + 32.0f) / 64.0f); });
    art.Fill([&](vec2 p) { return std::abs(Circle(p, c + vec2(0, 2), 22.0f)) - 2.5f; },
             Rgb(214, 132, 20, 0.8f));
    art.Fill([&](vec2 p) { return Box(p, c + vec2(-10, 14), {4, 8}, 4); }, vec4(1, 1, 1, 0.7f));
  }
  return art;
}

Picture AdsMark() {
  Picture art(84, 64);
  const vec2 c(42, 33);
  art.Shadow([&](vec2 p) { return Box(p, c - vec2(0, 3), {36, 24}, 12); }, Rgb(0, 0, 0, 0.3f), 4.0f);
  art.Fill(
      [&](vec2 p) {
        return Box(p, c, {36, 24}, 12);
      },
      [&](vec2 p) { return Mix(Rgb(220, 50, 70), Rgb(255, 100, 110), (p.y - 9.0f) / 48.0f); });
  const vec2 tri[3] = {{33, 20}, {57, 33}, {33, 46}};  // counter-clockwise
  art.Fill(
      [&](vec2 p) {
        float d = -1e9f;
        for (int i = 0; i < 3; ++i) {
          const vec2 e = tri[(i + 1) % 3] - tri[i];
          // For counter-clockwise corners (e.y, -e.x) points outwards, and the largest of the edge
          // distances is negative only inside all three. Listing the corners clockwise would flip
          // the sign.
          d = std::max(d, glm::dot(p - tri[i], glm::normalize(vec2(e.y, -e.x))));
        }
        return d;
      },
      vec4(1.0f));
  return art;
}

Picture Glow() {
  Picture art(256, 320);
  art.Paint([](vec2 uv, vec2) {
    const vec2 q = (uv - 0.5f) * vec2(2.0f, 2.0f);
    // d stays 0 out to 0.55 from the middle, giving a flat core at alpha 0.9. At the middle of a
    // side edge d = 0.45 and alpha has dropped to about 0.05.
    const float d = std::max(glm::length(q * vec2(1.0f, 1.1f)) - 0.55f, 0.0f);
    return vec4(1.0f, 0.9f, 0.45f, std::exp(-d * d * 14.0f) * 0.9f);
  });
  return art;
}

Picture Sunburst() {
  Picture art(512, 512);
  art.Paint([](vec2 uv, vec2) {
    const vec2 q = uv * 2.0f - 1.0f;
    const float r = glm::length(q), a = std::atan2(q.y, q.x);
    // Ten rays, again a whole number so there is no seam; the narrow 0.1 to 0.4 range gives them
    // fairly crisp sides.
    const float ray = Smooth(0.1f, 0.4f, std::sin(a * 10.0f));
    // Reaches zero at r = 1, the middle of each side, so the picture's square border does not
    // show.
    const float fade = Smooth(1.0f, 0.15f, r);
    return vec4(1.0f, 0.8f, 0.38f, (0.12f + 0.5f * ray) * fade);
  });
  return art;
}

Picture StripCell(int state) {
  Picture art(56, 56);
  const vec2 c(28, 29);
  // State 2 is drawn larger and gets a pale rim below. State 0 returns early as a flat, dim cell,
  // and other values are drawn like 1.
  const float r = state == 2 ? 25.0f : 21.0f;
  art.Shadow([&](vec2 p) { return Hexagon(p, c - vec2(0, 2), r); }, Rgb(60, 30, 10, 0.35f), 3.0f);
  if (state == 0) {
    art.Fill([&](vec2 p) { return Hexagon(p, c, r); }, Rgb(90, 52, 26, 0.55f));
    art.Fill([&](vec2 p) { return Hexagon(p, c, r - 5.0f); }, Rgb(60, 34, 16, 0.4f));
    return art;
  }
  art.Fill([&](vec2 p) { return Hexagon(p, c, r); }, state == 2 ? Rgb(255, 250, 236) : Rgb(196, 112, 20));
  art.Fill([&](vec2 p) { return Hexagon(p, c, r - 4.0f); },
           [&](vec2 p) { return Mix(Rgb(240, 150, 30), Rgb(255, 214, 90), (p.y - c.y + r) / (2.0f * r)); });
  art.Fill([&](vec2 p) { return Ellipse(p, c + vec2(-4, 8), {7, 4}); }, vec4(1, 1, 1, 0.6f));
  return art;
}

Picture StripFrame() {
  Picture art(128, 128);
  const vec2 c(64, 64);
  art.Shadow([&](vec2 p) { return Circle(p, c - vec2(0, 3), 58.0f); }, Rgb(60, 30, 10, 0.35f), 5.0f);
  // The ring runs from radius 50 to 62, which leaves 2 pixels to the picture's edge.
  art.Fill([&](vec2 p) { return std::abs(Circle(p, c, 56.0f)) - 6.0f; },
           [&](vec2 p) { return Mix(Rgb(226, 150, 40), Rgb(255, 214, 90), p.y / 128.0f); });
  return art;
}

}  // namespace

std::vector<std::pair<std::string, Picture>> CardPictures() {
  std::vector<std::pair<std::string, Picture>> out;
  out.emplace_back("cards/card_back", Back());
  out.emplace_back("cards/card_money",
                   Front(Rgb(200, 130, 20), Rgb(250, 190, 50), Rgb(255, 236, 180), Rgb(255, 248, 220)));
  out.emplace_back("cards/card_skin",
                   Front(Rgb(200, 70, 120), Rgb(250, 120, 170), Rgb(255, 214, 230), Rgb(255, 240, 246)));
  out.emplace_back("cards/card_tool",
                   Front(Rgb(40, 110, 200), Rgb(80, 160, 240), Rgb(200, 230, 255), Rgb(236, 246, 255)));
  out.emplace_back("cards/coins", Coins());
  out.emplace_back("cards/ads_mark", AdsMark());
  out.emplace_back("cards/glow", Glow());
  return out;
}

std::vector<std::pair<std::string, Picture>> LocationUiPictures() {
  std::vector<std::pair<std::string, Picture>> out;
  // These names fix what the state numbers of StripCell mean: 0 off, 1 on, 2 active.
  out.emplace_back("locations/strip_off", StripCell(0));
  out.emplace_back("locations/strip_on", StripCell(1));
  out.emplace_back("locations/strip_active", StripCell(2));
  out.emplace_back("locations/strip_frame", StripFrame());
  out.emplace_back("locations/sunburst", Sunburst());
  return out;
}

}  // namespace hc::tools
