/*
 * Composes the holiday figures from the shared distance shapes and hands them out as two named
 * lists. Figures with holes unite their overlapping solids first and subtract the holes
 * afterwards, so that no solid fills a hole again. Arc and Ellipse sample curves into points for
 * the polygon and stroke makers. Outline points must follow the edge in order, because an outline
 * that crosses itself would flip inside and outside.
 */
#include "tools/cookiebaker/SeasonalFigures.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace hc::tools {
namespace {
using V = glm::vec2;

// Returns steps + 1 points with both ends included, so steps must be above zero. When toDeg is
// smaller than fromDeg the arc runs clockwise, which CandyCane relies on.
std::vector<V> Arc(V c, float r, float fromDeg, float toDeg, int steps) {
  std::vector<V> pts;
  for (int i = 0; i <= steps; ++i) {
    const float a =
        glm::radians(fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps));
    pts.push_back(c + r * V(std::cos(a), std::sin(a)));
  }
  return pts;
}

// An ellipse as a polygon: the primitives have circles only.
Sdf Ellipse(V c, V radii, int steps = 48) {
  std::vector<V> pts;
  // Stops one short of a full turn because Polygon joins the last point to the first itself.
  for (int i = 0; i < steps; ++i) {
    const float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(steps);
    pts.push_back(c + V(radii.x * std::cos(a), radii.y * std::sin(a)));
  }
  return Polygon(pts);
}

// --- Halloween ---

Sdf Pumpkin() {
  Sdf body = Union({Ellipse({0, -0.08f}, {0.3f, 0.44f}), Ellipse({-0.26f, -0.1f}, {0.3f, 0.4f}),
                    Ellipse({0.26f, -0.1f}, {0.3f, 0.4f})});
  // The stem starts near y 0.3, below the middle ellipse's top at -0.08 + 0.44 = 0.36, so the two
  // overlap. The negative angle leans its top to the right.
  Sdf stem = Box({0.03f, 0.42f}, {0.07f, 0.12f}, -12.0f, 0.03f);
  Sdf eyes = Union({Polygon({{-0.3f, 0.02f}, {-0.1f, 0.02f}, {-0.2f, 0.18f}}),
                    Polygon({{0.1f, 0.02f}, {0.3f, 0.02f}, {0.2f, 0.18f}})});
  return Subtract(Union({body, stem}), eyes);
}

Sdf Bat() {
  // The outline runs clockwise from the notch on the axis: nine points down the right side, then
  // the same nine mirrored in reverse. Moving a point means moving its mirror twin as well.
  std::vector<V> wing = {{0.0f, 0.16f},   {0.18f, 0.22f},  {0.42f, 0.3f},    {0.66f, 0.16f},
                         {0.6f, 0.02f},   {0.5f, -0.08f},  {0.4f, -0.02f},   {0.3f, -0.14f},
                         {0.18f, -0.06f}, {0.08f, -0.22f}, {-0.08f, -0.22f}, {-0.18f, -0.06f},
                         {-0.3f, -0.14f}, {-0.4f, -0.02f}, {-0.5f, -0.08f},  {-0.6f, 0.02f},
                         {-0.66f, 0.16f}, {-0.42f, 0.3f},  {-0.18f, 0.22f}};
  // Reaches down to y 0.04 and so covers the wing outline's notch at (0, 0.16).
  Sdf head = Circle({0, 0.18f}, 0.14f);
  Sdf ears = Union({Polygon({{-0.13f, 0.22f}, {-0.04f, 0.28f}, {-0.1f, 0.4f}}),
                    Polygon({{0.13f, 0.22f}, {0.04f, 0.28f}, {0.1f, 0.4f}})});
  return Union({Polygon(wing), head, ears});
}

