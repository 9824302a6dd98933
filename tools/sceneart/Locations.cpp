// The fourteen locations: ten to unlock in play order, then the four of the modes. Each is meant
// to read at a glance from its colours alone, since the player mostly sees its table around the
// cookie and a band of its wall at the top of the screen.
#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "tools/sceneart/LocationArt.h"
#include "tools/sceneart/Paint.h"

namespace hc::tools {
namespace {
using namespace paint;
using glm::vec2;
using glm::vec4;

// One full turn. A wave of the form sin(kTau * n * u) meets itself at the edges of a repeat only
// when n is whole, so keep the frequencies below whole.
constexpr float kTau = 6.2831853f;

// Height on the wall in world units from its uv (the wall runs from y = -0.2 to 4.2).
float WallY(vec2 uv) {
  // The two numbers repeat wallBottom and the wall's height from SetGeometry (4.2 + 0.2 = 4.4) and
  // have to change with them. A uv.y of 0.5 is at height 2.0.
  return -0.2f + uv.y * 4.4f;
}
// Distance along the wall from its middle, in world units, across one 16-unit repeat.
float WallX(vec2 uv) {
  // The 16 repeats SetGeometry's wallTile; the result runs from -8 to 8.
  return (uv.x - 0.5f) * 16.0f;
}

// Planks running away from the player, `count` across a tile, each its own shade, with grain bent
// by slow waves and a butt joint somewhere along each.
vec4 Planks(vec2 uv, int count, vec4 light, vec4 dark, int seed, float seam = 0.5f) {
  // With 4 planks, uv.x = 0.6 gives 2.4: plank 2, 0.4 of the way across it. The modulo wraps uv.x
  // = 1 back to plank 0 so the tile closes.
  const float fx = uv.x * static_cast<float>(count);
  const int plank = static_cast<int>(std::floor(fx)) % count;
  const float across = fx - std::floor(fx);
  const float r = Hash(plank, seed);
  // Whole numbers of waves (2 and 5) along v let the grain run on into the next tile; r shifts
  // them so that neighbouring planks differ.
  const float wave =
      0.08f * std::sin(kTau * (uv.y * 2.0f + r)) + 0.04f * std::sin(kTau * (uv.y * 5.0f + r * 3.0f));
  const float grain = 0.5f + 0.5f * std::sin((across + wave) * 26.0f + Fbm(uv, 8, 3, seed + plank) * 5.0f);
  // The weights reach at most 0.35 + 0.4 + 0.25 = 1, so the mix stays between the two shades.
  vec4 c = Mix(dark, light, 0.35f + 0.4f * r + 0.25f * grain);
  c = Shade(c, 0.94f + 0.1f * Fbm(uv, 32, 2, seed + 9));
  // Both distances are in 64ths of the tile, which keeps the seam equally wide for any count. With
  // 4 planks, across = 0.05 gives 0.05 * 16 = 0.8, inside the 1.2 limit.
  const float edge = std::min(across, 1.0f - across) * 64.0f / static_cast<float>(count);
  // The joint falls where uv.y + r is half past a whole number: once per plank, at a height
  // staggered by r.
  const float joint = std::abs(std::fmod(uv.y + r + 1.0f, 1.0f) - 0.5f) * 64.0f;
  if (edge < 1.2f || joint < 0.6f) c = Shade(c, seam);
  return c;
}

vec4 Tiles(vec2 uv, int nx, int ny, vec4 a, vec4 b, vec4 grout, float groutWidth, int seed) {
  const vec2 g = uv * vec2(static_cast<float>(nx), static_cast<float>(ny));
  const vec2 f = g - glm::floor(g);
  // The modulo gives the far edge the same index as the near one, so the tile picks the same shade
  // on both sides of the seam.
  const int ix = static_cast<int>(std::floor(g.x)) % nx, iy = static_cast<int>(std::floor(g.y)) % ny;
  const float r = Hash(ix, iy, seed);
  vec4 c = Mix(a, b, r);
  c = Shade(c, 0.95f + 0.08f * Fbm(uv, 16, 3, seed + 1));
  // Distance to the nearest edge as a fraction of the tile, so groutWidth is a fraction too: 0.03
  // takes 3 % off each side.
  const float bevel = std::min(std::min(f.x, 1.0f - f.x), std::min(f.y, 1.0f - f.y));
  c = Shade(c, 0.9f + 0.1f * Smooth(0.0f, 0.08f, bevel));
  // The grout is chosen last and so takes neither the noise nor the bevel shading.
  return bevel < groutWidth ? grout : c;
}

// A little round light: a soft glow and a bright core, `d` the distance to its centre.
vec4 Glow(float d, float radius, vec4 colour) {
  // The core reaches out to 0.45 of the radius. The halo starts at 0.7 and has fallen to about
  // 0.26 at the radius, so the light spreads beyond it.
  const float core = Cover((d - radius * 0.45f) * 40.0f);
  const float halo = std::exp(-d * d / (radius * radius)) * 0.7f;
  return Over(vec4(glm::mix(glm::vec3(colour), glm::vec3(1.0f), 0.5f), core), vec4(glm::vec3(colour), halo));
}

// Rolling hills along the wall: `base` the height of the ridge and a few periodic swells.
float Ridge(float u, float base, float amp, int seed) {
  // The three weights add up to 1, so the ridge stays within base - amp and base + amp.
  // Frequencies 2, 5 and 11 are whole, which lets callers shift u freely without opening a seam.
  return base +
         amp * (0.55f * std::sin(kTau * (u * 2.0f + Hash(1, seed))) +
                0.3f * std::sin(kTau * (u * 5.0f + Hash(2, seed))) + 0.15f * std::sin(kTau * (u * 11.0f)));
}

// Distance to a tree standing on foot: three overlapping triangles, each narrower than the one
// below, and a trunk. The tiers start at 0.15, 0.40 and 0.65 of h and are 0.45 h tall, so the tip
// ends at 1.1 h.
float PineTree(vec2 p, vec2 foot, float h) {
  float d = 1e9f;
  for (int k = 0; k < 3; ++k) {
    const float y0 = foot.y + h * (0.15f + 0.25f * static_cast<float>(k));
    const float w = h * (0.42f - 0.1f * static_cast<float>(k));
    // A triangle as the max of three half-planes.
    const vec2 q = p - vec2(foot.x, y0);
    const float top = h * 0.45f;
    // The slanted side runs from (w, 0) to (0, top); dividing by its length makes the value a true
    // distance, and the absolute x covers both sides.
    const float side = (std::abs(q.x) * top + q.y * w - w * top) / std::sqrt(top * top + w * w);
    d = std::min(d, std::max(side, -q.y));
  }
  // The trunk reaches up to 0.16 h, just past the lowest tier's start at 0.15 h, so no gap shows
  // between them.
  return std::min(d, Box(p, foot + vec2(0, h * 0.08f), {h * 0.05f, h * 0.08f}));
}

// The colour `high` is reached at height `top`. A view through a window passes the height above
// its sill and the window's own height, so the whole gradient fits inside.
vec4 Sky(float y, vec4 low, vec4 high, float top = 4.2f) {
  return Mix(low, high, y / top);
}

// Three circles and a rounded bar that fills in the underside, joined with min. The alpha carries
// the shape, so the result has to be laid on the sky with Over.
vec4 Cloud(vec2 p, vec2 c, float s) {
  const float d = std::min({Circle(p, c, s), Circle(p, c + vec2(s * 1.1f, -s * 0.25f), s * 0.75f),
                            Circle(p, c - vec2(s * 1.1f, s * 0.3f), s * 0.65f),
                            Box(p, c - vec2(0, s * 0.45f), {s * 1.6f, s * 0.3f}, s * 0.3f)});
  return vec4(1.0f, 1.0f, 1.0f, 0.92f * Cover(d * 60.0f));
}

// Periodic placement along the wall: the distance from x to the nearest of `count` equally spaced
// spots across one repeat, in world units; with no phase one spot is at the wall's middle.
float Repeat(vec2 uv, int count, float phase = 0.0f) {
  // With a count of 5 the spots are 3.2 units apart and the result runs from -1.6 to 1.6. The
  // count must be whole for the spacing to close at the edge of the repeat. The phase is in
  // fractions of a spacing: 0.5 puts the wall's middle halfway between two spots.
  const float s = (uv.x - 0.5f) * static_cast<float>(count) + phase;
  return (s - std::round(s)) * 16.0f / static_cast<float>(count);
}

// ---- 1: kitchen ---------------------------------------------------------------------------------
vec4 KitchenTable(vec2 uv) {
  return Planks(uv, 4, Rgb(206, 140, 82), Rgb(150, 94, 52), 101);
}
// Layers are painted from back to front, each overwriting c: tiles, window, curtains, rail, shelf,
// jars. Moving a block changes what covers what.
vec4 KitchenWall(vec2 uv) {
  const float x = WallX(uv), y = WallY(uv);
  // Subway tiles in a running bond.
  const float row = std::floor(y / 0.3f);
  // The lowest strip of the wall is below zero and has row -1; fmod then gives -1 and the shift
  // -0.5, which is still half a tile.
  const float off = std::fmod(row, 2.0f) * 0.5f;
  // Forty tiles over 16 units are 0.4 wide, against a height of 0.3.
  const vec2 t(uv.x * 40.0f + off, y / 0.3f);
  const vec2 f = t - glm::floor(t);
  vec4 c = Mix(Rgb(246, 236, 214), Rgb(238, 226, 200),
               Hash(static_cast<int>(t.x) % 40, static_cast<int>(row) + 9, 102));
  // The fractions are scaled by the tile's real width and height, so the joints come out equally
  // thick both ways.
  const float bevel = std::min(std::min(f.x, 1 - f.x) * 0.4f, std::min(f.y, 1 - f.y) * 0.3f);
  c = Shade(c, 0.92f + 0.08f * Smooth(0.0f, 0.05f, bevel));
  if (bevel < 0.012f) c = Rgb(206, 192, 170);
  // A window with a summer sky and red gingham curtains.
  const float wx = Repeat(uv, 1);
  // The window spans y = 0.9 to 2.8, which is why the sky inside is given y - 0.9 and a top of
  // 1.9.
  const float frame = Box(vec2(wx, y), {0.0f, 1.85f}, {1.5f, 0.95f}, 0.08f);
  if (frame < 0.0f) {
    vec4 view = Sky(y - 0.9f, Rgb(160, 214, 246), Rgb(90, 168, 232), 1.9f);
    view = Over(Cloud(vec2(wx, y), {-0.6f, 2.3f}, 0.22f), view);
    view = Over(Cloud(vec2(wx, y), {0.7f, 2.0f}, 0.16f), view);
    // Distance to the nearer of the two crossing glazing bars; they are painted the same as the
    // outer 0.1 of the frame.
    const float bars = std::min(std::abs(wx), std::abs(y - 1.85f)) - 0.04f;
    c = frame > -0.1f || bars < 0.0f ? Rgb(250, 250, 246) : view;
  }
  // Two strips centred 1.35 to each side of the middle, 0.35 in half-width, with an edge that
  // waves by 0.06 as y changes.
  const float curtain = std::abs(std::abs(wx) - 1.35f) - 0.35f - 0.06f * std::sin(y * 18.0f);
  if (curtain < 0.0f && y > 0.75f && y < 2.95f) {
    // The parity of the two cell numbers makes the checks. Adding 20 keeps the sum positive, as wx
    // * 8 stays above -15 inside the curtains.
    const bool red =
        (static_cast<int>(std::floor(wx * 8.0f + 20)) + static_cast<int>(std::floor(y * 8.0f))) % 2;
    c = Shade(red ? Rgb(214, 64, 60) : Rgb(250, 240, 236), 0.9f + 0.1f * std::cos(wx * 30.0f));
  }
  // A shelf with jars along the left, a wooden rail under the window.
  if (std::abs(y - 0.72f) < 0.05f && std::abs(wx) < 1.7f) c = Rgb(176, 116, 66);
  const float jar = std::abs(Repeat(uv, 5, 0.5f));
  // The curtains end near 1.8, so starting at 2.4 keeps the shelf and its jars clear of the
  // window.
  if (std::abs(x) > 2.4f && y > 1.55f && y < 1.62f) c = Rgb(176, 116, 66);
  if (std::abs(x) > 2.4f && jar < 0.28f && y > 1.62f && y < 2.1f) {
    const int k = static_cast<int>(std::floor(uv.x * 5.0f + 0.5f)) % 3;
    const std::array<vec4, 3> fill = {Rgb(240, 170, 60), Rgb(200, 90, 70), Rgb(120, 170, 90)};
    // Above 2.02 is the lid; below it the shade rises from 0.9 at the jar's side to 0.97 in its
    // middle, which makes it look round.
    c = y > 2.02f ? Rgb(200, 150, 90) : Shade(fill[static_cast<size_t>(k)], 0.9f + 0.25f * (0.28f - jar));
  }
  return c;
}

// ---- 2: picnic ----------------------------------------------------------------------------------
vec4 PicnicTable(vec2 uv) {
  // a and b are the stripes of the two directions, 8 per tile. Their sum is 0, 1 or 2: plain
  // cloth, one stripe, or a crossing, and crossings get the darker red.
  const float a = std::fmod(uv.x * 8.0f, 1.0f) < 0.5f ? 1.0f : 0.0f;
  const float b = std::fmod(uv.y * 8.0f, 1.0f) < 0.5f ? 1.0f : 0.0f;
  vec4 c = Mix(Rgb(250, 246, 240), Rgb(222, 70, 70), (a + b) * 0.5f);
  if (a + b > 1.5f) c = Rgb(186, 44, 52);
  const float weave = 0.5f + 0.5f * std::sin(uv.x * kTau * 128.0f) * std::sin(uv.y * kTau * 128.0f);
  return Shade(c, 0.93f + 0.07f * weave + 0.04f * (Fbm(uv, 16, 2, 201) - 0.5f));
}
vec4 PicnicWall(vec2 uv) {
  const float y = WallY(uv);
  vec4 c = Sky(y, Rgb(200, 232, 250), Rgb(96, 170, 236));
  c = Over(Cloud({WallX(uv) + 16.0f * std::round(uv.x - 0.5f), y}, {-2.4f, 2.9f}, 0.32f), c);
  c = Over(Cloud({Repeat(uv, 1, 0.5f), y}, {0.8f, 3.3f}, 0.26f), c);
  // This ridge lies between 1.35 and 2.05 and the near one between 0.77 and 1.33, so the far hill
  // stays visible all along. The far one and its trees have to be painted first.
  const float far = Ridge(uv.x, 1.7f, 0.35f, 202);
  if (y < far) c = Mix(Rgb(128, 184, 110), Rgb(150, 200, 126), (far - y) * 0.4f);
  // Round trees on the far hill.
  const float tx = Repeat(uv, 6, 0.3f);
  if (Circle({tx, y}, {0.0f, far + 0.12f}, 0.32f) < 0.0f) c = Rgb(74, 140, 76);
  const float near = Ridge(uv.x + 0.3f, 1.05f, 0.28f, 203);
  if (y < near)
    c = Shade(Mix(Rgb(96, 170, 70), Rgb(120, 190, 84), Fbm(uv, 32, 3, 204)), 1.0f - 0.15f * (near - y));
  // Daisies in the near meadow.
  const vec4 flowers = Scatter(uv * vec2(1.0f, 4.0f), 40, 205, [&](vec2 d, glm::vec3 r) {
    if (r.z < 0.5f || y > near - 0.1f) return vec4(0.0f);
    return Over(Rgb(250, 210, 60, Cover(Circle(d, vec2(0), 0.07f) * 40.0f)),
                Rgb(255, 255, 255, Cover(Circle(d, vec2(0), 0.16f) * 40.0f)));
  });
  return Over(flowers, c);
}

// ---- 3: cafe ------------------------------------------------------------------------------------
vec4 CafeTable(vec2 uv) {
  // Green-veined marble, darker than white so the lit table keeps its veins.
  vec4 c = Mix(Rgb(214, 218, 210), Rgb(232, 234, 228), Fbm(uv, 4, 3, 301));
  const float warp = Fbm(uv, 4, 5, 302) * 8.0f;
  // The absolute value makes the pattern repeat every half turn. One step in u adds two half turns
  // and one step in v adds one, so the vein lines close on themselves at the tile's edges.
  const float vein = std::abs(std::sin((uv.x * 2.0f + uv.y * 1.0f) * kTau * 0.5f + warp));
  // With the edges reversed, the vein is strongest where the sine crosses zero and has gone at
  // 0.14, which leaves a thin line.
  c = Mix(c, Rgb(96, 120, 110), Smooth(0.14f, 0.0f, vein) * 0.8f);
  const float fine = std::abs(std::sin((uv.x * 1.0f - uv.y * 3.0f) * kTau * 0.5f + warp * 1.7f));
  c = Mix(c, Rgb(150, 166, 156), Smooth(0.1f, 0.0f, fine) * 0.6f);
  return Shade(c, 0.96f + 0.06f * Fbm(uv, 32, 2, 303));
}
vec4 CafeWall(vec2 uv) {
  const float y = WallY(uv), x = WallX(uv);
  const float row = std::floor(y / 0.22f);
  // Forty-eight bricks over 16 units are a third of a unit wide; every other row is shifted by
  // half a brick.
  const vec2 t(uv.x * 48.0f + std::fmod(row, 2.0f) * 0.5f, y / 0.22f);
  const vec2 f = t - glm::floor(t);
  vec4 c = Mix(Rgb(170, 76, 52), Rgb(196, 98, 66),
               Hash(static_cast<int>(t.x) % 48, static_cast<int>(row) + 20, 303));
  c = Shade(c, 0.9f + 0.12f * Fbm(uv, 64, 2, 304));
  // Scaling by the brick's size in world units keeps the mortar equally thick on all four sides.
  if (std::min(std::min(f.x, 1 - f.x) * 0.34f, std::min(f.y, 1 - f.y) * 0.22f) < 0.014f)
    c = Rgb(214, 196, 176);
  // A chalkboard with a cup drawn on it, and a lamp glow above the middle.
  const float bx = Repeat(uv, 1);
  const float board = Box({bx, y}, {0.0f, 1.55f}, {1.7f, 0.85f}, 0.05f);
  if (board < 0.0f) {
    c = board > -0.1f ? Rgb(138, 92, 50) : Mix(Rgb(40, 56, 50), Rgb(52, 70, 62), Fbm(uv, 16, 3, 305));
    const vec2 p(bx, y);
    // Taking the absolute distance and subtracting 0.03 leaves only a stroke 0.06 wide along the
    // outline, like a chalk line. The cup, its handle, the saucer line and two wisps of steam are
    // joined with min.
    const float cup = std::min({std::abs(Box(p, {-0.2f, 1.4f}, {0.45f, 0.33f}, 0.15f)) - 0.03f,
                                std::abs(Circle(p, {0.35f, 1.45f}, 0.15f)) - 0.03f,
                                Segment(p, {-0.85f, 1.02f}, {0.45f, 1.02f}, 0.03f),
                                Segment(p, {-0.35f, 1.9f}, {-0.25f, 2.15f}, 0.025f),
                                Segment(p, {-0.05f, 1.9f}, {0.05f, 2.18f}, 0.025f)});
    // The limit of -0.1 keeps the drawing off the wooden frame.
    if (board < -0.1f && cup < 0.0f) c = Rgb(236, 236, 226);
  }
  // The glow uses x directly, so there is one per repeat; it has faded to nothing long before the
  // seam at 8 units.
  const float lamp = glm::length(vec2(x, y - 3.4f));
  return Over(vec4(1.0f, 0.86f, 0.55f, 0.45f * std::exp(-lamp * lamp * 0.5f)), c);
}

// ---- 4: night market ----------------------------------------------------------------------------
vec4 NightTable(vec2 uv) {
  vec4 c = Planks(uv, 5, Rgb(46, 110, 118), Rgb(28, 74, 84), 401, 0.55f);
  // Paint worn away at the edges of the planks shows the wood under it.
  const float wear = Fbm(uv, 12, 4, 402);
  // Only the peaks of the noise count as worn, and 30 % of the paint remains there so the planks
  // still show through.
  if (wear > 0.66f) c = Mix(c, Rgb(150, 104, 66), 0.7f);
  return c;
}
vec4 NightWall(vec2 uv) {
  const float y = WallY(uv);
  vec4 c = Sky(y, Rgb(44, 52, 104), Rgb(14, 18, 48));
  // The grid of 1024 by 256 gives nearly square cells on the wall, about 0.016 by 0.017 units. If
  // Hash is spread evenly over 0 to 1, about 8 cells in 1000 become stars.
  if (Hash(static_cast<int>(uv.x * 1024), static_cast<int>(uv.y * 256), 403) > 0.992f) c = Rgb(255, 250, 220);
  // Stall roofs along the bottom: striped awnings.
  const float sx = Repeat(uv, 4, 0.25f);
  // The roof arches over each of the four stalls, up to 1.35 at the middle.
  const float awning = 1.15f + 0.2f * std::cos(sx * 1.6f);
  if (y < awning) {
    const bool stripe = static_cast<int>(std::floor(uv.x * 64.0f)) % 2 == 0;
    c = y > awning - 0.35f ? (stripe ? Rgb(196, 52, 60) : Rgb(236, 220, 196)) : Rgb(24, 28, 44);
    // Each stall is 4 units wide, so the lit opening of 1.2 to each side leaves dark gaps between
    // them.
    if (y < awning - 0.35f && std::abs(sx) < 1.2f && y > 0.2f) c = Rgb(250, 190, 90);  // lit counters
  }
  // A string of paper lanterns sagging between poles.
  const float lx = Repeat(uv, 2);
  // lx runs from -4 to 4, so the cosine goes from -1 at the ends to 1 in the middle: the string
  // hangs from 2.9 down to 2.2.
  const float sag = 2.55f - 0.35f * std::cos(lx / 4.0f * 3.14159f);
  if (std::abs(y - sag) < 0.015f) c = Rgb(30, 30, 40);
  const float k = Repeat(uv, 16, 0.5f);
  const int index = static_cast<int>(std::floor(uv.x * 16.0f + 0.5f));
  const vec4 colour =
      index % 3 == 0 ? Rgb(250, 90, 60) : (index % 3 == 1 ? Rgb(255, 180, 60) : Rgb(255, 120, 150));
  // The same curve as sag, 0.22 lower, so the lanterns hang under the string. Change the two
  // together.
  const float ly = 2.55f - 0.35f * std::cos(Repeat(uv, 2) / 4.0f * 3.14159f) - 0.22f;
  // Scaling the height by 0.8 before taking the length stretches each lantern to 1.25 times its
  // width.
  return Over(Glow(glm::length(vec2(k, (y - ly) * 0.8f)), 0.22f, colour), c);
}

// ---- 5: beach -----------------------------------------------------------------------------------
vec4 BeachTable(vec2 uv) {
  vec4 c = Mix(Rgb(232, 206, 152), Rgb(246, 224, 176), Fbm(uv, 8, 4, 501));
  // Ten ripples per tile, pushed up and down by the noise so that they do not run straight.
  const float ripple = std::sin(kTau * (uv.y * 10.0f + 0.6f * Fbm(uv, 4, 3, 502)));
  c = Shade(c, 0.96f + 0.05f * ripple);
  if (Hash(static_cast<int>(uv.x * 256), static_cast<int>(uv.y * 256), 503) > 0.96f) c = Shade(c, 0.85f);
  // A cell gets a shell only when r.z is at least 0.75, and r.x turns it to a random angle.
  const vec4 shells = Scatter(uv, 6, 504, [](vec2 d, glm::vec3 r) {
    if (r.z < 0.75f) return vec4(0.0f);
    const vec2 q = Rotate(d, r.x * kTau);
    const float fan = Ellipse(q, vec2(0.0f), {0.09f, 0.07f});
    // Adding up to 0.02 to the distance notches the edge of the ellipse, which gives the shell its
    // ribbed outline.
    const float ribs = std::abs(std::sin(std::atan2(q.y, q.x) * 6.0f)) * 0.02f;
    return Rgb(250, 214, 200, Cover((fan + ribs) * 200.0f));
  });
  return Over(shells, c);
}
vec4 BeachWall(vec2 uv) {
  const float y = WallY(uv);
  vec4 c = Sky(y, Rgb(252, 236, 200), Rgb(100, 186, 240));
  // The offset of 1.5 puts the sun left of the wall's middle. The disc has a radius of 0.5, and
  // the soft glow is laid over it next.
  const float sun = glm::length(vec2(Repeat(uv, 1) + 1.5f, y - 2.9f));
  c = Over(vec4(1.0f, 0.95f, 0.7f, Cover((sun - 0.5f) * 40.0f)), c);
  c = Over(vec4(1.0f, 0.9f, 0.6f, 0.5f * std::exp(-sun * sun)), c);
  c = Over(Cloud({Repeat(uv, 1, 0.2f), y}, {1.0f, 3.3f}, 0.2f), c);
  // The sea replaces whatever lies below 1.6, so the sun's glow stops at the horizon.
  if (y < 1.6f) {
    c = Mix(Rgb(30, 160, 180), Rgb(70, 200, 206), (1.6f - y) * 0.9f);
    c = Shade(c, 0.95f + 0.08f * std::sin(kTau * uv.x * 60.0f + y * 30.0f));
  }
  // The shoreline waves between 0.29 and 0.41; everything below the foam becomes sand, which must
  // therefore come after the sea.
  const float foam = 0.35f + 0.06f * std::sin(kTau * uv.x * 12.0f);
  if (std::abs(y - foam) < 0.05f) c = Rgb(240, 250, 250);
  if (y < foam - 0.05f) c = Rgb(236, 212, 160);
  return c;
}

// ---- 6: snow ------------------------------------------------------------------------------------
vec4 SnowTable(vec2 uv) {
  vec4 c = Planks(uv, 4, Rgb(206, 222, 236), Rgb(160, 180, 204), 601, 0.7f);
  const float drift = Fbm(uv, 6, 4, 602);
  // Between 0.5 and 0.62 the snow thins out and shows the planks; above that they are fully
  // covered.
  c = Mix(c, Rgb(250, 252, 255), Smooth(0.5f, 0.62f, drift));
  if (Hash(static_cast<int>(uv.x * 256), static_cast<int>(uv.y * 256), 603) > 0.985f) c = Rgb(255, 255, 255);
  return c;
}
vec4 SnowWall(vec2 uv) {
  const float y = WallY(uv);
  vec4 c = Sky(y, Rgb(226, 236, 248), Rgb(150, 186, 226));
  const float far = Ridge(uv.x, 1.9f, 0.45f, 604);
  if (y < far) c = Mix(Rgb(214, 226, 240), Rgb(236, 242, 250), (far - y));
  // Layer 0 is the far row, paler and smaller, and is drawn first so that layer 1 can stand in
  // front of it.
  for (int layer = 0; layer < 2; ++layer) {
    const float base = layer == 0 ? 1.35f : 0.7f;
    const float s = layer == 0 ? 0.7f : 1.0f;
    const float tx = Repeat(uv, layer == 0 ? 14 : 9, layer * 0.37f);
    const vec2 foot(0.0f, base + 0.15f * std::sin(kTau * uv.x * 3.0f));
    // Trees are 0.63 to 0.91 units high in the far row and 0.9 to 1.3 in the near one, as the hash
    // adds up to 0.4 before the scale s.
    const float h =
        s * (0.9f + 0.4f * Hash(static_cast<int>(std::floor(uv.x * (layer ? 9 : 14) + 0.5f)), 605 + layer));
    if (PineTree({tx, y}, foot, h) < 0.0f) {
      c = layer == 0 ? Rgb(70, 120, 110) : Rgb(40, 92, 80);
      // A white strip at the bottom of each quarter of the tree's height, a fifth of that quarter
      // thick.
      if (std::fmod((y - foot.y) / h, 0.25f) < 0.05f) c = Rgb(240, 246, 250);  // snow on the boughs
    }
  }
  // The near snow is painted last and buries the feet of the trees.
  const float near = Ridge(uv.x + 0.5f, 0.55f, 0.15f, 606);
  if (y < near) c = Mix(Rgb(236, 242, 250), Rgb(255, 255, 255), near - y);
  return c;
}

// ---- 7: greenhouse ------------------------------------------------------------------------------
vec4 GreenhouseTable(vec2 uv) {
  vec4 c = Tiles(uv, 3, 3, Rgb(72, 92, 84), Rgb(92, 110, 98), Rgb(44, 54, 48), 0.02f, 701);
  const float moss = Fbm(uv, 8, 4, 702);
  // Moss appears only where the noise passes 0.6 and is at full strength from 0.72, still letting
  // a fifth of the tile show.
  return Mix(c, Rgb(110, 160, 70), Smooth(0.6f, 0.72f, moss) * 0.8f);
}
vec4 GreenhouseWall(vec2 uv) {
  const float y = WallY(uv);
  vec4 c = Sky(y, Rgb(214, 240, 214), Rgb(170, 220, 200));
  // Big leaves pressing on the glass.
  const vec4 leaves = Scatter(vec2(uv.x, y / 4.4f), 10, 703, [](vec2 d, glm::vec3 r) {
    const vec2 q = Rotate(d, (r.x - 0.5f) * 2.5f);
    const float leaf = Ellipse(q, vec2(0.0f), {0.55f, 0.22f});
    const vec4 tone = Mix(Rgb(60, 140, 70), Rgb(110, 180, 80), r.z);
    const float vein = std::abs(q.y) < 0.02f ? 0.85f : 1.0f;
    return vec4(glm::vec3(Shade(tone, vein)), Cover(leaf * 40.0f));
  });
  c = Over(leaves, c);
  // The frame of the panes.
  const float fx = std::abs(Repeat(uv, 10));
  // Distance from the middle of a pane 1.1 high, so values above 0.5 are the last 0.05 next to a
  // bar. Adding 10 keeps fmod's argument positive below y = 0.
  const float fy = std::abs(std::fmod(y + 10.0f, 1.1f) - 0.55f);
  // Painted after the leaves, so that they seem to be behind the glass.
  if (fx < 0.06f || fy > 0.5f) c = Rgb(240, 244, 240);
  // Terracotta pots on a bench.
  const float px = Repeat(uv, 6, 0.5f);
  // The half-width shrinks with y, from 0.38 at the rim to about 0.28 at the foot, which tapers
  // the pot; the top 0.07 is shaded as its lip.
  if (y < 0.75f && Box({px, y}, {0.0f, 0.4f}, {0.38f - (0.75f - y) * 0.15f, 0.35f}, 0.03f) < 0.0f)
    c = Shade(Rgb(196, 104, 60), y > 0.68f ? 0.8f : 1.0f);
  else if (y < 0.05f)
    c = Rgb(120, 90, 60);
  return c;
}

// ---- 8: candy shop ------------------------------------------------------------------------------
vec4 CandyTable(vec2 uv) {
  // The diagonal moves by 8 whole stripes pairs for a step in u or in v, so it closes at each edge
  // of the tile.
  const float s = std::fmod((uv.x + uv.y) * 8.0f + 8.0f, 1.0f);
  vec4 c = s < 0.5f ? Rgb(250, 170, 196) : Rgb(170, 232, 214);
  // The white line needs three tests because one of its two places is where s wraps from 1 to 0,
  // and each side of it sees only half.
  if (std::abs(s - 0.5f) < 0.03f || s < 0.03f || s > 0.97f) c = Rgb(255, 250, 250);
  return Shade(c, 0.96f + 0.06f * Fbm(uv, 16, 2, 801));
}
vec4 CandyWall(vec2 uv) {
  const float y = WallY(uv);
  vec4 c = std::fmod(uv.x * 32.0f, 1.0f) < 0.5f ? Rgb(252, 214, 226) : Rgb(255, 236, 242);
  // Shelves of jars full of sweets.
  for (float shelf : {0.55f, 1.65f}) {
    if (std::abs(y - shelf) < 0.06f) c = Rgb(236, 150, 180);
    // The shelf's height doubles as the phase, so the jars of the two shelves do not stand exactly
    // above one another.
    const float jx = Repeat(uv, 10, shelf);
    // The jar's bottom is at 0.42 - 0.36 = 0.06 above the shelf's middle, exactly the shelf's
    // upper face.
    const float jar = Box({jx, y}, {0.0f, shelf + 0.42f}, {0.34f, 0.36f}, 0.12f);
    if (jar < 0.0f) {
      const int kind = static_cast<int>(std::floor(uv.x * 10.0f + shelf + 0.5f)) % 4;
      const std::array<vec4, 4> sweets = {Rgb(240, 80, 120), Rgb(90, 180, 240), Rgb(250, 200, 60),
                                          Rgb(120, 210, 120)};
      const vec4 sweet = sweets[static_cast<size_t>(kind)];
      const float dots = std::sin(jx * 40.0f) * std::sin(y * 40.0f);
      c = y > shelf + 0.66f ? Rgb(230, 120, 150) : Mix(Shade(sweet, 0.85f), sweet, 0.5f + 0.5f * dots);
      // Comes after the filling and the lid, so the pale glass outline runs around both.
      if (jar > -0.04f) c = Rgb(250, 250, 255);
    }
  }
  return c;
}

// ---- 9: desert at sunset ------------------------------------------------------------------------
vec4 DesertTable(vec2 uv) {
  return Tiles(uv, 4, 4, Rgb(206, 108, 66), Rgb(222, 130, 80), Rgb(236, 214, 180), 0.03f, 901);
}
vec4 DesertWall(vec2 uv) {
  const float y = WallY(uv);
  // Both gradients use the same colour at 1.6, where they meet, so no line shows across the sky.
  vec4 c = y < 1.6f ? Mix(Rgb(255, 170, 90), Rgb(255, 120, 90), y / 1.6f)
                    : Mix(Rgb(255, 120, 90), Rgb(120, 70, 140), (y - 1.6f) / 2.6f);
  const float sun = glm::length(vec2(Repeat(uv, 1), y - 1.3f));
  c = Over(vec4(1.0f, 0.92f, 0.55f, Cover((sun - 0.75f) * 40.0f)), c);
  c = Over(vec4(1.0f, 0.8f, 0.5f, 0.4f * std::exp(-sun * sun * 0.6f)), c);
  // The dunes are painted after the sun and its glow, and cover the lower part of the disc.
  const float far = Ridge(uv.x, 1.05f, 0.25f, 902);
  if (y < far) c = Rgb(170, 80, 110);
  const float near = Ridge(uv.x + 0.4f, 0.6f, 0.22f, 903);
  if (y < near) c = Rgb(120, 52, 90);
  // Cacti on the near dunes.
  const float cx = Repeat(uv, 5, 0.3f);
  const vec2 p(cx, y);
  // All the parts are placed from near, so the cactus follows the dune; the trunk starts 0.05
  // below the ridge and leaves no gap at its foot.
  const float cactus = std::min({Box(p, {0.0f, near + 0.45f}, {0.08f, 0.5f}, 0.08f),
                                 Box(p, {-0.2f, near + 0.55f}, {0.05f, 0.2f}, 0.05f),
                                 Box(p, {0.2f, near + 0.65f}, {0.05f, 0.22f}, 0.05f),
                                 Box(p, {-0.12f, near + 0.4f}, {0.12f, 0.04f}, 0.04f),
                                 Box(p, {0.12f, near + 0.5f}, {0.12f, 0.04f}, 0.04f)});
  if (cactus < 0.0f) c = Rgb(80, 40, 76);
  return c;
}

// ---- 10: observatory ----------------------------------------------------------------------------
vec4 ObservatoryTable(vec2 uv) {
  vec4 c = Mix(Rgb(42, 36, 92), Rgb(60, 48, 120), Fbm(uv, 6, 4, 1001));
  // Nearly half the cells stay empty, those with r.z under 0.45, and r.x varies the reach of the
  // points from 0.12 to 0.2.
  const vec4 stars = Scatter(uv, 12, 1002, [](vec2 d, glm::vec3 r) {
    if (r.z < 0.45f) return vec4(0.0f);
    return Rgb(255, 236, 170, Cover(Star(d, vec2(0.0f), 4, 0.12f + 0.08f * r.x, 0.03f) * 60.0f));
  });
  // Rings a sixth of the tile apart, the first at a radius of 1/12. Opposite edges are equally far
  // from the middle, so the cut rings still meet across the seam.
  const float orbit = std::abs(std::fmod(glm::length(uv - 0.5f) * 6.0f, 1.0f) - 0.5f);
  c = Mix(c, Rgb(120, 110, 190), Smooth(0.02f, 0.0f, orbit) * 0.6f);
  return Over(stars, c);
}
vec4 ObservatoryWall(vec2 uv) {
  const float y = WallY(uv);
  vec4 c = Sky(y, Rgb(60, 40, 110), Rgb(14, 10, 40));
  // The same fine grid as the market's night sky, with a lower threshold and so more stars.
  if (Hash(static_cast<int>(uv.x * 1024), static_cast<int>(uv.y * 256), 1003) > 0.985f)
    c = Rgb(255, 255, 240);
  const vec2 p(Repeat(uv, 1) + 1.6f, y - 2.2f);
  const float planet = Circle(p, vec2(0.0f), 0.7f);
  if (planet < 0.0f)
    c = Mix(Rgb(250, 170, 110), Rgb(200, 110, 150), 0.5f + 0.5f * std::sin(p.y * 14.0f + p.x * 3.0f));
  const vec2 q = Rotate(p, 0.35f);
  const float ring = std::abs(Ellipse(q, vec2(0.0f), {1.25f, 0.25f})) - 0.05f;
  // Over the planet only the lower half of the ring is drawn, so it passes in front below and
  // disappears behind above.
  if (ring < 0.0f && (planet > 0.0f || q.y < 0.0f)) c = Rgb(250, 226, 180);
  // The dome's rim and a telescope.
  if (y < 0.45f) c = Rgb(70, 60, 100);
  const vec2 t(Repeat(uv, 1), y);
  // The rim was painted just before, and both tubes start at its upper edge of 0.45.
  if (Segment(t, {-1.6f, 0.45f}, {-0.6f, 1.5f}, 0.14f) < 0.0f ||
      Segment(t, {-1.3f, 0.45f}, {-1.1f, 0.8f}, 0.05f) < 0.0f)
    c = Rgb(190, 196, 220);
  return c;
}

// ---- the modes ----------------------------------------------------------------------------------
vec4 HalloweenTable(vec2 uv) {
  vec4 c = Planks(uv, 4, Rgb(92, 58, 92), Rgb(54, 34, 60), 1101, 0.5f);
  // The sine of four times the angle is zero every 45 degrees, which gives eight threads running
  // out from the middle.
  const float web = std::abs(std::sin(std::atan2(uv.y - 0.5f, uv.x - 0.5f) * 4.0f));
  const float rings = std::abs(std::fmod(glm::length(uv - 0.5f) * 10.0f, 1.0f) - 0.5f);
  // The limit of 0.45 ends the web before the tile's edge, so nothing has to match across the
  // seam.
  if (glm::length(uv - 0.5f) < 0.45f && (web < 0.03f || rings < 0.02f)) c = Mix(c, Rgb(220, 220, 230), 0.4f);
  return c;
}
vec4 HalloweenWall(vec2 uv) {
  const float y = WallY(uv);
  vec4 c = Sky(y, Rgb(120, 60, 120), Rgb(30, 16, 50));
  const float moon = glm::length(vec2(Repeat(uv, 1), y - 2.4f));
  c = Over(vec4(1.0f, 0.62f, 0.2f, Cover((moon - 0.8f) * 40.0f)), c);
  c = Over(vec4(1.0f, 0.5f, 0.2f, 0.35f * std::exp(-moon * moon * 0.5f)), c);
  const float hill = Ridge(uv.x, 0.8f, 0.2f, 1102);
  if (y < hill) c = Rgb(24, 14, 30);
  // Bare trees and pumpkins.
  const vec2 t(Repeat(uv, 3, 0.2f), y);
  // The branches are placed from the hill's height and share its colour, so tree and hill merge
  // into one silhouette.
  const float tree = std::min({Segment(t, {0.0f, hill - 0.1f}, {0.05f, hill + 1.2f}, 0.07f),
                               Segment(t, {0.03f, hill + 0.7f}, {0.5f, hill + 1.25f}, 0.035f),
                               Segment(t, {0.04f, hill + 0.9f}, {-0.45f, hill + 1.4f}, 0.03f),
                               Segment(t, {0.3f, hill + 1.0f}, {0.55f, hill + 0.95f}, 0.02f)});
  if (tree < 0.0f) c = Rgb(24, 14, 30);
  const vec2 pk(Repeat(uv, 7, 0.6f), y);
  const float pumpkin = Ellipse(pk, {0.0f, 0.25f}, {0.32f, 0.24f});
  if (pumpkin < 0.0f) {
    // The cosine of x alone makes upright ribs on the pumpkin, with shades from 0.8 to 1.05.
    c = Shade(Rgb(250, 130, 30), 0.8f + 0.25f * std::abs(std::cos(pk.x * 12.0f)));
    const float face =
        std::min(Star(pk, {0.0f, 0.2f}, 3, 0.1f, 0.04f, -1.5708f),
                 std::min(Circle(pk, {-0.12f, 0.32f}, 0.05f), Circle(pk, {0.12f, 0.32f}, 0.05f)));
    if (face < 0.0f) c = Rgb(255, 230, 120);
  }
  // The stem spans 0.46 to 0.58 while the pumpkin's top is at 0.49, so it sticks out and has to be
  // tested outside the block above.
  if (Box(pk, {0.0f, 0.52f}, {0.03f, 0.06f}) < 0.0f) c = Rgb(70, 110, 40);
  return c;
}

vec4 ChristmasTable(vec2 uv) {
  vec4 c = Rgb(186, 36, 44);
  const float band = std::fmod(uv.y * 4.0f, 1.0f);
  // A triangle wave from 0 to 0.06, sixteen to a tile; it bends the line below so that its middle
  // runs between 0.47 and 0.53 of each band.
  const float zig = std::abs(std::fmod(uv.x * 16.0f, 1.0f) - 0.5f) * 0.12f;
  if (std::abs(band - 0.5f - zig + 0.03f) < 0.025f) c = Rgb(250, 244, 236);
  const vec4 flakes = Scatter(uv, 8, 1201, [](vec2 d, glm::vec3 r) {
    if (r.z < 0.4f) return vec4(0.0f);
    float f = 1e9f;
    for (int k = 0; k < 3; ++k) {
      // The angle is a sixth of a turn, so three bars make six arms.
      const vec2 a = Rotate(vec2(0.14f, 0.0f), static_cast<float>(k) * 1.0472f);
      f = std::min(f, Segment(d, -a, a, 0.018f));
    }
    return Rgb(250, 244, 236, Cover(f * 60.0f));
  });
  c = Over(flakes, c);
  const float knit = 0.5f + 0.5f * std::sin(uv.x * kTau * 96.0f) * std::cos(uv.y * kTau * 96.0f);
  // Shading comes last, so the stitches run over the flakes and the zigzag as well.
  return Shade(c, 0.93f + 0.07f * knit);
}
vec4 ChristmasWall(vec2 uv) {
  const float y = WallY(uv);
  vec4 c = Mix(Rgb(34, 92, 60), Rgb(26, 76, 50), Fbm(uv, 16, 3, 1202));
  if (std::fmod(uv.x * 40.0f, 1.0f) < 0.08f) c = Shade(c, 0.85f);
  // A window on a snowy night, a garland of lights across the wall.
  const float wx = Repeat(uv, 1);
  const float frame = Box({wx, y}, {0.0f, 1.7f}, {1.2f, 0.9f}, 0.1f);
  if (frame < 0.0f) {
    // The window spans y = 0.8 to 2.6, which gives the offset of 0.8 and the top of 1.8.
    c = frame > -0.1f ? Rgb(236, 224, 200) : Sky(y - 0.8f, Rgb(40, 50, 100), Rgb(20, 24, 60), 1.8f);
    if (frame < -0.1f && Hash(static_cast<int>(uv.x * 1024), static_cast<int>(uv.y * 256), 1203) > 0.97f)
      c = Rgb(255, 255, 255);
    // Snow piled up inside the window; it comes after the falling flakes and hides those behind
    // it.
    if (frame < -0.1f && y < 1.05f + 0.1f * std::sin(wx * 3.0f)) c = Rgb(236, 240, 250);
  }
  const float gx = Repeat(uv, 3);
  // Three swags, each 16/3 units wide: the cosine is 0 at their ends and 1 in the middle, so the
  // garland hangs from 3.1 down to 2.7.
  const float sag = 3.1f - 0.4f * std::cos(gx / (16.0f / 3.0f) * 3.14159f * 2.0f * 0.5f);
  if (std::abs(y - sag) < 0.06f) c = Rgb(40, 120, 60);
  const int bulb = static_cast<int>(std::floor(uv.x * 24.0f + 0.5f)) % 4;
  const std::array<vec4, 4> colours = {Rgb(255, 70, 70), Rgb(255, 210, 60), Rgb(80, 160, 255),
                                       Rgb(120, 230, 120)};
  // The garland's curve again, 0.12 lower for the bulbs; the two have to stay in step.
  const float by = 3.1f - 0.4f * std::cos(Repeat(uv, 3) / (16.0f / 3.0f) * 3.14159f) - 0.12f;
  return Over(
      Glow(glm::length(vec2(Repeat(uv, 24, 0.5f), y - by)), 0.14f, colours[static_cast<size_t>(bulb)]), c);
}

vec4 CreatorTable(vec2 uv) {
  vec4 c = Mix(Rgb(40, 150, 150), Rgb(48, 162, 160), Fbm(uv, 8, 2, 1301));
  const vec2 g = uv * 16.0f;
  // Distance to the nearest grid line in cells of the fine grid, sixteen to a tile.
  const vec2 f = glm::abs(g - glm::round(g));
  if (std::min(f.x, f.y) < 0.04f) c = Mix(c, Rgb(200, 240, 236), 0.6f);
  const vec2 big = uv * 4.0f;
  const vec2 fb = glm::abs(big - glm::round(big));
  // Measured in cells four times as large, so 0.012 here is 0.003 of the tile, close to the fine
  // lines' 0.04 / 16 = 0.0025. Painted second, so the main lines lie on top.
  if (std::min(fb.x, fb.y) < 0.012f) c = Rgb(236, 250, 246);
  return c;
}
vec4 CreatorWall(vec2 uv) {
  const float y = WallY(uv);
  vec4 c = Mix(Rgb(226, 190, 140), Rgb(236, 202, 152), Fbm(uv, 16, 3, 1302));
  // Sixty-four holes over 16 units are 0.25 apart, the same as the rows. Adding 10 keeps fmod's
  // argument positive at the bottom of the wall.
  const vec2 hole(Repeat(uv, 64), std::fmod(y + 10.0f, 0.25f) - 0.125f);
  if (glm::length(hole) < 0.045f) c = Rgb(120, 90, 60);
  // Cookie cutters hanging on the pegboard.
  const float hx = Repeat(uv, 6, 0.5f);
  // With a phase of 0.5 the cutters sit in the middle of each sixth and the kind changes between
  // them. The order is 1, 2, 0, 1, 2, 0, and as six divides by three it carries on across the
  // seam.
  const int kind = static_cast<int>(std::floor(uv.x * 6.0f + 1.0f)) % 3;
  const std::array<vec4, 3> colours = {Rgb(240, 90, 90), Rgb(80, 170, 240), Rgb(250, 190, 60)};
  const vec2 p(hx, y - 1.9f);
  const float shape = kind == 0
                          ? Star(p, vec2(0.0f), 5, 0.5f, 0.22f)
                          : (kind == 1 ? Hexagon(p, vec2(0.0f), 0.45f)
                                       : std::min(Circle(p, {-0.2f, 0.1f}, 0.25f),
                                                  std::min(Circle(p, {0.2f, 0.1f}, 0.25f),
                                                           Star(p, {0.0f, -0.1f}, 3, 0.4f, 0.2f, -1.5708f))));
  // Only a band of 0.06 to each side of the outline is coloured, so the pegboard shows through the
  // cutter.
  if (std::abs(shape) < 0.06f) c = colours[static_cast<size_t>(kind)];
  if (Segment({hx, y}, {0.0f, 2.45f}, {0.0f, 2.75f}, 0.02f) < 0.0f) c = Rgb(150, 150, 160);
  if (y < 0.3f) c = Rgb(200, 160, 110);
  return c;
}

vec4 StickerTable(vec2 uv) {
  vec4 c = Mix(Rgb(196, 150, 100), Rgb(214, 170, 118), Fbm(uv, 16, 4, 1401));
  // The two tests use different seeds, so the dark and the light specks fall independently; a cell
  // hit by both gets both factors.
  if (Hash(static_cast<int>(uv.x * 256), static_cast<int>(uv.y * 256), 1402) > 0.9f) c = Shade(c, 0.75f);
  if (Hash(static_cast<int>(uv.x * 256), static_cast<int>(uv.y * 256), 1403) > 0.95f) c = Shade(c, 1.15f);
  return c;
}
vec4 StickerWall(vec2 uv) {
  const float y = WallY(uv);
  vec4 c = Mix(Rgb(255, 214, 80), Rgb(255, 226, 110), Fbm(uv, 8, 3, 1404));
  const std::array<vec4, 5> colours = {Rgb(250, 90, 120), Rgb(80, 170, 250), Rgb(120, 210, 110),
                                       Rgb(190, 120, 240), Rgb(255, 150, 60)};
  const vec4 stickers = Scatter(vec2(uv.x, y / 4.4f), 12, 1405, [&](vec2 d, glm::vec3 r) {
    // The scatter runs over a square; the wall is 16 by 4.4, so a cell is 3.6 times wider than high.
    const vec2 q = Rotate(d * vec2(16.0f / 12.0f, 4.4f / 12.0f) * 2.2f, (r.x - 0.5f) * 1.2f);
    const int kind = static_cast<int>(r.z * 3.0f);
    const float s = 0.28f;
    const float shape = kind == 0 ? Star(q, vec2(0.0f), 5, s, s * 0.45f)
                                  : (kind == 1 ? Circle(q, vec2(0.0f), s * 0.8f)
                                               : Box(q, vec2(0.0f), vec2(s * 0.75f), s * 0.25f));
    // r.x sets the tilt as well as the colour, so the two go together. The modulo keeps the index
    // inside the array if r.x should reach 1.
    const vec4 fill = colours[static_cast<size_t>(r.x * 5.0f) % colours.size()];
    // The white shape is 0.05 larger than the fill laid over it and is what remains visible as the
    // sticker's border.
    const vec4 border = Rgb(255, 255, 255, Cover((shape - 0.05f) * 60.0f));
    return Over(vec4(glm::vec3(fill), Cover(shape * 60.0f)), border);
  });
  return Over(stickers, c);
}

}  // namespace

// Builds the list from scratch on each call. Its order is the order in which WriteLocationConfigs
// lists the locations.
std::vector<LocationDef> AllLocations() {
  std::vector<LocationDef> all;
  // The arguments are matched by position, and six colours in a row have the same type: sky top,
  // horizon and bottom come first, then tray and rim. The compiler cannot notice two of them
  // swapped.
  const auto add = [&](int type, const char* id, int count, vec4 top, vec4 horizon, vec4 bottom, vec4 tray,
                       vec4 rim, glm::vec3 light, float intensity, auto table, auto wall, DecorDef decor) {
    LocationDef d;
    d.type = type;
    d.id = id;
    d.countToUnlock = count;
    d.skyTop = top;
    d.skyHorizon = horizon;
    d.skyBottom = bottom;
    d.tray = tray;
    d.trayRim = rim;
    d.light = light;
    d.lightIntensity = intensity;
    d.table = table;
    d.backdrop = wall;
    d.decor = std::move(decor);
    all.push_back(std::move(d));
  };
  // A light channel may be above 1, as the blue of cool is; Wallpaper clamps after multiplying.
  const glm::vec3 warm(1.0f, 0.96f, 0.9f), cool(0.9f, 0.95f, 1.05f);
  // A count of 0 still puts the kitchen in the unlock list, unlike the -1 used for the modes.
  add(1, "kitchen", 0, Rgb(120, 180, 240), Rgb(230, 240, 250), Rgb(246, 236, 214), Rgb(112, 70, 44),
      Rgb(150, 100, 64), warm, 0.9f, KitchenTable, KitchenWall,
      {"bubble", 5, 0.45f, {10.0f, 16.0f}, {0.9f, 2.6f}});
  // The first two sky colours are the ones PicnicWall passes to Sky, in the opposite order, so a
  // change to one belongs in the other.
  add(2, "picnic", 3, Rgb(96, 170, 236), Rgb(200, 232, 250), Rgb(110, 180, 80), Rgb(214, 176, 112),
      Rgb(176, 134, 78), warm, 0.95f, PicnicTable, PicnicWall,
      {"butterfly", 5, 0.5f, {9.0f, 14.0f}, {1.0f, 2.8f}});
  add(3, "cafe", 4, Rgb(120, 60, 40), Rgb(190, 100, 70), Rgb(214, 196, 176), Rgb(246, 244, 240),
      Rgb(210, 200, 188), warm, 0.9f, CafeTable, CafeWall, {"bokeh", 7, 0.45f, {14.0f, 22.0f}, {1.2f, 3.0f}});
  add(4, "night_market", 4, Rgb(14, 18, 48), Rgb(44, 52, 104), Rgb(24, 28, 44), Rgb(62, 62, 74),
      Rgb(96, 96, 110), {0.8f, 0.84f, 1.0f}, 0.75f, NightTable, NightWall,
      {"firefly", 9, 0.35f, {12.0f, 20.0f}, {0.6f, 2.6f}});
  add(5, "beach", 5, Rgb(100, 186, 240), Rgb(252, 236, 200), Rgb(236, 212, 160), Rgb(120, 190, 222),
      Rgb(230, 246, 250), {1.04f, 0.98f, 0.9f}, 1.0f, BeachTable, BeachWall,
      {"gull", 4, 0.6f, {8.0f, 13.0f}, {1.8f, 3.0f}});
  add(6, "snow", 5, Rgb(150, 186, 226), Rgb(226, 236, 248), Rgb(250, 252, 255), Rgb(244, 248, 252),
      Rgb(90, 140, 200), cool, 0.95f, SnowTable, SnowWall,
      {"snowflake", 10, 0.35f, {12.0f, 20.0f}, {0.4f, 3.0f}});
  add(7, "greenhouse", 5, Rgb(170, 220, 200), Rgb(214, 240, 214), Rgb(120, 90, 60), Rgb(196, 104, 60),
      Rgb(160, 80, 46), {0.95f, 1.0f, 0.9f}, 0.9f, GreenhouseTable, GreenhouseWall,
      {"leaf", 6, 0.45f, {10.0f, 16.0f}, {0.8f, 2.8f}});
  add(8, "candy_shop", 6, Rgb(255, 236, 242), Rgb(252, 214, 226), Rgb(236, 150, 180), Rgb(150, 224, 204),
      Rgb(255, 250, 250), warm, 0.95f, CandyTable, CandyWall,
      {"candy", 6, 0.45f, {10.0f, 15.0f}, {0.9f, 2.8f}});
  add(9, "desert", 6, Rgb(120, 70, 140), Rgb(255, 150, 90), Rgb(120, 52, 90), Rgb(236, 214, 180),
      Rgb(190, 120, 80), {1.06f, 0.86f, 0.72f}, 0.95f, DesertTable, DesertWall,
      {"bird", 5, 0.4f, {9.0f, 14.0f}, {1.8f, 3.1f}});
  add(10, "observatory", 7, Rgb(14, 10, 40), Rgb(60, 40, 110), Rgb(70, 60, 100), Rgb(186, 190, 206),
      Rgb(120, 126, 150), {0.86f, 0.84f, 1.04f}, 0.85f, ObservatoryTable, ObservatoryWall,
      {"sparkle", 8, 0.35f, {12.0f, 20.0f}, {0.7f, 3.0f}});
  // From here on the count is -1, which keeps the location out of the unlock list, though its own
  // files are still written.
  add(100, "halloween", -1, Rgb(30, 16, 50), Rgb(120, 60, 120), Rgb(24, 14, 30), Rgb(50, 40, 54),
      Rgb(250, 130, 30), {0.95f, 0.8f, 0.9f}, 0.8f, HalloweenTable, HalloweenWall,
      {"bat", 6, 0.55f, {8.0f, 13.0f}, {1.4f, 3.0f}});
  add(200, "christmas", -1, Rgb(20, 24, 60), Rgb(34, 92, 60), Rgb(186, 36, 44), Rgb(214, 174, 70),
      Rgb(250, 230, 150), warm, 0.9f, ChristmasTable, ChristmasWall,
      {"snowflake", 10, 0.35f, {12.0f, 20.0f}, {0.4f, 3.0f}});
  add(300, "creator", -1, Rgb(236, 202, 152), Rgb(226, 190, 140), Rgb(40, 150, 150), Rgb(250, 250, 250),
      Rgb(200, 200, 210), warm, 0.95f, CreatorTable, CreatorWall,
      {"confetti", 10, 0.3f, {10.0f, 16.0f}, {0.6f, 3.0f}});
  add(400, "sticker", -1, Rgb(255, 226, 110), Rgb(255, 214, 80), Rgb(196, 150, 100), Rgb(255, 255, 255),
      Rgb(250, 90, 120), warm, 0.95f, StickerTable, StickerWall,
      {"star", 8, 0.4f, {10.0f, 16.0f}, {0.6f, 3.0f}});
  return all;
}

}  // namespace hc::tools
