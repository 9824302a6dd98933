/*
 * Draws four 640 by 400 advertising pictures and saves each as a PNG. Shapes are signed distance
 * functions, negative inside, joined with min and intersected with max, and handed to an ArtCanvas
 * with a colour or a function that yields one per position. Each picture function owns its canvas
 * and paints from back to front, so the order of its calls decides what covers what. Position y
 * grows towards the colour that Background calls top. GenerateAdArt runs all four and merges their
 * results.
 */
#include "tools/adart/AdArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "tools/uiart/ArtCanvas.h"

namespace hc::tools {
namespace {

using glm::vec2;
using glm::vec4;
using Sdf = std::function<float(vec2)>;

constexpr int kWidth = 640;
constexpr int kHeight = 400;
constexpr float kPi = 3.14159265f;

vec4 Rgb(int r, int g, int b, float a = 1.0f) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}
// Limiting t lets callers pass gradients that leave 0 to 1; Needle's knob shading drops below 0
// far from its highlight.
vec4 Mix(vec4 a, vec4 b, float t) {
  return a + (b - a) * glm::clamp(t, 0.0f, 1.0f);
}
vec2 Rotate(vec2 p, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// Signed distance to a closed polygon (any shape, no self-crossings).
float Polygon(vec2 p, const std::vector<vec2>& v) {
  // Distances stay squared until the return, so one square root is enough. Reading v[0] means the
  // list must not be empty.
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1.0f;
  // j trails i and starts at the last vertex, so the closing edge is covered without repeating the
  // first point.
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const vec2 e = v[j] - v[i], w = p - v[i];
    // The clamp keeps the nearest point on the edge itself, not on its endless line. Two equal
    // neighbouring vertices would make the divisor zero, so outlines must not repeat a point.
    const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    // Pairing >= with < keeps a corner level with p from being counted twice where the outline
    // passes through it, and a level edge never flips the sign. An odd number of flips means
    // inside, whichever way the outline winds.
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// Corners alternate between the two radii in steps of kPi / points, the first pointing straight up
// when turn is 0. Five points give ten corners 36 degrees apart.
std::vector<vec2> Star(vec2 c, float outer, float inner, int points, float turn = 0.0f) {
  std::vector<vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    const float a = turn + kPi * 0.5f + i * kPi / points;
    const float r = i % 2 == 0 ? outer : inner;
    v.push_back(c + vec2(std::cos(a), std::sin(a)) * r);
  }
  return v;
}

// The shape is worked out in units of `size`, and the result is multiplied back so that it is in
// pixels again. Cookie relies on that for its groove width. At size 64 a lobe's radius of 0.42 is
// about 27 pixels.
float Heart(vec2 p, vec2 c, float size) {
  // Two discs over a turned square.
  const vec2 q = (p - c) / size;
  const float lobes =
      std::min(glm::length(q - vec2(-0.38f, 0.2f)), glm::length(q - vec2(0.38f, 0.2f))) - 0.42f;
  const vec2 r = Rotate(q - vec2(0.0f, -0.12f), kPi * 0.25f);
  const float body = ArtCanvas::RoundedBox(r, vec2(0.0f), vec2(0.5f), 0.08f);
  return std::min(lobes, body) * size;
}

void Background(ArtCanvas& art, vec4 bottom, vec4 top, vec4 glow, vec2 glowAt) {
  // A constant negative distance counts as inside everywhere, so the whole canvas is painted.
  art.Fill([](vec2) { return -1.0f; },
           [&](vec2 p) {
             vec4 c = Mix(bottom, top, p.y / kHeight);
             // The glow is full at glowAt and down to about 37 percent 170 pixels away. The factor
             // 0.85 lets some of the vertical gradient through even at its centre.
             const float g = std::exp(-glm::length(p - glowAt) / 170.0f);
             return Mix(c, glow, g * 0.85f);
           });
}

// Sun rays fanning out from a point, faint.
void Rays(ArtCanvas& art, vec2 center, int count, vec4 color) {
  art.Fill(
      [&](vec2 p) {
        const vec2 d = p - center;
        const float a = std::atan2(d.y, d.x);
        // The angle becomes a number of ray periods. Adding 100 keeps it positive, since fmod
        // returns negative remainders for negative input. A whole `count` makes the pattern meet
        // where atan2 jumps from pi to -pi.
        const float band = std::abs(std::fmod(a * count / (2.0f * kPi) + 100.0f, 1.0f) - 0.5f);
        // band runs from 0 to 0.5, so 0.22 makes a ray fill 44 percent of its period. The length
        // factor makes the value grow outwards roughly as a pixel distance does.
        return (band - 0.22f) * glm::length(d) * 0.25f;
      },
      color);
}

// Distance to the walls of a honeycomb of flat-topped cells of circumradius `r` (the shape
// ArtCanvas::Hexagon draws): columns 1.5 r apart, every other one half a cell higher.
float CombWalls(vec2 q, float r) {
  const float dx = r * 1.5f, dy = r * std::sqrt(3.0f);
  // Rounding finds the nearest column, but hexagons interlock, so the neighbours are searched too.
  // With r = 26 columns are 39 apart, and q.x = 50 gives 1.28 + 0.5, hence column 1.
  const int col = static_cast<int>(std::floor(q.x / dx + 0.5f));
  float best = 1e9f;
  for (int dc = -1; dc <= 1; ++dc) {
    const int cc = col + dc;
    // Comparing with 0 also catches negative odd columns, where % yields -1. The offset has to be
    // known before the row is rounded.
    const float off = (cc % 2 != 0) ? dy * 0.5f : 0.0f;
    const int row = static_cast<int>(std::floor((q.y - off) / dy + 0.5f));
    for (int dr = -1; dr <= 1; ++dr)
      best = std::min(best, std::abs(ArtCanvas::Hexagon(q, vec2(cc * dx, (row + dr) * dy + off), r)));
  }
  return best;
}

// Faint honeycomb over the whole picture: the game's signature.
void Honeycomb(ArtCanvas& art, float r, vec4 color) {
  art.Fill([&](vec2 p) { return CombWalls(p, r) - 1.2f; }, color);
}

void Sparkle(ArtCanvas& art, vec2 c, float size, vec4 color) {
  const auto star = Star(c, size, size * 0.22f, 4);
  art.Fill([&](vec2 p) { return Polygon(p, star); }, color);
}

// A honey cookie with its honeycomb and a figure pressed into it.
void Cookie(ArtCanvas& art, vec2 c, float radius, const Sdf& figure) {
  art.Shadow([&](vec2 p) { return ArtCanvas::Circle(p, c - vec2(0, 8), radius); }, Rgb(60, 20, 0, 0.45f),
             14.0f);
  // This darker disc sits 5 pixels lower than the top one painted next, so only a lower sliver
  // stays visible and reads as the cookie's thickness.
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c - vec2(0, 5), radius); }, Rgb(170, 96, 30));
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, radius); },
           [&](vec2 p) {
             return Mix(Rgb(236, 160, 60), Rgb(255, 214, 120), (p.y - c.y + radius) / (2 * radius));
           });
  const float cell = radius * 0.17f;
  // Taking the larger distance clips the comb to a disc 6 pixels inside the rim.
  art.Fill(
      [&](vec2 p) { return std::max(CombWalls(p - c, cell) - 1.4f, ArtCanvas::Circle(p, c, radius - 6.0f)); },
      Rgb(196, 118, 40, 0.55f));
  // The figure: a darker groove and a lighter inside, as a carved cookie shows it.
  art.Fill([&](vec2 p) { return figure(p); }, Rgb(255, 226, 150, 0.9f));
  // The absolute value turns the figure into its outline, a band 6 pixels wide straddling the
  // edge. It must follow the fill, which would otherwise cover its inner half.
  art.Fill([&](vec2 p) { return std::abs(figure(p)) - 3.0f; }, Rgb(150, 74, 18, 0.9f));
}