Sdf FriendlyGhost() {
  // The dome runs from the right shoulder over the top to the left one. The left side, the hem
  // from left to right and the right side follow, so the outline goes round once without crossing
  // itself.
  std::vector<V> pts = Arc({0, 0.16f}, 0.4f, 0, 180, 30);
  pts.push_back({-0.4f, -0.28f});
  // A wavy hem of three round tails.
  for (int i = 0; i < 3; ++i) {
    // The body is 0.8 wide, so each tail takes 0.2667 and has half of that as its radius. The
    // tails centre on about -0.267, 0 and 0.267, and neighbours meet at nearly the same point,
    // which SegmentDistance copes with even at zero length.
    const float x = -0.4f + 0.2667f * static_cast<float>(i);
    // Angles 180 to 360 pass through the bottom, so the tails bulge downwards, to about y -0.453.
    for (const V& p : Arc({x + 0.1333f, -0.32f}, 0.1333f, 180, 360, 10)) pts.push_back(p);
  }
  pts.push_back({0.4f, -0.28f});
  Sdf arms = Union(
      {Capsule({-0.38f, 0.02f}, {-0.56f, 0.16f}, 0.07f), Capsule({0.38f, 0.02f}, {0.56f, 0.16f}, 0.07f)});
  Sdf face = Union(
      {Circle({-0.14f, 0.2f}, 0.07f), Circle({0.14f, 0.2f}, 0.07f), Ellipse({0, 0.0f}, {0.07f, 0.09f}, 24)});
  return Subtract(Union({Polygon(pts), arms}), face);
}

Sdf WitchHat() {
  Sdf cone = Polygon({{-0.32f, -0.18f}, {0.32f, -0.18f}, {0.12f, 0.3f}, {0.3f, 0.62f}, {-0.02f, 0.36f}});
  Sdf brim = Ellipse({0, -0.24f}, {0.64f, 0.12f});
  Sdf band = Box({0, -0.1f}, {0.29f, 0.05f});
  // Removing the middle box from the band leaves two strips to cut, from x 0.07 to 0.29 on either
  // side. The solid middle, 0.14 wide, is what still joins the cone above to the brim, so
  // narrowing that box thins the joint.
  return Subtract(Union({cone, brim}), Subtract(band, Box({0, -0.1f}, {0.07f, 0.05f})));
}

Sdf Candy() {
  Sdf sweet = Ellipse({0, 0}, {0.3f, 0.22f});
  // The inner point at x -0.24 lies inside the sweet, which reaches -0.3, so the wrapper is
  // attached. The point at -0.56 notches its outer edge.
  Sdf left = Polygon({{-0.24f, 0}, {-0.62f, 0.24f}, {-0.56f, 0}, {-0.62f, -0.24f}});
  Sdf right = Polygon({{0.24f, 0}, {0.62f, 0.24f}, {0.56f, 0}, {0.62f, -0.24f}});
  return Union({sweet, left, right});
}

Sdf Tombstone() {
  // The box's top edge is at -0.1 + 0.28 = 0.18, the circle's centre height, and both are 0.36 to
  // the side, so the straight sides run smoothly into the round top.
  Sdf stone = Union({Circle({0, 0.18f}, 0.36f), Box({0, -0.1f}, {0.36f, 0.28f})});
  Sdf base = Box({0, -0.44f}, {0.54f, 0.1f}, 0, 0.03f);
  Sdf cross = Union({Box({0, 0.1f}, {0.05f, 0.2f}), Box({0, 0.16f}, {0.14f, 0.05f})});
  return Subtract(Union({stone, base}), cross);
}

Sdf Spider() {
  std::vector<Sdf> parts = {Circle({0, -0.08f}, 0.26f), Circle({0, 0.24f}, 0.14f),
                            Capsule({0, 0.36f}, {0, 0.66f}, 0.025f)};
  // Runs for -1 and 1 and multiplies only x by s, giving mirrored legs. Each leg's first point
  // lies inside the body circle; the first, for example, is about 0.22 from its centre against a
  // radius of 0.26.
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    parts.push_back(Stroke({{s * 0.18f, 0.04f}, {s * 0.42f, 0.22f}, {s * 0.56f, 0.08f}}, 0.045f));
    parts.push_back(Stroke({{s * 0.22f, -0.04f}, {s * 0.48f, 0.0f}, {s * 0.62f, -0.16f}}, 0.045f));
    parts.push_back(Stroke({{s * 0.22f, -0.14f}, {s * 0.44f, -0.22f}, {s * 0.52f, -0.42f}}, 0.045f));
    parts.push_back(Stroke({{s * 0.16f, -0.24f}, {s * 0.3f, -0.4f}, {s * 0.3f, -0.6f}}, 0.045f));
  }
  return Union(std::move(parts));
}

