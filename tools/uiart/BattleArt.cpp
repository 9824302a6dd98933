/*
 * Paints the battle screens' four sprites from signed-distance shapes. Each painter makes its own
 * canvas, lays its shapes from back to front and returns it, and PaintBattleArt hands the results
 * to the sheet under their sprite names. Measures are mostly fractions of the sprite's size, so
 * the shapes scale with it, while shadow offsets and softness are in fixed pixels.
 */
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

// A round portrait: a cream face with a honey rim, two eyes and a smile. The player is a cheerful
// cookie; the opponent a blue robot with an antenna and square eyes.
ArtCanvas Avatar(int size, bool robot) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const vec2 c(s * 0.5f, s * 0.5f);
  const float r = s * 0.44f;
  const vec4 rim = robot ? Rgb(32, 98, 176) : Rgb(196, 120, 20);
  const vec4 top = robot ? Rgb(140, 214, 255) : Rgb(255, 224, 140);
  const vec4 bottom = robot ? Rgb(64, 156, 236) : Rgb(244, 172, 62);
  art.Shadow([&](vec2 p) { return ArtCanvas::Circle(p, c - vec2(0, 4), r); }, kShadow, 6.0f);
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, r); }, rim);
  // The inner disc is smaller by 5% of the size, leaving the rim visible: 9.6 pixels at 192. The
  // gradient's position runs from 0 at the foot of the outer disc to 1 at its top.
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, r - s * 0.05f); },
           [&](vec2 p) { return Mix(bottom, top, (p.y - c.y + r) / (2 * r)); });
  if (robot) {
    // The antenna starts at 0.55 r, above the face plate's top at 0.42 r, so the plate painted
    // later doesn't cover it.
    art.Fill(
        [&](vec2 p) {
          return ArtCanvas::Segment(p, c + vec2(0, r * 0.55f), c + vec2(0, r * 0.85f), s * 0.025f);
        },
        kCocoa);
    art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c + vec2(0, r * 0.86f), s * 0.05f); },
             Rgb(255, 86, 70));
    art.Fill(
        [&](vec2 p) {
          return ArtCanvas::RoundedBox(p, c + vec2(0, -r * 0.02f), {r * 0.62f, r * 0.44f}, r * 0.14f);
        },
        kCream);
    for (float x : {-0.28f, 0.28f})
      art.Fill(
          [&](vec2 p) {
            return ArtCanvas::RoundedBox(p, c + vec2(r * x, r * 0.1f), {r * 0.1f, r * 0.12f}, r * 0.03f);
          },
          Rgb(32, 98, 176));
    art.Fill(
        [&](vec2 p) {
          return ArtCanvas::RoundedBox(p, c + vec2(0, -r * 0.24f), {r * 0.26f, r * 0.04f}, r * 0.03f);
        },
        Rgb(32, 98, 176));
  } else {
    // Honeycomb freckles, then the face.
    for (int i = 0; i < 6; ++i) {
      // Steps of 60 degrees (pi / 3) spread the six evenly; the 0.4 start turns the whole ring a
      // little.
      const float a = 0.4f + i * 1.0471976f;
      const vec2 at = c + r * 0.68f * vec2(std::cos(a), std::sin(a));
      art.Fill([&](vec2 p) { return ArtCanvas::Hexagon(p, at, s * 0.045f); }, Rgb(214, 140, 40, 0.6f));
    }
    for (float x : {-0.3f, 0.3f})
      art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c + vec2(r * x, r * 0.14f), r * 0.1f); }, kCocoa);
    art.Fill(
        [&](vec2 p) {
          // The absolute distance to a circle, less half a thickness, makes a ring, here about 8
          // pixels thick at size 192. The max below keeps only its lower part, which leaves the
          // smile.
          const float ring = std::abs(ArtCanvas::Circle(p, c + vec2(0, r * 0.05f), r * 0.42f)) - s * 0.022f;
          return std::max(ring, p.y - (c.y - r * 0.12f));
        },
        kCocoa);
  }
  return art;
}

// A magnifying glass: looking for an opponent.
ArtCanvas Search(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const vec2 lens(s * 0.42f, s * 0.58f);
  const auto glass = [&](vec2 p) {
    // The ring spans 0.18 to 0.30 of the size around the lens centre. The handle starts about 0.28
    // out, within the ring, so min joins them without a gap.
    const float ring = std::abs(ArtCanvas::Circle(p, lens, s * 0.24f)) - s * 0.06f;
    const float handle =
        ArtCanvas::Segment(p, lens + vec2(s * 0.2f, -s * 0.2f), {s * 0.84f, s * 0.16f}, s * 0.075f);
    return std::min(ring, handle);
  };
  // The pane's radius of 0.2 reaches under the ring, so no gap shows between them. The cocoa shape
  // is the same outline grown by 3% and must come before the cream one, which would otherwise be
  // hidden.
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, lens, s * 0.2f); }, Rgb(190, 232, 255, 0.85f));
  art.Fill([&](vec2 p) { return glass(p) - s * 0.03f; }, kCocoa);
  art.Fill(glass, kCream);
  return art;
}

// The round badge between the two portraits.
ArtCanvas VersusBadge(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const vec2 c(s * 0.5f, s * 0.5f);
  const auto burst = [&](vec2 p) {
    const vec2 d = p - c;
    const float a = std::atan2(d.y, d.x);
    // The radius swings between 0.35 and 0.45 of the size, giving ten points. The factor on the
    // angle must stay a whole number, or the outline would break where atan2 jumps from pi to -pi.
    return glm::length(d) - s * (0.4f + 0.05f * std::cos(a * 10.0f));
  };
  art.Shadow([&](vec2 p) { return burst(p + vec2(0, 4)); }, kShadow, 5.0f);
  // Sampling 3 pixels higher draws this dark copy 3 lower, so it shows as a thick lower edge under
  // the bright badge.
  art.Fill([&](vec2 p) { return burst(p + vec2(0, 3)); }, Rgb(150, 24, 24));
  art.Fill(burst, [&](vec2 p) { return Mix(Rgb(214, 44, 36), Rgb(255, 104, 72), p.y / s); });
  return art;
}

}  // namespace

// No border is passed, so these sprites use the default of zero on every side.
void PaintBattleArt(ArtSheet& out) {
  out.Save("avatar_player", Avatar(192, false));
  out.Save("avatar_bot", Avatar(192, true));
  out.Save("icon_search", Search(128));
  out.Save("badge_vs", VersusBadge(128));
}

}  // namespace hc::tools