// A sewing needle from `tail` to `tip` with an eye near the tail, in the given metal.
void Needle(ArtCanvas& art, vec2 tail, vec2 tip, float width, vec4 dark, vec4 light, vec4 knob) {
  // `tail` and `tip` must differ, because normalize divides by their distance.
  const vec2 dir = glm::normalize(tip - tail), side(-dir.y, dir.x);
  const std::vector<vec2> body = {tail + side * width, tip, tail - side * width, tail - dir * width};
  const vec2 eye = tail + dir * width * 3.0f;
  const Sdf shape = [&](vec2 p) {
    const float b = Polygon(p, body);
    const vec2 e = p - eye;
    // Dividing the lengthwise part by 2.6 stretches the eye along the shaft. Width 7 gives about
    // 2.9 pixels each way across and 7.6 each way along.
    const float hole = glm::length(vec2(glm::dot(e, dir) / 2.6f, glm::dot(e, side))) - width * 0.42f;
    return std::max(b, -hole);
  };
  // Sampling the shape 6 pixels higher draws it 6 pixels lower.
  art.Shadow([&](vec2 p) { return shape(p + vec2(0, 6)); }, Rgb(0, 0, 0, 0.35f), 8.0f);
  art.Fill(shape, [&](vec2 p) {
    const float across = glm::dot(p - tail, side) / width;  // -1 .. 1
    return Mix(dark, light, 0.5f + 0.5f * std::cos((across - 0.35f) * 2.2f));
  });
  // The knob hides the blunt end. It reaches one width past `tail`, while the eye starts about 1.9
  // widths along, so the eye stays open.
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, tail - dir * width * 1.2f, width * 2.2f); },
           [&](vec2 p) {
             const vec2 c = tail - dir * width * 1.2f;
             return Mix(knob, Mix(knob, vec4(1.0f), 0.6f),
                        1.0f - glm::length(p - c - vec2(-width, width)) / (width * 3));
           });
}