Sdf Cauldron() {
  // The box spans y -0.5 to 0.3 and slices the circle flat at top and bottom. Its half width of
  // 0.5 exceeds the radius of 0.46, so the sides stay round. The rim covers the upper cut.
  Sdf pot = Intersect(Circle({0, -0.08f}, 0.46f), Box({0, -0.1f}, {0.5f, 0.4f}));
  Sdf rim = Box({0, 0.3f}, {0.52f, 0.07f}, 0, 0.04f);
  Sdf legs = Union({Box({-0.28f, -0.5f}, {0.07f, 0.1f}), Box({0.28f, -0.5f}, {0.07f, 0.1f})});
  // The rim's top is at y 0.37. The largest bubble just touches it, 0.46 - 0.09, while the other
  // two end at 0.45 and 0.39 and are islands of their own.
  Sdf bubbles =
      Union({Circle({-0.14f, 0.46f}, 0.09f), Circle({0.1f, 0.52f}, 0.07f), Circle({0.26f, 0.44f}, 0.05f)});
  return Union({pot, rim, legs, bubbles});
}

Sdf Skull() {
  Sdf head = Union({Circle({0, 0.1f}, 0.44f), Box({0, -0.3f}, {0.24f, 0.16f}, 0, 0.06f)});
  // Eye sockets, nose and two slits for teeth. The slits end at y -0.45, just above the jaw's
  // lower edge at -0.46, so they stay closed holes.
  Sdf holes = Union({Circle({-0.17f, 0.06f}, 0.12f), Circle({0.17f, 0.06f}, 0.12f),
                     Polygon({{-0.06f, -0.16f}, {0.06f, -0.16f}, {0, -0.04f}}),
                     Box({-0.08f, -0.38f}, {0.025f, 0.07f}), Box({0.08f, -0.38f}, {0.025f, 0.07f})});
  return Subtract(head, holes);
}

Sdf Broom() {
  // The lower end lies on the bristles' slanted upper edge, so the stroke's thickness makes the
  // two overlap.
  Sdf handle = Capsule({-0.5f, 0.52f}, {0.12f, -0.1f}, 0.05f);
  Sdf bristles = Polygon({{0.04f, -0.02f}, {0.2f, -0.18f}, {0.62f, -0.42f}, {0.42f, -0.6f}, {0.16f, -0.5f}});
  Sdf tie = Capsule({0.0f, -0.06f}, {0.22f, -0.28f}, 0.06f);
  return Union({handle, bristles, tie});
}

Sdf Potion() {
  Sdf bottle = Circle({0, -0.18f}, 0.4f);
  // The neck spans y 0.12 to 0.44, reaching into the bottle below, whose top is at 0.22, and into
  // the cork above, which starts at 0.42.
  Sdf neck = Box({0, 0.28f}, {0.12f, 0.16f});
  Sdf cork = Box({0, 0.5f}, {0.16f, 0.08f}, 0, 0.03f);
  Sdf bubble = Union({Circle({-0.12f, -0.12f}, 0.07f), Circle({0.1f, -0.28f}, 0.05f)});
  return Subtract(Union({bottle, neck, cork}), bubble);
}

Sdf SpiderWeb() {
  std::vector<Sdf> threads;
  // Eight spokes, 45 degrees apart and starting at 22.5, so none points straight up. They reach
  // 0.62, a little past the outer ring's corners at 0.6.
  for (int i = 0; i < 8; ++i) {
    const float a = glm::radians(22.5f + 45.0f * static_cast<float>(i));
    threads.push_back(Capsule({0, 0}, V(std::cos(a), std::sin(a)) * 0.62f, 0.035f));
  }
  for (float r : {0.2f, 0.4f, 0.6f}) {
    std::vector<V> ring;
    // Uses the spokes' angles so that ring corners sit on the spokes. Index 8 repeats the first
    // corner, because Stroke does not close its line as Polygon does.
    for (int i = 0; i <= 8; ++i) {
      const float a = glm::radians(22.5f + 45.0f * static_cast<float>(i));
      ring.push_back(V(std::cos(a), std::sin(a)) * r);
    }
    threads.push_back(Stroke(ring, 0.035f));
  }
  return Union(std::move(threads));
}

