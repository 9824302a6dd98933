// The mini-games' interface art: the joystick, the tapping hand, the rope meter's flags, the video
// mark, the light of the doll, the jump arrows and the rays behind an outfit on offer.
#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "tools/uiart/ArtCanvas.h"
#include "tools/uiart/ArtSheet.h"

namespace hc::tools {
namespace {

using glm::vec2;
using glm::vec4;

// Shared by the knob, the hand and the jump arrows. ScreenArt.cpp has a constant of the same name
// with another value; both sit in unnamed namespaces, so they don't clash, and a change here
// leaves the cards and buttons there as they are.
const vec4 kShadow = Rgb(40, 20, 8, 0.4f);
constexpr float kPi = 3.14159265f;

// Distance-like value of a triangle, negative inside whichever way its corners wind.
float Triangle(vec2 p, vec2 a, vec2 b, vec2 c) {
  auto edge = [&](vec2 u, vec2 v, vec2 other) {
    const vec2 d = v - u;
    vec2 n = glm::normalize(vec2(d.y, -d.x));
    // The third corner shows which side is inside. If the normal points towards it, the normal is
    // flipped, so the inside is negative for either winding.
    if (glm::dot(other - u, n) > 0.0f) n = -n;
    return glm::dot(p - u, n);
  };
  return std::max({edge(a, b, c), edge(b, c, a), edge(c, a, b)});
}

// The joystick's pad: a smoky disc with a light rim and four little arrow marks.
ArtCanvas JoystickPad(int size) {
  ArtCanvas art(size, size);
  const vec2 c(size * 0.5f, size * 0.5f);
  // The margins here are in pixels, not fractions of size. At 256, r is 122, the rim covers radii
  // 116 to 122 and the marks lie between 82 and 106; a much smaller pad would push the marks into
  // the centre.
  const float r = size * 0.5f - 6.0f;
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, r); }, Rgb(30, 24, 40, 0.32f));
  art.Fill([&](vec2 p) { return std::abs(ArtCanvas::Circle(p, c, r - 3.0f)) - 3.0f; },
           Rgb(255, 255, 255, 0.7f));
  for (int i = 0; i < 4; ++i) {
    const float a = kPi * 0.5f * static_cast<float>(i);
    const vec2 dir(std::cos(a), std::sin(a)), side(-dir.y, dir.x);
    const vec2 tip = c + dir * (r - 16.0f), base = c + dir * (r - 40.0f);
    art.Fill(
        [&](vec2 p) {
          // Two strokes from a shared tip make an open chevron; min joins them into one shape, so
          // the translucent white doesn't double where they overlap.
          return std::min(ArtCanvas::Segment(p, tip, base + side * 14.0f, 4.0f),
                          ArtCanvas::Segment(p, tip, base - side * 14.0f, 4.0f));
        },
        Rgb(255, 255, 255, 0.8f));
  }
  return art;
}

// The knob: a glossy honey ball.
ArtCanvas JoystickKnob(int size) {
  ArtCanvas art(size, size);
  const vec2 c(size * 0.5f, size * 0.5f + 2.0f);
  const float r = size * 0.5f - 8.0f;
  art.Shadow([&](vec2 p) { return ArtCanvas::Circle(p, c - vec2(0, 5), r); }, kShadow, 6.0f);
  // The same disc 3 pixels lower, painted before the body, so only a dark crescent shows beneath
  // it. Y grows upwards in this art.
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c - vec2(0, 3), r); }, Rgb(196, 104, 20));
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, r); },
           [&](vec2 p) { return Mix(Rgb(255, 150, 30), Rgb(255, 214, 96), (p.y - c.y + r) / (2 * r)); });
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c + vec2(-r * 0.28f, r * 0.34f), r * 0.28f); },
           Rgb(255, 255, 255, 0.45f));
  return art;
}

