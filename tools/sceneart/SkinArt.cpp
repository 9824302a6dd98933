/*
 * Computes the skins' surfaces as functions from uv to colour and builds pictures from them.
 * SkinTexture samples a skin's function into a square picture; SkinIcon and SkinLocked then pass
 * that picture to Cookie, which lays it over a honeycomb disc with a pressed star. The two differ
 * in the `look` function applied to the colours and in the padlock drawn last. The noise seeds are
 * constants, each surface using its own, so patterns differ between skins but not between runs.
 */
#include "tools/sceneart/SkinArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "tools/sceneart/Paint.h"

namespace hc::tools {
namespace {
using namespace paint;
using glm::vec2;
using glm::vec4;

// One full turn in radians. A sine that makes a whole number of turns over uv 0 to 1 meets itself
// at the opposite edge, which the tiling relies on.
constexpr float kTau = 6.2831853f;

// Fine per-texel grain, the same at every scale of the picture.
float Grain(vec2 uv, int seed) {
  return Fbm(uv, 128, 2, seed);
}

// The nearest honeycomb cell centre for the icons: pointy rows, `r` the circumradius.
vec2 CellCentre(vec2 p, float r) {
  // Columns lie sqrt(3) * r apart and rows 1.5 * r. Rounding alone can pick the wrong row near a
  // slanted cell side, so the nine candidates around the guess are compared by distance.
  const float dx = r * 1.7320508f, dy = r * 1.5f;
  const int row = static_cast<int>(std::round(p.y / dy));
  vec2 best(0.0f);
  float bestD = 1e9f;
  for (int j = row - 1; j <= row + 1; ++j) {
    // Odd rows sit half a column to the right. Testing against 0 also works below the origin,
    // where j % 2 is -1 for odd rows.
    const float shift = (j % 2 == 0) ? 0.0f : dx * 0.5f;
    const int col = static_cast<int>(std::round((p.x - shift) / dx));
    for (int i = col - 1; i <= col + 1; ++i) {
      const vec2 c(static_cast<float>(i) * dx + shift, static_cast<float>(j) * dy);
      const float d = glm::length(p - c);
      if (d < bestD) {
        bestD = d;
        best = c;
      }
    }
  }
  return best;
}

vec4 Plain(vec2 uv) {
  vec4 c = Rgb(237, 194, 120);
  c = Shade(c, 0.95f + 0.09f * Fbm(uv, 24, 3, 1) + 0.05f * (Grain(uv, 2) - 0.5f));
  if (Fbm(uv, 6, 3, 3) > 0.64f) c = Shade(c, 0.94f);  // toasted patches
  return c;
}

vec4 Chocolate(vec2 uv) {
  // Three full waves along each axis; the noise shifts the phase and bends the straight diagonal
  // stripes into swirls.
  const float swirl = std::sin((uv.x + uv.y) * kTau * 3.0f + Fbm(uv, 4, 3, 11) * 7.0f);
  vec4 c = Mix(Rgb(128, 76, 46), Rgb(158, 98, 62), 0.5f + 0.5f * swirl);
  c = Shade(c, 0.96f + 0.08f * Grain(uv, 12));
  // Specks are chosen on a fixed grid of 512 steps, whatever the picture's size. At 384 pixels
  // neighbouring pixels are 1.33 steps apart, so each gets its own draw.
  if (Hash(static_cast<int>(uv.x * 512), static_cast<int>(uv.y * 512), 13) > 0.975f) c = Shade(c, 0.8f);
  return c;
}

vec4 Strawberry(vec2 uv) {
  vec4 c = Mix(Rgb(236, 128, 152), Rgb(246, 152, 172), Fbm(uv, 8, 3, 21));
  const float wave = uv.y * 7.0f + 0.18f * std::sin(kTau * (uv.x * 2.0f + Fbm(uv, 4, 2, 22)));
  // Distance from the middle of a band: 0 on the icing line, 0.5 between lines. The added 10 keeps
  // fmod's argument positive, as wave can dip slightly below 0.
  const float line = std::abs(std::fmod(wave + 10.0f, 1.0f) - 0.5f);
  c = Mix(c, Rgb(255, 222, 230), Smooth(0.06f, 0.035f, line) * 0.85f);
  const vec4 seeds = Scatter(uv, 26, 23, [](vec2 d, glm::vec3 r) {
    if (r.z < 0.5f) return vec4(0.0f);
    const vec2 q = Rotate(d, r.x * kTau);
    // The factor inside Cover stays close to 512 divided by Scatter's second argument in all four
    // uses: 20 for 26, 34 for 15, 56 for 9 and 28 for 18. Change the two together to keep the
    // edges equally soft.
    return Rgb(176, 48, 70, Cover(Ellipse(q, vec2(0.0f), {0.10f, 0.06f}) * 20.0f));
  });
  return Over(seeds, c);
}

vec4 Matcha(vec2 uv) {
  vec4 c = Mix(Rgb(150, 186, 98), Rgb(176, 206, 120), Fbm(uv, 16, 4, 31));
  c = Shade(c, 0.95f + 0.08f * Grain(uv, 32));
  if (Hash(static_cast<int>(uv.x * 512), static_cast<int>(uv.y * 512), 33) > 0.94f)
    c = Mix(c, Rgb(214, 232, 170), 0.7f);
  return c;
}

vec4 Caramel(vec2 uv) {
  // One noise shifts the place where the other is read, which pulls its blobs into flowing shapes.
  const float t = Fbm(uv + vec2(0.2f * Fbm(uv, 3, 2, 41)), 3, 4, 42);
  // The sine turns the smooth noise into contour bands, a new one for about every 0.18 that t
  // rises.
  const float ribbon = 0.5f + 0.5f * std::sin(t * 34.0f);
  vec4 c = Mix(Rgb(204, 124, 44), Rgb(236, 168, 80), ribbon * 0.6f);
  c = Mix(c, Rgb(250, 206, 130), Smooth(0.93f, 1.0f, ribbon) * 0.5f);  // glossy crests
  return Shade(c, 0.97f + 0.05f * Grain(uv, 43));
}

vec4 Sprinkles(vec2 uv) {
  // Vanilla icing, warm and yellowish, so the sprinkles never read as the marble's white.
  // Painted a fifth darker than it shows: the table's light brightens the cookie that much.
  vec4 c = Mix(Rgb(206, 184, 140), Rgb(214, 194, 158), Fbm(uv, 8, 3, 51));
  static const std::array<vec4, 6> palette = {Rgb(242, 92, 150), Rgb(80, 166, 236),  Rgb(250, 200, 50),
                                              Rgb(96, 196, 112), Rgb(164, 112, 222), Rgb(250, 140, 56)};
  const vec4 rods = Scatter(uv, 15, 52, [](vec2 d, glm::vec3 r) {
    if (r.z > 0.85f) return vec4(0.0f);
    // Spreads the remaining range of r.z over the six colours: 0.5 gives 3.53, so entry 3. Exactly
    // 0.85 would give 6, which the remainder brings back to 0.
    const vec4 colour = palette[static_cast<size_t>(r.z / 0.85f * 6.0f) % palette.size()];
    const vec2 dir(std::cos(r.x * kTau * 3.0f), std::sin(r.x * kTau * 3.0f));
    const float dist = Segment(d, -dir * 0.2f, dir * 0.2f, 0.075f);
    vec4 out = colour;
    out.a = Cover(dist * 34.0f);
    return out;
  });
  return Over(rods, c);
}

vec4 Gingerbread(vec2 uv) {
  vec4 c = Mix(Rgb(160, 90, 44), Rgb(182, 106, 54), Fbm(uv, 12, 4, 61));
  if (Hash(static_cast<int>(uv.x * 512), static_cast<int>(uv.y * 512), 62) > 0.95f) c = Shade(c, 0.72f);
  const vec4 icing = Scatter(uv, 9, 63, [](vec2 d, glm::vec3 r) {
    // r.z both drops dots and sizes them, so the dots that remain have a radius of at least 0.104.
    if (r.z < 0.35f) return vec4(0.0f);
    return Rgb(252, 246, 236, 0.95f * Cover(Circle(d, vec2(0.0f), 0.09f + 0.04f * r.z) * 56.0f));
  });
  return Over(icing, c);
}

vec4 Marble(vec2 uv) {
  // Cool grey stone with slate veins.
  vec4 c = Mix(Rgb(172, 178, 192), Rgb(190, 194, 206), Fbm(uv, 6, 3, 71));
  const float warp = Fbm(uv, 4, 5, 72) * 9.0f;
  // The absolute value repeats every half turn, so the half kTau still gives whole periods: three
  // along x and two along y. Veins run where the sine crosses zero.
  const float vein = std::abs(std::sin((uv.x * 3.0f + uv.y * 2.0f) * kTau * 0.5f + warp));
  c = Mix(c, Rgb(78, 84, 108), Smooth(0.12f, 0.0f, vein) * 0.85f);
  // Reuses the same warp, more strongly, so the fine veins bend in the same places as the main
  // ones.
  const float fine = std::abs(std::sin((uv.x * 1.0f - uv.y * 4.0f) * kTau * 0.5f + warp * 1.6f));
  c = Mix(c, Rgb(140, 144, 162), Smooth(0.08f, 0.0f, fine) * 0.6f);
  return c;
}

vec4 Honey(vec2 uv) {
  vec4 c = Mix(Rgb(236, 160, 28), Rgb(252, 196, 60), Fbm(uv, 5, 4, 81));
  // A loose honeycomb of light: 7 cells across and 8 rows, which is close enough to a regular
  // lattice to repeat over the square.
  const vec2 p(uv.x * 7.0f * 1.7320508f, uv.y * 12.0f);
  // With circumradius 1 the square spans 7 columns of 1.732 and 8 rows of 1.5. The row count must
  // stay even, or the half-column shift would not match where the tile repeats.
  const float edge = std::abs(Hexagon(p, CellCentre(p, 1.0f), 0.92f));
  c = Mix(c, Rgb(255, 224, 120), Smooth(0.16f, 0.0f, edge) * 0.55f);
  const vec4 bubbles = Scatter(uv, 18, 82, [](vec2 d, glm::vec3 r) {
    if (r.z < 0.6f) return vec4(0.0f);
    // Taking the absolute distance to the circle and subtracting 0.015 leaves a ring 0.03 wide.
    const float ring = std::abs(Circle(d, vec2(0.0f), 0.08f + 0.06f * r.x)) - 0.015f;
    return Rgb(255, 238, 170, 0.8f * Cover(ring * 28.0f));
  });
  return Over(bubbles, c);
}

// The cookie of the icons, drawn at `size` pixels; `look` turns each piece's colour into what is
// shown (the plain icon or the locked silhouette).
Picture Cookie(const Picture& texture, int size, const std::function<vec4(vec4)>& look) {
  Picture art(size, size);
  const float s = static_cast<float>(size);
  const vec2 c(s * 0.5f, s * 0.52f);
  // At size 256 the radius is about 105 and a cell 6.7. With the centre slightly above the middle,
  // the shadow fades out about 2 pixels above the bottom edge.
  const float radius = s * 0.41f, cell = s * 0.026f;
  const auto disc = [&](vec2 p) { return Circle(p, c, radius + cell); };
  // Goes first so the cookie covers it, and bypasses `look`, so both versions cast the same
  // shadow.
  art.Shadow([&](vec2 p) { return Circle(p, c - vec2(0, s * 0.025f), radius + cell); }, Rgb(60, 30, 10, 0.4f),
             s * 0.05f);
  art.Fill(disc, look(Rgb(104, 62, 34)));  // the tray seen between the cells
  const auto figure = [&](vec2 p) { return Star(p, c, 5, radius * 0.62f, radius * 0.28f); };
  art.Fill(disc, [&](vec2 p) {
    const vec2 centre = CellCentre(p - c, cell);
    const float inside = Hexagon(p - c, centre, cell * 0.9f);
    // Cells are kept or dropped whole by their centre, giving a stepped rim. The disc is one cell
    // wider than `radius`, so kept cells are not cut off. Transparent pixels leave the tray
    // visible.
    if (inside > 0.0f || glm::length(centre) > radius) return vec4(0.0f);
    // The texture spans the diameter once; parts of rim cells that reach past it wrap to the other
    // side.
    vec4 colour = texture.Sample((p - c) / (2.0f * radius) + 0.5f, true);
    // A cell the outline crosses is the groove; a cell inside is the pressed figure.
    const float f = figure(c + centre);
    // The test uses the cell's centre, so a cell has one tint throughout. The groove is checked
    // first because its band covers both sides of the outline.
    const vec4 tint = std::abs(f) < cell * 0.95f ? GrooveTint() : (f < 0.0f ? FigureTint() : DoughTint());
    colour = vec4(glm::vec3(colour) * glm::vec3(tint), 1.0f);
    const float rim = Smooth(radius * 0.8f, radius, glm::length(centre));
    // Light comes from the top left: before the rim term the middle gets 1.04, the upper left edge
    // about 1.12 and the lower right about 0.96.
    const float light = 1.04f - 0.12f * (p.x - c.x + c.y - p.y) / (2.0f * radius) - 0.14f * rim;
    colour = Shade(colour, light);
    colour.a = Cover(inside);
    return look(colour);
  });
  return art;
}

}  // namespace

glm::vec4 DoughTint() {
  return {1.0f, 1.0f, 1.0f, 1.0f};
}
glm::vec4 FigureTint() {
  return {0.90f, 0.84f, 0.78f, 1.0f};
}
glm::vec4 GrooveTint() {
  return {0.54f, 0.41f, 0.32f, 1.0f};
}

// `type` is also the column on the contact sheet, so the values must run from 0 without gaps or
// repeats. The skin with type 0 is the one the location wallpapers show.
std::vector<SkinDef> AllSkins() {
  return {
      {0, "default", 20.0f, Plain},
      {1, "chocolate", 20.0f, Chocolate},
      {2, "strawberry", 20.0f, Strawberry},
      {3, "matcha", 18.0f, Matcha},
      {4, "caramel", 18.0f, Caramel},
      {5, "sprinkles", 14.0f, Sprinkles},
      {6, "gingerbread", 14.0f, Gingerbread},
      {7, "marble", 10.0f, Marble},
      {8, "honey", 8.0f, Honey},
  };
}

Picture SkinTexture(const SkinDef& skin, int size) {
  Picture art(size, size);
  art.Paint([&](vec2 uv, vec2) { return skin.surface(uv); });
  return art;
}

Picture SkinIcon(const Picture& texture, int size) {
  return Cookie(texture, size, [](vec4 c) { return c; });
}

Picture SkinLocked(const Picture& texture, int size) {
  Picture art = Cookie(texture, size, [](vec4 c) {
    vec4 g = Shade(Grey(c, 0.85f), 0.42f);
    g = Mix(g, Rgb(74, 58, 50, g.a), 0.35f);
    // Restores the coverage, so the silhouette keeps the icon's cell edges exactly.
    g.a = c.a;
    return g;
  });
  const float s = static_cast<float>(size);
  // Drawn after Cookie has finished, so the darkening does not touch it.
  Padlock(art, {s * 0.5f, s * 0.5f}, s * 0.42f);
  return art;
}

}  // namespace hc::tools