Sdf BlackCat() {
  Sdf body = Ellipse({0, -0.24f}, {0.3f, 0.32f});
  Sdf head = Circle({0, 0.2f}, 0.22f);
  Sdf ears = Union({Polygon({{-0.2f, 0.28f}, {-0.06f, 0.38f}, {-0.2f, 0.52f}}),
                    Polygon({{0.2f, 0.28f}, {0.06f, 0.38f}, {0.2f, 0.52f}})});
  Sdf tail = Stroke({{0.26f, -0.42f}, {0.5f, -0.36f}, {0.58f, -0.12f}, {0.5f, 0.06f}}, 0.055f);
  // Cut from the finished union, since head and ears overlap.
  Sdf eyes =
      Union({Ellipse({-0.08f, 0.22f}, {0.035f, 0.06f}, 16), Ellipse({0.08f, 0.22f}, {0.035f, 0.06f}, 16)});
  return Subtract(Union({body, head, ears, tail}), eyes);
}

Sdf HauntedHouse() {
  Sdf body = Box({-0.1f, -0.22f}, {0.36f, 0.32f});
  Sdf roof = Polygon({{-0.56f, 0.08f}, {0.36f, 0.08f}, {-0.1f, 0.44f}});
  Sdf tower = Box({0.36f, -0.06f}, {0.16f, 0.48f});
  Sdf spire = Polygon({{0.16f, 0.42f}, {0.56f, 0.42f}, {0.36f, 0.7f}});
  // The last pair is the door, a box under a round top. It reaches down to y -0.56 while the body
  // ends at -0.54, so the door is open at the bottom rather than a closed hole.
  Sdf windows = Union({Box({-0.24f, -0.12f}, {0.07f, 0.08f}), Box({0.36f, 0.14f}, {0.06f, 0.08f}),
                       Union({Circle({-0.02f, -0.36f}, 0.08f), Box({-0.02f, -0.46f}, {0.08f, 0.1f})})});
  return Subtract(Union({body, roof, tower, spire}), windows);
}

// --- Christmas ---

Sdf ChristmasTree() {
  // The tiers overlap by 0.08: this one ends at y 0 where the next starts at -0.08, and that one
  // ends at 0.2 where the third starts at 0.12. The trunk reaches 0.02 into the lowest tier.
  Sdf t1 = Polygon({{-0.5f, -0.32f}, {0.5f, -0.32f}, {0.16f, 0.0f}, {-0.16f, 0.0f}});
  Sdf t2 = Polygon({{-0.4f, -0.08f}, {0.4f, -0.08f}, {0.12f, 0.2f}, {-0.12f, 0.2f}});
  Sdf t3 = Polygon({{-0.3f, 0.12f}, {0.3f, 0.12f}, {0, 0.46f}});
  Sdf trunk = Box({0, -0.42f}, {0.09f, 0.12f});
  Sdf star = Star({0, 0.52f}, 5, 0.14f, 0.45f);
  return Union({t1, t2, t3, trunk, star});
}

Sdf ShootingStar() {
  Sdf star = Star({0.12f, 0.12f}, 5, 0.42f, 0.46f);
  Sdf tail = Union({Capsule({-0.16f, -0.1f}, {-0.6f, -0.44f}, 0.05f),
                    Capsule({-0.04f, -0.2f}, {-0.36f, -0.56f}, 0.04f),
                    Capsule({-0.24f, 0.0f}, {-0.62f, -0.2f}, 0.04f)});
  return Union({star, tail});
}