// A pointing hand with a cuff, tapping down: the tug of war's hint.
ArtCanvas Hand(int size) {
  ArtCanvas art(size, size);
  // Coordinates are laid out on a 128-unit square and scaled by s, so the whole hand keeps its
  // proportions at other sizes.
  const float s = size / 128.0f;
  const vec4 skin = Rgb(255, 224, 196), line = Rgb(120, 64, 36);
  auto shape = [&](vec2 p) {
    const float finger = ArtCanvas::RoundedBox(p, vec2(58, 92) * s, vec2(11, 28) * s, 11 * s);
    const float palm = ArtCanvas::RoundedBox(p, vec2(66, 50) * s, vec2(30, 26) * s, 16 * s);
    const float thumb = ArtCanvas::Segment(p, vec2(38, 58) * s, vec2(26, 72) * s, 9 * s);
    return std::min({finger, palm, thumb});
  };
  // Adding (-3, 4) to the sample point moves the shadow the opposite way, 3 units right and 4
  // down.
  art.Shadow([&](vec2 p) { return shape(p + vec2(-3, 4) * s); }, kShadow, 5.0f * s);
  // The outline is the joined silhouette grown by 4 units and must come before the skin, which
  // then covers all but the rim. Because finger, palm and thumb are one shape, no line is drawn
  // where they meet.
  art.Fill([&](vec2 p) { return shape(p) - 4.0f * s; }, line);
  art.Fill([&](vec2 p) { return shape(p); }, skin);
  for (int k = 0; k < 3; ++k) {
    const float x = (64 + 10 * k) * s;
    art.Fill([&](vec2 p) { return ArtCanvas::Segment(p, vec2(x, 62 * s), vec2(x, 48 * s), 1.6f * s); },
             Rgb(220, 160, 130));
  }
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, vec2(70, 18) * s, vec2(30, 10) * s, 6 * s); },
           Rgb(80, 160, 240));
  // Taps ripple from the fingertip.
  for (float radius : {16.0f, 26.0f})
    art.Fill(
        [&](vec2 p) {
          const float ring = std::abs(ArtCanvas::Circle(p, vec2(58, 120) * s, radius * s)) - 2.0f * s;
          // The max cuts the ring, leaving only what lies above y = 112, so it doesn't run across
          // the finger.
          return std::max(ring, 112 * s - p.y);
        },
        Rgb(255, 255, 255, 0.9f));
  return art;
}

// A round badge with a white play triangle: the button plays a video.
ArtCanvas VideoMark(int size) {
  ArtCanvas art(size, size);
  const vec2 c(size * 0.5f, size * 0.5f);
  const float r = size * 0.5f - 4.0f;
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, r); }, Rgb(255, 255, 255));
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, r - 5.0f); }, Rgb(40, 120, 220));
  const vec2 a = c + vec2(-r * 0.28f, r * 0.38f), b = c + vec2(-r * 0.28f, -r * 0.38f),
             t = c + vec2(r * 0.44f, 0);
  // Subtracting 2 moves each side of the triangle out by 2 pixels.
  art.Fill([&](vec2 p) { return Triangle(p, a, t, b) - 2.0f; }, vec4(1.0f));
  return art;
}

// A traffic light's lamp: a coloured disc in a dark bezel, glowing.
ArtCanvas Lamp(int size, vec4 on, vec4 deep) {
  ArtCanvas art(size, size);
  const vec2 c(size * 0.5f, size * 0.5f);
  const float r = size * 0.5f - 10.0f;
  // With no offset the shadow becomes an even halo in the lamp's own colour; the alpha of on is
  // replaced by 0.6. It goes first so the bezel covers its middle.
  art.Shadow([&](vec2 p) { return ArtCanvas::Circle(p, c, r); }, vec4(glm::vec3(on), 0.6f), 9.0f);
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, r); }, Rgb(40, 36, 48));
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, r - 6.0f); },
           [&](vec2 p) { return Mix(deep, on, (p.y - c.y + r) / (2 * r)); });
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c + vec2(-r * 0.3f, r * 0.32f), r * 0.22f); },
           Rgb(255, 255, 255, 0.55f));
  return art;
}

