/*
 * Paints the pictures of a location by evaluating a colour function at each pixel. The decorations
 * are built from signed distances, negative inside a shape, that Soft turns into smooth-edged
 * alpha. The table and the backdrop come straight from the functions stored in the LocationDef.
 * Wallpaper then needs those two finished pictures, a cookie and a decoration, and combines them
 * by tracing rays through the set; WallpaperIcon in turn cuts its round icon out of the finished
 * wallpaper.
 */
#include "tools/sceneart/LocationArt.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "tools/sceneart/Paint.h"
#include "tools/sceneart/SkinArt.h"

namespace hc::tools {
namespace {
using namespace paint;
using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float kTau = 6.2831853f;

// Decorations are drawn in a [-1, 1] square; `d` gives the distance there.
Picture Sprite(int size, const std::function<vec4(vec2)>& f) {
  Picture art(size, size);
  art.Paint([&](vec2 uv, vec2) { return f(uv * 2.0f - 1.0f); });
  return art;
}

// One unit of the [-1, 1] square is half the picture wide, so this turns the distance into pixels
// and the edge stays equally sharp at any size. At size 128 a distance of 0.1 becomes 6.4 pixels.
float Soft(float d, int size) {
  return Cover(d * static_cast<float>(size) * 0.5f);
}

}  // namespace

std::vector<std::string> DecorSpriteNames() {
  return {"bubble", "butterfly", "bokeh",   "firefly", "gull",     "snowflake", "leaf",
          "candy",  "bird",      "sparkle", "bat",     "confetti", "star"};
}

// Each name picks its own painter; a name that matches none of the tests falls through to the star
// at the end.
Picture DecorSprite(const std::string& name, int size) {
  const auto soft = [size](float d) { return Soft(d, size); };
  if (name == "bubble")
    return Sprite(size, [&](vec2 p) {
      const float r = glm::length(p);
      // The absolute value turns the circle of radius 0.8 into a ring reaching from 0.74 to 0.86.
      const float rim = std::abs(r - 0.8f) - 0.06f;
      const vec4 tint =
          Mix(Rgb(180, 230, 255), Rgb(255, 190, 240), 0.5f + 0.5f * std::sin(std::atan2(p.y, p.x) * 2.0f));
      // Where the faint fill and the rim overlap the alpha is 0.18 + 0.7 = 0.88, so it stays below
      // 1.
      vec4 c = vec4(vec3(tint), 0.18f * soft(r - 0.8f) + 0.7f * soft(rim));
      return Over(Rgb(255, 255, 255, 0.9f * soft(Ellipse(p, {-0.3f, 0.35f}, {0.18f, 0.1f}))), c);
    });
  if (name == "butterfly")
    return Sprite(size, [&](vec2 p) {
      // Folding x gives both wings from one description; the body further down uses the unfolded
      // p.
      const vec2 q(std::abs(p.x), p.y);
      const float wings =
          std::min(Ellipse(q, {0.42f, 0.3f}, {0.4f, 0.36f}), Ellipse(q, {0.3f, -0.35f}, {0.26f, 0.26f}));
      const vec4 wing = Mix(Rgb(255, 170, 40), Rgb(255, 220, 80), q.x);
      vec4 c = vec4(vec3(wing), soft(wings));
      // The outline is the band where the wing distance lies between -0.075 and -0.005, just
      // inside the edge, and it takes the wing's own alpha as a factor.
      c = Over(Rgb(120, 60, 20, soft(std::abs(wings + 0.04f) - 0.035f) * c.a), c);
      return Over(Rgb(60, 34, 20, soft(Ellipse(p, vec2(0.0f), {0.07f, 0.5f}))), c);
    });
  if (name == "bokeh")
    return Sprite(size, [&](vec2 p) {
      const float r = glm::length(p);
      // The disc is brighter towards its edge: the last factor climbs from 0.6 in the middle to
      // 0.94 at radius 0.85.
      return vec4(1.0f, 0.85f, 0.55f, 0.55f * soft(r - 0.85f) * (0.6f + 0.4f * r));
    });
  if (name == "firefly")
    return Sprite(size, [&](vec2 p) {
      const float r = glm::length(p);
      // The glow has dropped to about 0.007 at radius 1, so the border of the square does not show
      // as a cut.
      return Over(Rgb(255, 255, 220, soft(r - 0.18f)), vec4(1.0f, 0.8f, 0.3f, std::exp(-r * r * 5.0f)));
    });
  if (name == "gull" || name == "bird" || name == "bat")
    return Sprite(size, [&](vec2 p) {
      const vec2 q(std::abs(p.x), p.y);
      float d;
      if (name == "bat") {
        const float wing = Ellipse(q, {0.45f, 0.0f}, {0.5f, 0.3f});
        const float scallop = Circle(q, {0.45f, -0.35f}, 0.22f);
        const float scallop2 = Circle(q, {0.8f, -0.28f}, 0.16f);
        // Taking the maximum with a negated distance cuts that shape away: the two circles bite
        // the lower edge of the wing before the body is joined on with min.
        d = std::min(std::max(wing, -std::min(scallop, scallop2)), Ellipse(p, {0.0f, 0.0f}, {0.16f, 0.25f}));
        d = std::min(d, std::min(Circle(q, {0.07f, 0.28f}, 0.07f), Circle(q, {0.0f, 0.2f}, 0.12f)));
        return Rgb(30, 16, 36, soft(d));
      }
      // Two arcs meeting at the body: a bird seen from afar.
      const float arc = std::abs(Circle(q, {0.45f, -0.35f}, 0.5f)) - 0.07f;
      // Keeps only what lies above y = -0.05, which makes an arch of the ring; its middle line
      // peaks at -0.35 + 0.5 = 0.15.
      d = std::max(arc, -p.y + -0.05f);
      return name == "gull" ? Rgb(250, 250, 250, soft(d)) : Rgb(70, 30, 50, soft(d));
    });
  if (name == "snowflake" || name == "sparkle")
    return Sprite(size, [&](vec2 p) {
      float d = 1e9f;
      if (name == "snowflake") {
        // Three bars through the centre, 60 degrees apart, give six arms.
        for (int k = 0; k < 3; ++k) {
          const vec2 a = Rotate(vec2(0.85f, 0.0f), static_cast<float>(k) * kTau / 6.0f);
          d = std::min(d, Segment(p, -a, a, 0.06f));
          // One pair of twigs halfway along each half of the bar; the sign of s turns them so that
          // they point away from the centre on both sides.
          for (float s : {0.5f, -0.5f}) {
            const vec2 at = a * s, side = Rotate(a * 0.3f, 0.8f), side2 = Rotate(a * 0.3f, -0.8f);
            d = std::min({d, Segment(p, at, at + side * (s > 0 ? 1.0f : -1.0f), 0.045f),
                          Segment(p, at, at + side2 * (s > 0 ? 1.0f : -1.0f), 0.045f)});
          }
        }
        return Rgb(250, 252, 255, 0.95f * soft(d));
      }
      d = Star(p, vec2(0.0f), 4, 0.9f, 0.18f);
      return Over(Rgb(255, 255, 240, soft(d)),
                  vec4(0.8f, 0.8f, 1.0f, 0.4f * std::exp(-glm::dot(p, p) * 4.0f)));
    });
  if (name == "leaf")
    return Sprite(size, [&](vec2 p) {
      const vec2 q = Rotate(p, 0.6f);
      // The overlap of two circles is a lens: 0.95 - 0.55 = 0.4 high on each side of the middle
      // and about 0.77 long each way.
      const float leaf = std::max(Circle(q, {0.0f, -0.55f}, 0.95f), Circle(q, {0.0f, 0.55f}, 0.95f));
      vec4 c = vec4(vec3(Mix(Rgb(90, 170, 60), Rgb(160, 210, 80), q.x + 0.5f)), soft(leaf));
      // The midrib reuses the leaf's alpha, so it cannot show outside the leaf.
      if (std::abs(q.y) < 0.035f && std::abs(q.x) < 0.75f) c = Rgb(60, 120, 40, c.a);
      return c;
    });
  if (name == "candy")
    return Sprite(size, [&](vec2 p) {
      const float body = Circle(p, vec2(0.0f), 0.42f);
      const vec2 q(std::abs(p.x), p.y);
      // The wrapper end widens as it leaves the sweet: its half-width is 0.06 at x = 0.4 and 0.33
      // at x = 0.85. The second term cuts it off inside x = 0.35, where the body covers the join.
      const float twist =
          std::max(Segment(q, {0.4f, 0.0f}, {0.85f, 0.0f}, 0.0f) - (q.x - 0.3f) * 0.6f, -q.x + 0.35f);
      vec4 c = Rgb(255, 120, 170, soft(std::min(body, twist)));
      // Adding 4 keeps the argument of fmod positive over the whole square, so the stripes keep
      // their spacing across the middle.
      if (body < 0.0f && std::fmod(p.x + p.y + 4.0f, 0.3f) < 0.12f) c = Rgb(255, 250, 250, c.a);
      return c;
    });
  if (name == "confetti")
    return Sprite(size, [&](vec2 p) {
      const vec2 q = Rotate(p, 0.5f);
      return Over(Rgb(80, 170, 250, soft(Box(q, {0.25f, 0.2f}, {0.28f, 0.12f}))),
                  Rgb(250, 90, 120, soft(Box(Rotate(p, -0.7f), {-0.3f, -0.25f}, {0.26f, 0.1f}))));
    });
  // "star"
  return Sprite(size, [&](vec2 p) {
    const float s = Star(p, vec2(0.0f), 5, 0.9f, 0.42f);
    // The white star is 0.08 larger than the coloured one laid over it and remains as a border.
    vec4 c = Rgb(255, 255, 255, soft(s - 0.08f));
    return Over(vec4(vec3(Mix(Rgb(255, 170, 40), Rgb(255, 220, 80), p.y + 0.5f)), soft(s)), c);
  });
}

Picture TableTexture(const LocationDef& location, int size) {
  Picture art(size, size);
  art.Paint([&](vec2 uv, vec2) { return location.table(uv); });
  return art;
}

Picture Backdrop(const LocationDef& location, int width, int height) {
  Picture art(width, height);
  art.Paint([&](vec2 uv, vec2) { return location.backdrop(uv); });
  return art;
}

// For each pixel a ray is tested against the cookie, the tray, the table and the wall in that
// order, and the first hit gives the colour, so the order of the tests stands in for a depth
// comparison. The decorations are pasted on afterwards with the same camera.
Picture Wallpaper(const LocationDef& location, const SetGeometry& set, const Picture& table,
                  const Picture& wall, const Picture& cookie, const Picture& decor, int width, int height) {
  const vec3 eye = set.cameraPosition;
  const vec3 forward = glm::normalize(set.cameraTarget - eye);
  // Up cross forward gives +x on the right for a camera looking along +z; swapping the operands
  // would mirror the scene.
  const vec3 right = glm::normalize(glm::cross(vec3(0, 1, 0), forward));
  const vec3 up = glm::cross(forward, right);
  // The field of view is the vertical one; the horizontal extent follows by multiplying with the
  // aspect.
  const float tanHalf = std::tan(glm::radians(set.fieldOfView) * 0.5f);
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const vec3 light = location.light * location.lightIntensity * 1.08f;
  // Light colours may exceed 1, so the product is clamped; the result is opaque whatever alpha the
  // texture had.
  const auto lit = [&](vec4 c, float factor) {
    return vec4(glm::clamp(vec3(c) * light * factor, 0.0f, 1.0f), 1.0f);
  };
  const float figureOuter = set.cookieRadius * 0.55f;
  const auto trace = [&](vec2 ndc) -> vec4 {
    const vec3 dir = glm::normalize(forward + right * (ndc.x * aspect * tanHalf) + up * (ndc.y * tanHalf));
    // Only a falling ray can meet the horizontal planes below the camera, and the test also keeps
    // onPlane from dividing by zero.
    if (dir.y < 0.0f) {
      const auto onPlane = [&](float y) { return eye + dir * ((y - eye.y) / dir.y); };
      const vec3 top = onPlane(0.04f);
      const float r = glm::length(vec2(top.x, top.z));
      if (r < set.cookieRadius) {
        // Maps the cookie's square onto the whole picture: x = -2.5 gives 0 and x = 2.5 gives 1
        // for a radius of 2.5.
        vec4 c = cookie.Sample(vec2(top.x, top.z) / (2.0f * set.cookieRadius) + 0.5f, true);
        const float f = Star(vec2(top.x, top.z), vec2(0.0f), 5, figureOuter, figureOuter * 0.45f);
        const vec4 tint = std::abs(f) < 0.07f ? GrooveTint() : (f < 0.0f ? FigureTint() : DoughTint());
        return lit(vec4(vec3(c) * vec3(tint), 1.0f), 1.0f - 0.15f * Smooth(2.0f, 2.5f, r));
      }
      const vec3 tray = onPlane(set.trayTop);
      const float rt = glm::length(vec2(tray.x, tray.z));
      if (rt < set.trayRadius)
        return lit(rt > set.trayRadius - 0.14f ? location.trayRim : location.tray, 0.95f);
      const vec3 t = onPlane(set.tableTop);
      // Rays that pass the far edge of the table drop through to the wall test.
      if (t.z < set.tableFar) {
        const float rs = glm::length(vec2(t.x, t.z));
        // The edges are given in reverse, so the shadow is deepest at the tray (65 % light at
        // 2.85) and gone 0.35 further out.
        const float shadow = 1.0f - 0.35f * Smooth(set.trayRadius + 0.35f, set.trayRadius, rs);
        return lit(table.Sample(vec2(t.x, t.z) / set.tableTile, true), shadow);
      }
    }
    if (dir.z > 0.0f) {
      const vec3 w = eye + dir * ((set.wallZ - eye.z) / dir.z);
      if (w.y >= set.wallBottom && w.y <= set.wallTop)
        return lit(
            wall.Sample({w.x / set.wallTile + 0.5f, (w.y - set.wallBottom) / (set.wallTop - set.wallBottom)},
                        true),
            0.96f);
    }
    return Mix(location.skyHorizon, location.skyTop, dir.y * 2.0f);
  };
  Picture art(width, height);
  art.Paint([&](vec2, vec2 p) {
    vec4 sum(0.0f);
    // Averages four rays half a pixel apart in each direction, which smooths the hard edges left
    // by the tests in trace.
    for (int k = 0; k < 4; ++k) {
      const vec2 at = p + vec2(static_cast<float>(k % 2) - 0.25f, static_cast<float>(k / 2) - 0.25f) * 0.5f;
      sum += trace(at / vec2(static_cast<float>(width), static_cast<float>(height)) * 2.0f - 1.0f);
    }
    return sum * 0.25f;
  });
  // A few of the decorations at their places in front of the wall.
  const int shown = std::min(location.decor.count, 5);
  // With no decorations the loop does not run, so the division by shown is not reached. With five,
  // the first slot is centred at -2.6 + 5.2 * 0.1 = -2.08 before the jitter; the fixed seeds
  // repeat the same layout on each run.
  for (int i = 0; i < shown; ++i) {
    const float x = -2.6f + 5.2f * (static_cast<float>(i) + 0.5f) / static_cast<float>(shown) +
                    0.6f * (Hash(i, 77) - 0.5f);
    const float y = glm::mix(location.decor.height.x, location.decor.height.y, Hash(i, 78));
    const vec3 d = vec3(x, y, set.wallZ - 0.3f) - eye;
    const float depth = glm::dot(d, forward);
    // The inverse of the ray set up in trace: dividing by depth and the half extents brings the
    // point back to the -1 to 1 range.
    const vec2 ndc(glm::dot(d, right) / depth / (aspect * tanHalf), glm::dot(d, up) / depth / tanHalf);
    // At this depth half the picture's height spans depth * tanHalf world units, which converts
    // the size to pixels.
    const float px = location.decor.size / depth / tanHalf * static_cast<float>(height) * 0.5f;
    const vec2 centre = (ndc * 0.5f + 0.5f) * vec2(static_cast<float>(width), static_cast<float>(height));
    // Draw is given a corner and a scale, hence the step back by half the drawn size.
    art.Draw(decor, centre - px * 0.5f, px / static_cast<float>(decor.Width()));
  }
  return art;
}

Picture WallpaperIcon(const Picture& wallpaper, int size, bool locked) {
  Picture art(size, size);
  const float s = static_cast<float>(size);
  const vec2 c(s * 0.5f);
  const float radius = s * 0.44f;
  // The crop takes the band where the table meets the wall, where each location shows the most.
  const vec2 from(static_cast<float>(wallpaper.Width()) * 0.5f,
                  static_cast<float>(wallpaper.Height()) * 0.8f);
  // Wallpaper pixels per icon pixel: the icon's radius covers 0.34 of the wallpaper's width, so
  // the crop is 68 % of it across.
  const float scale = static_cast<float>(wallpaper.Width()) * 0.34f / radius;
  art.Shadow([&](vec2 p) { return Circle(p, c - vec2(0, s * 0.02f), radius + s * 0.04f); },
             Rgb(60, 30, 10, 0.35f), s * 0.04f);
  // The gold disc is wider than the picture by 0.04 of the size and must be filled first, since
  // the picture covers its middle and leaves the ring.
  art.Fill([&](vec2 p) { return Circle(p, c, radius + s * 0.04f); },
           [&](vec2 p) { return Mix(Rgb(226, 150, 40), Rgb(255, 214, 90), p.y / s); });
  art.Fill([&](vec2 p) { return Circle(p, c, radius); },
           [&](vec2 p) {
             vec4 px =
                 wallpaper.Sample((from + (p - c) * scale) / vec2(static_cast<float>(wallpaper.Width()),
                                                                  static_cast<float>(wallpaper.Height())),
                                  false);
             if (locked) px = Shade(Grey(px, 0.9f), 0.45f);
             return vec4(vec3(px), 1.0f);
           });
  // Drawn last, so the padlock keeps its own colours over the greyed picture.
  if (locked) Padlock(art, c, s * 0.46f);
  return art;
}

}  // namespace hc::tools