Sdf Bells() {
  // Builds one bell around c, turned counterclockwise by angle degrees. Since the bell is
  // symmetric, opposite angles at mirrored centres give a mirrored pair.
  const auto bell = [](V c, float angle) {
    const float a = glm::radians(angle);
    // Turns a point of the upright bell and moves it to c. For the left bell, at 16 degrees, the
    // clapper (0, -0.33) becomes about (0.091, -0.317) and lands at (-0.149, -0.377). Circles need
    // only their centres turned.
    const auto r = [&](V p) {
      return c + V(p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a));
    };
    return Union({Polygon({r({-0.3f, -0.26f}), r({0.3f, -0.26f}), r({0.19f, 0.1f}), r({-0.19f, 0.1f})}),
                  Circle(r({0, 0.12f}), 0.2f), Circle(r({0, -0.33f}), 0.08f)});
  };
  Sdf bow = Union({Polygon({{0, 0.42f}, {-0.3f, 0.58f}, {-0.26f, 0.28f}}),
                   Polygon({{0, 0.42f}, {0.3f, 0.58f}, {0.26f, 0.28f}}), Circle({0, 0.42f}, 0.08f)});
  return Union({bell({-0.24f, -0.06f}, 16.0f), bell({0.24f, -0.06f}, -16.0f), bow});
}

Sdf Snowman() {
  Sdf body = Union({Circle({0, -0.32f}, 0.32f), Circle({0, 0.12f}, 0.22f)});
  Sdf hat = Union({Box({0, 0.4f}, {0.15f, 0.12f}), Box({0, 0.3f}, {0.24f, 0.035f})});
  Sdf arms =
      Union({Capsule({-0.2f, 0.0f}, {-0.54f, 0.2f}, 0.035f), Capsule({0.2f, 0.0f}, {0.54f, 0.2f}, 0.035f)});
  // Holds the eyes too: the first two circles are buttons on the axis, the last two sit in the
  // head.
  Sdf buttons = Union({Circle({0, -0.2f}, 0.045f), Circle({0, -0.36f}, 0.045f),
                       Circle({-0.07f, 0.16f}, 0.035f), Circle({0.07f, 0.16f}, 0.035f)});
  return Subtract(Union({body, hat, arms}), buttons);
}

Sdf Gift() {
  Sdf box = Box({0, -0.16f}, {0.44f, 0.36f}, 0, 0.03f);
  Sdf lid = Box({0, 0.24f}, {0.5f, 0.08f}, 0, 0.03f);
  Sdf bow = Union({Ellipse({-0.16f, 0.42f}, {0.16f, 0.1f}, 24), Ellipse({0.16f, 0.42f}, {0.16f, 0.1f}, 24)});
  Sdf ribbon = Box({0, -0.12f}, {0.07f, 0.3f});
  // The ribbon loses its core, so the cut is two slits from x 0.028 to 0.07 on either side with a
  // solid strip between them. They span y -0.42 to 0.18, inside box and lid, which keeps the strip
  // attached at both ends.
  return Subtract(Union({box, lid, bow}), Subtract(ribbon, Box({0, -0.1f}, {0.028f, 0.32f})));
}

Sdf CandyCane() {
  // The arc runs clockwise from the left, (-0.12, 0.3), over the top to (0.32, 0.3). The shaft's
  // foot goes in front and the hook's tip behind, at the same x as the arc's ends, so the stroke
  // has no kink where they join.
  std::vector<V> pts = Arc({0.1f, 0.3f}, 0.22f, 180, 0, 20);
  pts.insert(pts.begin(), V(-0.12f, -0.6f));
  pts.push_back({0.32f, 0.16f});
  return Stroke(pts, 0.11f);
}

Sdf Stocking() {
  Sdf leg = Box({-0.06f, 0.12f}, {0.22f, 0.34f});
  // The heel circle has the leg's half width, 0.22, and its centre x, so the back of the leg flows
  // into the foot.
  Sdf foot = Union({Ellipse({0.08f, -0.28f}, {0.34f, 0.2f}), Circle({-0.06f, -0.2f}, 0.22f)});
  Sdf cuff = Box({-0.06f, 0.48f}, {0.3f, 0.1f}, 0, 0.05f);
  return Union({leg, foot, cuff});
}