// A fat arrow pointing left or right on a round candy button: jump to that side's glass.
ArtCanvas JumpArrow(int size, bool right) {
  ArtCanvas art(size, size);
  const vec2 c(size * 0.5f, size * 0.5f + 3.0f);
  const float r = size * 0.5f - 8.0f;
  art.Shadow([&](vec2 p) { return ArtCanvas::Circle(p, c - vec2(0, 6), r); }, kShadow, 6.0f);
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c - vec2(0, 4), r); }, Rgb(30, 110, 170));
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, r); },
           [&](vec2 p) { return Mix(Rgb(60, 160, 236), Rgb(130, 214, 255), (p.y - c.y + r) / (2 * r)); });
  // Only the arrow is mirrored. The gloss stays at the upper left on both buttons, so one image
  // can't be flipped to make the other.
  const float dir = right ? 1.0f : -1.0f;
  const vec2 tip = c + vec2(dir * r * 0.5f, 0), back = c - vec2(dir * r * 0.45f, 0);
  art.Fill(
      [&](vec2 p) {
        const float shaft = ArtCanvas::Segment(p, back, c, r * 0.12f);
        const float head = std::min(ArtCanvas::Segment(p, tip, c + vec2(0, r * 0.36f), r * 0.12f),
                                    ArtCanvas::Segment(p, tip, c - vec2(0, r * 0.36f), r * 0.12f));
        return std::min(shaft, head);
      },
      vec4(1.0f));
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c + vec2(-r * 0.3f, r * 0.45f), r * 0.18f); },
           Rgb(255, 255, 255, 0.35f));
  return art;
}

// Soft sun rays behind an outfit on offer (tinted in game).
ArtCanvas Rays(int size) {
  ArtCanvas art(size, size);
  const vec2 c(size * 0.5f, size * 0.5f);
  art.Fill(
      [&](vec2 p) {
        const vec2 d = p - c;
        const float a = std::atan2(d.y, d.x);
        // Twelve cosine periods per turn give rays 30 degrees apart. The factor must stay whole,
        // or a seam would show where atan2 jumps from pi to -pi.
        const float ray = std::cos(a * 12.0f);
        // Negative only where the cosine exceeds 0.6, about 4.4 degrees either side of a ray's
        // middle, so rays widen outwards. Lowering 0.6 makes them fatter. The value is not a
        // distance in pixels.
        return glm::length(d) > size * 0.48f ? 1.0f : 0.6f - ray;
      },
      [&](vec2 p) {
        // The fade reaches zero at the same radius where the shape is cut off, so the cut leaves
        // no visible edge. Halfway out, the alpha is 0.375.
        const float fade = 1.0f - glm::clamp(glm::length(p - c) / (size * 0.48f), 0.0f, 1.0f);
        return vec4(1, 1, 1, 0.75f * fade);
      });
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, size * 0.22f); },
           [&](vec2 p) {
             const float fade = 1.0f - glm::clamp(glm::length(p - c) / (size * 0.22f), 0.0f, 1.0f);
             return vec4(1, 1, 1, 0.6f * fade);
           });
  return art;
}

// A team's pennant on the rope meter.
ArtCanvas Pennant(int size, vec4 colour) {
  ArtCanvas art(size, size);
  const float s = size / 64.0f;
  art.Fill([&](vec2 p) { return ArtCanvas::Segment(p, vec2(14, 6) * s, vec2(14, 58) * s, 2.5f * s); },
           Rgb(90, 60, 40));
  // Painted after the pole, so the flag's colour lies on top where the two meet.
  art.Fill([&](vec2 p) { return Triangle(p, vec2(16, 56) * s, vec2(56, 42) * s, vec2(16, 28) * s); }, colour);
  return art;
}

}  // namespace

// No borders are passed to Save here, unlike the stretchable pills and frames in ScreenArt.cpp.
// Check the pixel margins in a painter before changing its size: only the hand and the pennant
// scale as a whole.
void PaintMiniGameArt(ArtSheet& out) {
  out.Save("mg_joystick_pad", JoystickPad(256));
  out.Save("mg_joystick_knob", JoystickKnob(128));
  out.Save("mg_hand", Hand(128));
  out.Save("mg_video", VideoMark(64));
  out.Save("mg_lamp_green", Lamp(96, Rgb(120, 255, 120), Rgb(20, 150, 40)));
  out.Save("mg_lamp_red", Lamp(96, Rgb(255, 110, 100), Rgb(170, 20, 30)));
  out.Save("mg_jump_left", JumpArrow(160, false));
  out.Save("mg_jump_right", JumpArrow(160, true));
  out.Save("mg_rays", Rays(256));
  out.Save("mg_pennant_blue", Pennant(64, Rgb(60, 150, 240)));
  out.Save("mg_pennant_red", Pennant(64, Rgb(236, 70, 70)));
}

}  // namespace hc::tools