bool Battle(const std::filesystem::path& file) {
  ArtCanvas art(kWidth, kHeight);
  Background(art, Rgb(150, 24, 30), Rgb(236, 84, 40), Rgb(255, 190, 70), {320, 200});
  Rays(art, {320, 200}, 18, Rgb(255, 230, 150, 0.16f));
  Honeycomb(art, 26.0f, Rgb(255, 255, 255, 0.07f));
  const vec2 left(170, 190), right(470, 190);
  const auto star = Star(left, 62, 28, 5);
  Cookie(art, left, 118, [&](vec2 p) { return Polygon(p, star); });
  Cookie(art, right, 118, [&](vec2 p) { return Heart(p, right + vec2(0, -6), 64); });
  // The bolt between the two rivals.
  const std::vector<vec2> bolt = {{338, 350}, {282, 196}, {318, 196}, {296, 56},
                                  {364, 230}, {326, 230}, {356, 350}};
  art.Shadow([&](vec2 p) { return Polygon(p + vec2(0, 6), bolt); }, Rgb(80, 0, 0, 0.5f), 10.0f);
  // The same outline grown by 5 pixels goes under the bright bolt and shows as its dark border.
  art.Fill([&](vec2 p) { return Polygon(p, bolt) - 5.0f; }, Rgb(120, 30, 10));
  art.Fill([&](vec2 p) { return Polygon(p, bolt); },
           [](vec2 p) { return Mix(Rgb(255, 176, 0), Rgb(255, 250, 150), p.y / kHeight); });
  // Each tip lies 100 pixels from its cookie's centre, here 80 across and 60 up, inside the radius
  // of 118. A cookie and its needle have to be moved together.
  Needle(art, {60, 360}, {250, 250}, 7, Rgb(120, 130, 150), Rgb(245, 248, 255), Rgb(60, 140, 230));
  Needle(art, {580, 360}, {390, 250}, 7, Rgb(120, 130, 150), Rgb(245, 248, 255), Rgb(240, 60, 70));
  Sparkle(art, {90, 80}, 18, Rgb(255, 250, 220, 0.9f));
  Sparkle(art, {560, 70}, 22, Rgb(255, 250, 220, 0.9f));
  Sparkle(art, {600, 300}, 12, Rgb(255, 250, 220, 0.8f));
  return art.SavePng(file);
}