Sdf Bauble() {
  Sdf ball = Circle({0, -0.08f}, 0.46f);
  Sdf cap = Box({0, 0.42f}, {0.12f, 0.07f}, 0, 0.02f);
  Sdf hook = Subtract(Circle({0, 0.56f}, 0.1f), Circle({0, 0.56f}, 0.05f));
  Sdf stripes = Union({Box({0, 0.06f}, {0.5f, 0.035f}), Box({0, -0.22f}, {0.5f, 0.035f})});
  // The stripes are wider than the ball, so they are clipped to a smaller circle with the same
  // centre. That leaves a solid border 0.1 wide, without which the stripes would cut the ball into
  // separate bands.
  return Subtract(Union({ball, cap, hook}), Intersect(stripes, Circle({0, -0.08f}, 0.36f)));
}

Sdf Gingerbread() {
  Sdf head = Circle({0, 0.38f}, 0.18f);
  Sdf body = Box({0, -0.02f}, {0.2f, 0.24f}, 0, 0.08f);
  Sdf arms =
      Union({Capsule({-0.16f, 0.12f}, {-0.48f, 0.02f}, 0.1f), Capsule({0.16f, 0.12f}, {0.48f, 0.02f}, 0.1f)});
  Sdf legs =
      Union({Capsule({-0.1f, -0.2f}, {-0.24f, -0.56f}, 0.1f), Capsule({0.1f, -0.2f}, {0.24f, -0.56f}, 0.1f)});
  // The first two circles are the eyes, the last two are buttons on the body.
  Sdf eyes = Union({Circle({-0.07f, 0.41f}, 0.035f), Circle({0.07f, 0.41f}, 0.035f),
                    Circle({0, 0.06f}, 0.04f), Circle({0, -0.08f}, 0.04f)});
  return Subtract(Union({head, body, arms, legs}), eyes);
}

Sdf Mitten() {
  Sdf hand = Ellipse({0.04f, 0.1f}, {0.28f, 0.38f});
  Sdf thumb = Ellipse({-0.28f, 0.02f}, {0.1f, 0.18f}, 24);
  Sdf cuff = Box({0.04f, -0.36f}, {0.3f, 0.12f}, 0, 0.05f);
  return Union({hand, thumb, cuff});
}

Sdf Holly() {
  // Traces a jagged leaf from one tip to the other along one side and back along the other. The
  // width is a share of the leaf's length, so longer leaves are also broader.
  const auto leaf = [](V from, V to) {
    const V d = to - from, side = V(-d.y, d.x) * 0.34f;
    std::vector<V> pts;
    for (int i = 0; i <= 6; ++i) {
      const float t = static_cast<float>(i) / 6.0f;
      // The sine is zero at both tips, and the lower factor on even steps makes the teeth: the
      // widths for i 1 to 3 are 0.5, about 0.61 and 1.
      const float w = std::sin(t * 3.14159265f) * ((i % 2) ? 1.0f : 0.7f);
      pts.push_back(from + d * t + side * w);
    }
    // Skips 6 and 0, since the tips are already in the outline; twelve points result.
    for (int i = 5; i >= 1; --i) {
      const float t = static_cast<float>(i) / 6.0f;
      const float w = std::sin(t * 3.14159265f) * ((i % 2) ? 1.0f : 0.7f);
      pts.push_back(from + d * t - side * w);
    }
    return Polygon(pts);
  };
  Sdf berries =
      Union({Circle({-0.12f, -0.1f}, 0.13f), Circle({0.12f, -0.1f}, 0.13f), Circle({0, 0.1f}, 0.13f)});
  return Union({leaf({-0.06f, 0.0f}, {-0.64f, 0.24f}), leaf({0.06f, 0.0f}, {0.64f, 0.24f}),
                leaf({0.0f, -0.1f}, {0.0f, -0.66f}), berries});
}