bool Creator(const std::filesystem::path& file) {
  ArtCanvas art(kWidth, kHeight);
  Background(art, Rgb(24, 120, 140), Rgb(90, 210, 190), Rgb(220, 255, 240), {300, 230});
  Honeycomb(art, 24.0f, Rgb(255, 255, 255, 0.08f));
  const vec2 c(300, 195);
  Cookie(art, c, 150, [&](vec2 p) { return Heart(p, c + vec2(0, -8), 80); });
  // Paint dots: the cookie's colourings.
  const vec4 paints[] = {Rgb(255, 90, 120), Rgb(255, 200, 40), Rgb(120, 90, 230), Rgb(60, 200, 110)};
  const vec2 dots[] = {{84, 300}, {70, 200}, {92, 104}, {150, 40}};
  // `paints` and `dots` are matched by index, so the loop bound and both lists must change
  // together.
  for (int i = 0; i < 4; ++i) {
    art.Shadow([&](vec2 p) { return ArtCanvas::Circle(p, dots[i] - vec2(0, 4), 26); }, Rgb(0, 40, 50, 0.3f),
               6.0f);
    art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, dots[i], 26); }, paints[i]);
    art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, dots[i] + vec2(-8, 8), 7); }, vec4(1, 1, 1, 0.55f));
  }
  // A pencil drawing the figure.
  const vec2 tip(410, 150), back(560, 340);
  const vec2 dir = glm::normalize(tip - back), side(-dir.y, dir.x);
  const float w = 22.0f;
  const vec2 woodStart = tip - dir * 52.0f;
  const std::vector<vec2> body = {back + side * w, woodStart + side * w, woodStart - side * w,
                                  back - side * w};
  const std::vector<vec2> wood = {woodStart + side * w, tip, woodStart - side * w};
  // At 18 pixels from the tip the wooden cone is 22 * 18 / 52, about 7.6, to each side, so a half
  // width of 8 covers it fully.
  const std::vector<vec2> lead = {tip - dir * 18.0f + side * 8.0f, tip, tip - dir * 18.0f - side * 8.0f};
  // The negative step along dir leads away from the tip, so the eraser continues behind the body
  // and shares its back edge.
  const std::vector<vec2> eraser = {back + side * w, back + side * w + dir * -34.0f,
                                    back - side * w + dir * -34.0f, back - side * w};
  art.Shadow([&](vec2 p) { return Polygon(p + vec2(0, 8), body); }, Rgb(0, 40, 50, 0.35f), 10.0f);
  art.Fill([&](vec2 p) { return Polygon(p, eraser); }, Rgb(255, 140, 160));
  art.Fill([&](vec2 p) { return Polygon(p, body); },
           [&](vec2 p) {
             return Mix(Rgb(240, 150, 0), Rgb(255, 220, 60), 0.5f + 0.5f * glm::dot(p - back, side) / w);
           });
  art.Fill([&](vec2 p) { return Polygon(p, wood); }, Rgb(250, 214, 160));
  art.Fill([&](vec2 p) { return Polygon(p, lead); }, Rgb(60, 50, 60));
  Sparkle(art, {520, 80}, 22, vec4(1.0f, 1.0f, 1.0f, 0.95f));
  Sparkle(art, {590, 150}, 13, vec4(1.0f, 1.0f, 1.0f, 0.85f));
  Sparkle(art, {200, 360}, 15, vec4(1.0f, 1.0f, 1.0f, 0.85f));
  return art.SavePng(file);
}

bool GoldenNeedle(const std::filesystem::path& file) {
  ArtCanvas art(kWidth, kHeight);
  Background(art, Rgb(16, 24, 70), Rgb(60, 60, 160), Rgb(120, 120, 255), {320, 200});
  Rays(art, {320, 200}, 14, Rgb(255, 220, 120, 0.12f));
  Honeycomb(art, 30.0f, Rgb(255, 255, 255, 0.05f));
  art.Fill(
      [](vec2 p) {
        return ArtCanvas::Circle(p, {320, 200}, 150);
      },
      [](vec2 p) {
        // Alpha falls from 0.35 at the centre to 0 at 150 pixels, so the disc shows no rim. The
        // max keeps it from turning negative beyond that.
        return vec4(1.0f, 0.85f, 0.4f, 0.35f * std::max(0.0f, 1.0f - glm::length(p - vec2(320, 200)) / 150));
      });
  Needle(art, {130, 80}, {520, 330}, 15, Rgb(190, 110, 10), Rgb(255, 236, 150), Rgb(255, 190, 30));
  Sparkle(art, {500, 300}, 34, Rgb(255, 250, 220));
  Sparkle(art, {190, 300}, 20, Rgb(255, 236, 170, 0.9f));
  Sparkle(art, {560, 90}, 16, Rgb(255, 236, 170, 0.9f));
  Sparkle(art, {80, 200}, 11, Rgb(255, 236, 170, 0.8f));
  return art.SavePng(file);
}

bool Stickers(const std::filesystem::path& file) {
  ArtCanvas art(kWidth, kHeight);
  Background(art, Rgb(200, 50, 120), Rgb(255, 130, 170), Rgb(255, 220, 230), {320, 220});
  Honeycomb(art, 24.0f, Rgb(255, 255, 255, 0.08f));
  struct Card {
    vec2 c;
    float turn;
    vec4 ink;
    // 0 draws a star, 1 a heart and any other value a hexagon.
    int kind;
  };
  const Card cards[] = {{{160, 200}, 0.22f, Rgb(255, 180, 0), 0},
                        {{320, 210}, -0.06f, Rgb(240, 60, 90), 1},
                        {{480, 195}, -0.2f, Rgb(80, 120, 240), 2}};
  for (const Card& card : cards) {
    // Turning the point back by card.turn lets the box be measured upright. `grow` changes the
    // sides and the corner radius alike, so -10 leaves an even white border of 10 pixels.
    const auto box = [&](vec2 p, float grow) {
      return ArtCanvas::RoundedBox(Rotate(p - card.c, -card.turn), vec2(0.0f), vec2(78 + grow, 96 + grow),
                                   18 + grow);
    };
    art.Shadow([&](vec2 p) { return box(p + vec2(0, 8), 0); }, Rgb(90, 0, 40, 0.4f), 12.0f);
    art.Fill([&](vec2 p) { return box(p, 0); }, vec4(1.0f));
    art.Fill(
        [&](vec2 p) { return box(p, -10); },
        [&](vec2 p) { return Mix(Rgb(255, 245, 236), Rgb(255, 228, 214), (p.y - card.c.y + 96) / 192); });
    const auto figure = [&](vec2 p) {
      const vec2 q = Rotate(p - card.c, -card.turn);
      if (card.kind == 0) return Polygon(q, Star({0, 0}, 58, 25, 5));
      if (card.kind == 1) return Heart(q, {0, -4}, 56);
      return ArtCanvas::Hexagon(q, {0, 0}, 56);
    };
    art.Fill(figure, card.ink);
    // The gloss is the part of the figure inside a disc placed in canvas coordinates, so it stays
    // at the upper left however the card is turned.
    art.Fill([&](vec2 p) { return std::max(figure(p), ArtCanvas::Circle(p, card.c + vec2(-22, 26), 22)); },
             vec4(1, 1, 1, 0.35f));
  }
  Sparkle(art, {70, 340}, 20, vec4(1.0f));
  Sparkle(art, {590, 330}, 16, vec4(1.0f));
  Sparkle(art, {600, 70}, 22, vec4(1.0f));
  return art.SavePng(file);
}

}  // namespace

bool GenerateAdArt(const std::filesystem::path& dir) {
  // With an error code the call reports a failed directory here instead of throwing; the result
  // then rests on whether the pictures can be saved.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  bool ok = true;
  // The call stands left of && so that a failed picture does not stop the later ones from being
  // drawn.
  ok = Battle(dir / "battle.png") && ok;
  ok = Creator(dir / "creator.png") && ok;
  ok = GoldenNeedle(dir / "needle.png") && ok;
  ok = Stickers(dir / "stickers.png") && ok;
  if (!ok) std::fprintf(stderr, "adart: could not write every picture into %s\n", dir.c_str());
  return ok;
}

}  // namespace hc::tools