Sdf Wreath() {
  Sdf ring = Subtract(Circle({0, 0.08f}, 0.5f), Circle({0, 0.08f}, 0.28f));
  // The knot at y -0.38 lies on the ring's lower part, which spans -0.42 to -0.2, so the bow hangs
  // from the wreath.
  Sdf bow = Union({Polygon({{0, -0.38f}, {-0.26f, -0.24f}, {-0.24f, -0.52f}}),
                   Polygon({{0, -0.38f}, {0.26f, -0.24f}, {0.24f, -0.52f}}), Circle({0, -0.38f}, 0.07f),
                   Capsule({-0.02f, -0.4f}, {-0.14f, -0.64f}, 0.04f),
                   Capsule({0.02f, -0.4f}, {0.14f, -0.64f}, 0.04f)});
  return Union({ring, bow});
}

Sdf SantaHat() {
  // A concave outline: along the bottom, up the right side, out along the underside of the
  // drooping tip and back over its top. The pom covers the blunt end near (0.56, 0.12).
  std::vector<V> pts = {{-0.5f, -0.26f}, {0.46f, -0.26f}, {0.34f, 0.1f}, {0.2f, 0.34f}, {0.42f, 0.26f},
                        {0.5f, 0.1f},    {0.56f, 0.12f},  {0.5f, 0.34f}, {0.2f, 0.48f}, {-0.16f, 0.32f}};
  Sdf pom = Circle({0.56f, 0.08f}, 0.11f);
  Sdf brim = Box({-0.02f, -0.32f}, {0.58f, 0.12f}, 0, 0.1f);
  return Union({Polygon(pts), pom, brim});
}

Sdf Snowflake8() {
  std::vector<Sdf> arms;
  for (int i = 0; i < 8; ++i) {
    const float a = glm::radians(90.0f + 45.0f * static_cast<float>(i));
    const V dir(std::cos(a), std::sin(a)), side(-dir.y, dir.x);
    arms.push_back(Capsule({0, 0}, dir * 0.58f, 0.045f));
    // Even steps point up, left, down and right and get two side branches each; the diagonal arms
    // stay plain, which keeps the gaps between arms open.
    if (i % 2 == 0) {
      arms.push_back(Capsule(dir * 0.3f, dir * 0.44f + side * 0.12f, 0.035f));
      arms.push_back(Capsule(dir * 0.3f, dir * 0.44f - side * 0.12f, 0.035f));
    }
  }
  arms.push_back(Circle({0, 0}, 0.14f));
  return Union(std::move(arms));
}

}  // namespace

// The list order sets the difficulty, as the cookie baker raises the win share and lowers the
// allowed loss along it. Names become file names in the folder that the main cookies share, so a
// repeated name would overwrite another cookie.
std::vector<Figure> HalloweenFigures() {
  return {
      {"halloween_pumpkin", Pumpkin()},
      {"halloween_candy", Candy()},
      {"halloween_ghost", FriendlyGhost()},
      {"halloween_tombstone", Tombstone()},
      {"halloween_bat", Bat()},
      {"halloween_witch_hat", WitchHat()},
      {"halloween_cauldron", Cauldron()},
      {"halloween_potion", Potion()},
      {"halloween_skull", Skull()},
      {"halloween_cat", BlackCat()},
      {"halloween_broom", Broom()},
      {"halloween_house", HauntedHouse()},
      {"halloween_spider", Spider()},
      {"halloween_web", SpiderWeb()},
  };
}

// The same rules for order and names hold here: a figure's position is its level, and its name
// ends up in the level list and in the baked files.
std::vector<Figure> ChristmasFigures() {
  return {
      {"christmas_tree", ChristmasTree()},   {"christmas_gift", Gift()},
      {"christmas_bauble", Bauble()},        {"christmas_mitten", Mitten()},
      {"christmas_stocking", Stocking()},    {"christmas_star", ShootingStar()},
      {"christmas_bells", Bells()},          {"christmas_snowman", Snowman()},
      {"christmas_santa_hat", SantaHat()},   {"christmas_gingerbread", Gingerbread()},
      {"christmas_holly", Holly()},          {"christmas_wreath", Wreath()},
      {"christmas_candy_cane", CandyCane()}, {"christmas_snowflake", Snowflake8()},
  };
}

}  // namespace hc::tools
