/*
 * Builds the catalogue of cookie figures as signed distance functions. Coordinates are fractions
 * of the plate radius with y pointing away from the player: Bake divides piece centres by the
 * radius and keeps the pieces where the function is negative. Holes cut with Subtract therefore
 * become plate to break away. Simple figures are written directly in AllFigures, while the others
 * have a builder that makes parts and then joins, intersects or cuts them. Parts meant to hang
 * together must overlap or touch, and the order of joining and cutting decides which holes
 * survive.
 */
#include "tools/cookiebaker/Figures.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace hc::tools {
namespace {
using V = glm::vec2;

// Returns steps + 1 points with both ends included, so `steps` must be above zero. Angles run
// counter-clockwise, or clockwise when toDeg is below fromDeg.
std::vector<V> Arc(V c, float r, float fromDeg, float toDeg, int steps) {
  std::vector<V> pts;
  for (int i = 0; i <= steps; ++i) {
    const float a =
        glm::radians(fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps));
    pts.push_back(c + r * V(std::cos(a), std::sin(a)));
  }
  return pts;
}

// Samples a closed heart curve at 96 points; the last is not a repeat of the first, as the polygon
// closes itself. The curve's lowest value is -17, at t = pi, so dividing by 17 puts the point of
// the heart exactly s below c.
Sdf Heart(V c, float s) {
  std::vector<V> pts;
  for (int i = 0; i < 96; ++i) {
    const float t = 2.0f * 3.14159265f * static_cast<float>(i) / 96.0f;
    // The whole exponent lets pow accept a negative sine and keep its sign, which gives the left
    // half of the heart.
    const float x = 16 * std::pow(std::sin(t), 3.0f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    pts.push_back(c + V(x, y) * (s / 17.0f));
  }
  return Polygon(pts);
}

Sdf Umbrella() {
  std::vector<V> canopy = Arc({0, 0.0f}, 0.6f, 0, 180, 40);
  // Scalloped lower edge: three shallow bites.
  for (int k = 2; k >= 0; --k) {
    const float cx = -0.4f + 0.4f * static_cast<float>(k);
    auto bite = Arc({cx, -0.02f}, 0.2f, 0, 180, 10);
    for (auto it = bite.begin(); it != bite.end(); ++it)
      canopy.push_back(V(it->x, 0.02f - (it->y + 0.02f) * 0.35f));
  }
  Sdf top = Polygon(canopy);
  Sdf shaft = Capsule({0, 0.05f}, {0, -0.45f}, 0.055f);
  // The arc starts at (0, -0.45), the shaft's lower end, and swings clockwise through the bottom
  // to x = -0.28. Using the shaft's thickness of 0.055 makes the joint seamless.
  Sdf hook = Stroke(Arc({-0.14f, -0.45f}, 0.14f, 0, -180, 14), 0.055f);
  Sdf tip = Capsule({0, 0.6f}, {0, 0.7f}, 0.04f);
  return Union({top, shaft, hook, tip});
}

Sdf House() {
  Sdf body = Box({0, -0.2f}, {0.42f, 0.32f});
  Sdf roof = Polygon({{-0.6f, 0.1f}, {0.6f, 0.1f}, {0, 0.58f}});
  Sdf chimney = Box({0.3f, 0.38f}, {0.07f, 0.14f});
  Sdf door = Box({0, -0.38f}, {0.1f, 0.15f});
  // The door is cut after the join and reaches to -0.53, just past the body's lower edge at -0.52,
  // so it is open at the bottom.
  return Subtract(Union({body, roof, chimney}), door);
}

Sdf Fish() {
  // Two circles moved 0.32 up and down overlap in a lens 0.23 high each way and about 0.45 long
  // each way. Its left end is near x = -0.40, so the tail's tip at -0.35 is buried in it.
  Sdf body = Intersect(Circle({0.05f, 0.32f}, 0.55f), Circle({0.05f, -0.32f}, 0.55f));
  Sdf tail = Polygon({{-0.35f, 0}, {-0.65f, 0.28f}, {-0.65f, -0.28f}});
  Sdf eye = Circle({0.3f, 0.06f}, 0.06f);
  return Subtract(Union({body, tail}), eye);
}

// Each tier's base lies below the tip of the tier beneath it, 0.05 against 0.25 and 0.3 against
// 0.45, so the tiers merge into one shape.
Sdf Tree() {
  Sdf t1 = Polygon({{-0.5f, -0.2f}, {0.5f, -0.2f}, {0, 0.25f}});
  Sdf t2 = Polygon({{-0.4f, 0.05f}, {0.4f, 0.05f}, {0, 0.45f}});
  Sdf t3 = Polygon({{-0.28f, 0.3f}, {0.28f, 0.3f}, {0, 0.64f}});
  Sdf trunk = Box({0, -0.4f}, {0.09f, 0.22f});
  return Union({t1, t2, t3, trunk});
}

Sdf Mushroom() {
  // The box starts at the circle's centre height of -0.05 and keeps only the upper half. The
  // stem's top at 0 reaches 0.05 into the cap.
  Sdf cap = Intersect(Circle({0, -0.05f}, 0.6f), Box({0, 0.3f}, {0.7f, 0.35f}));
  Sdf stem = Box({0, -0.3f}, {0.16f, 0.3f}, 0, 0.08f);
  return Union({cap, stem});
}

Sdf Lightning() {
  return Polygon({{0.15f, 0.65f},
                  {-0.3f, 0.0f},
                  {-0.02f, 0.0f},
                  {-0.2f, -0.65f},
                  {0.32f, 0.1f},
                  {0.04f, 0.1f},
                  {0.28f, 0.65f}});
}

Sdf Crown() {
  return Polygon({{-0.55f, -0.35f},
                  {0.55f, -0.35f},
                  {0.6f, 0.4f},
                  {0.3f, 0.05f},
                  {0, 0.5f},
                  {-0.3f, 0.05f},
                  {-0.6f, 0.4f}});
}

Sdf Leaf() {
  // The lens lies along the diagonal with its tips near (0.36, 0.36) and (-0.36, -0.36). The vein
  // ends short of both, so it does not split the blade.
  Sdf blade = Intersect(Circle({0.25f, -0.25f}, 0.62f), Circle({-0.25f, 0.25f}, 0.62f));
  Sdf stem = Capsule({-0.3f, -0.3f}, {-0.55f, -0.55f}, 0.045f);
  Sdf vein = Capsule({-0.28f, -0.28f}, {0.3f, 0.3f}, 0.025f);
  // Cutting the vein before adding the stem keeps the stem whole where the two overlap.
  return Union({Subtract(blade, vein), stem});
}

Sdf Cat() {
  Sdf head = Circle({0, -0.08f}, 0.45f);
  Sdf ear1 = Polygon({{-0.42f, 0.1f}, {-0.12f, 0.32f}, {-0.4f, 0.62f}});
  Sdf ear2 = Polygon({{0.42f, 0.1f}, {0.12f, 0.32f}, {0.4f, 0.62f}});
  Sdf eyes = Union({Circle({-0.17f, 0.0f}, 0.07f), Circle({0.17f, 0.0f}, 0.07f)});
  return Subtract(Union({head, ear1, ear2}), eyes);
}

Sdf Mug() {
  Sdf cup = Box({-0.1f, -0.05f}, {0.36f, 0.45f}, 0, 0.06f);
  // The ring is hollowed before it joins the cup. Were the hole cut from the finished union, it
  // would also bite into the cup, whose right side at x = 0.26 runs through it.
  Sdf handle = Subtract(Circle({0.28f, -0.02f}, 0.26f), Circle({0.28f, -0.02f}, 0.13f));
  Sdf steam1 = Stroke({{-0.25f, 0.45f}, {-0.2f, 0.55f}, {-0.26f, 0.66f}}, 0.035f);
  Sdf steam2 = Stroke({{0.05f, 0.45f}, {0.1f, 0.55f}, {0.04f, 0.66f}}, 0.035f);
  return Union({cup, handle, steam1, steam2});
}

Sdf Sailboat() {
  Sdf hull = Polygon({{-0.6f, -0.3f}, {0.6f, -0.3f}, {0.4f, -0.55f}, {-0.4f, -0.55f}});
  Sdf mast = Box({0, 0.1f}, {0.035f, 0.45f});
  // The sails start at 0.07 on either side while the mast ends at 0.035, which leaves a narrow
  // slot of plate between them.
  Sdf sail1 = Polygon({{0.07f, -0.2f}, {0.07f, 0.55f}, {0.5f, -0.2f}});
  Sdf sail2 = Polygon({{-0.07f, -0.2f}, {-0.07f, 0.4f}, {-0.38f, -0.2f}});
  return Union({hull, mast, sail1, sail2});
}

Sdf Rocket() {
  Sdf body = Union(
      {Box({0, -0.05f}, {0.17f, 0.38f}, 0, 0.05f), Polygon({{-0.17f, 0.3f}, {0.17f, 0.3f}, {0, 0.65f}})});
  Sdf finL = Polygon({{-0.17f, -0.1f}, {-0.4f, -0.45f}, {-0.17f, -0.35f}});
  Sdf finR = Polygon({{0.17f, -0.1f}, {0.4f, -0.45f}, {0.17f, -0.35f}});
  Sdf window = Circle({0, 0.12f}, 0.08f);
  Sdf flame = Polygon({{-0.1f, -0.45f}, {0.1f, -0.45f}, {0, -0.66f}});
  // The window is cut last so that no joined part can fill it again.
  return Subtract(Union({body, finL, finR, flame}), window);
}

Sdf Key() {
  Sdf bow = Subtract(Circle({-0.38f, 0}, 0.24f), Circle({-0.38f, 0}, 0.1f));
  // The blade begins at x = -0.21, inside the ring but right of its hole, which ends at -0.28, so
  // the hole stays open.
  Sdf blade = Box({0.15f, 0}, {0.36f, 0.06f});
  Sdf teeth = Union({Box({0.38f, -0.12f}, {0.05f, 0.08f}), Box({0.22f, -0.11f}, {0.04f, 0.07f})});
  return Union({bow, blade, teeth});
}

Sdf Anchor() {
  Sdf ring = Subtract(Circle({0, 0.52f}, 0.11f), Circle({0, 0.52f}, 0.05f));
  Sdf shank = Box({0, 0.0f}, {0.05f, 0.42f});
  Sdf bar = Box({0, 0.3f}, {0.22f, 0.045f});
  // From 200 to 340 degrees the arc passes through 270, its lowest point, where its upper edge
  // meets the shank's end at -0.42. The hooks are placed over its two ends.
  Sdf arc = Stroke(Arc({0, -0.05f}, 0.42f, 200, 340, 24), 0.05f);
  Sdf hooks = Union({Polygon({{-0.5f, -0.1f}, {-0.3f, -0.2f}, {-0.46f, -0.3f}}),
                     Polygon({{0.5f, -0.1f}, {0.3f, -0.2f}, {0.46f, -0.3f}})});
  return Union({ring, shank, bar, arc, hooks});
}

Sdf Butterfly() {
  Sdf wings = Union({Circle({-0.3f, 0.2f}, 0.28f), Circle({0.3f, 0.2f}, 0.28f),
                     Circle({-0.24f, -0.25f}, 0.2f), Circle({0.24f, -0.25f}, 0.2f)});
  // The upper wings stop 0.02 short of the middle line; the body, 0.06 to each side, is what ties
  // the halves together.
  Sdf body = Capsule({0, -0.4f}, {0, 0.35f}, 0.06f);
  Sdf antennae =
      Union({Stroke({{0, 0.35f}, {-0.12f, 0.6f}}, 0.025f), Stroke({{0, 0.35f}, {0.12f, 0.6f}}, 0.025f)});
  return Union({wings, body, antennae});
}

Sdf Flower() {
  std::vector<Sdf> petals;
  for (int i = 0; i < 5; ++i) {
    const float a = glm::radians(90.0f + 72.0f * static_cast<float>(i));
    // Petal centres lie 0.3 from the flower's centre. A petal radius of 0.18 plus the middle
    // disc's 0.17 exceeds that, so they overlap.
    petals.push_back(Circle(V(std::cos(a), std::sin(a)) * 0.3f + V(0, 0.1f), 0.18f));
  }
  petals.push_back(Circle({0, 0.1f}, 0.17f));
  petals.push_back(Capsule({0, -0.1f}, {0, -0.62f}, 0.04f));
  // A small lens serves as the leaf, its lower tip near x = 0.033 just reaching the stem, which is
  // 0.04 wide to each side.
  petals.push_back(Intersect(Circle({0.18f, -0.42f}, 0.15f), Circle({0.02f, -0.3f}, 0.15f)));
  return Union(std::move(petals));
}

Sdf Bone() {
  return Union({Box({0, 0}, {0.4f, 0.09f}), Circle({-0.45f, 0.1f}, 0.13f), Circle({-0.45f, -0.1f}, 0.13f),
                Circle({0.45f, 0.1f}, 0.13f), Circle({0.45f, -0.1f}, 0.13f)});
}

Sdf Note() {
  Sdf heads = Union({Circle({-0.3f, -0.42f}, 0.15f), Circle({0.3f, -0.3f}, 0.15f)});
  Sdf stems = Union({Box({-0.18f, 0.05f}, {0.04f, 0.46f}), Box({0.42f, 0.17f}, {0.04f, 0.46f})});
  // The beam rises by 0.12 from left to right, the same amount by which the right head and stem
  // sit higher than the left ones.
  Sdf beam = Polygon({{-0.22f, 0.42f}, {0.46f, 0.54f}, {0.46f, 0.66f}, {-0.22f, 0.54f}});
  return Union({heads, stems, beam});
}

Sdf Ghost() {
  std::vector<V> pts = Arc({0, 0.1f}, 0.42f, 0, 180, 30);
  pts.push_back({-0.42f, -0.5f});
  // The hem runs left to right in four waves of 0.21. The last starts at x = 0.21 and ends at
  // 0.42, straight below the first point of the arc, so the closing edge forms the right side.
  for (int i = 0; i < 4; ++i) {
    const float x = -0.42f + 0.21f * static_cast<float>(i);
    pts.push_back({x + 0.105f, -0.36f});
    pts.push_back({x + 0.21f, -0.5f});
  }
  Sdf body = Polygon(pts);
  Sdf eyes = Union({Circle({-0.15f, 0.15f}, 0.08f), Circle({0.15f, 0.15f}, 0.08f)});
  return Subtract(body, eyes);
}

Sdf Snowflake() {
  std::vector<Sdf> arms;
  for (int i = 0; i < 6; ++i) {
    const float a = glm::radians(90.0f + 60.0f * static_cast<float>(i));
    // `dir` has length 1, so the factors below are distances from the centre: twigs fork off at
    // 0.36 and end at 0.5 along the arm.
    const V dir(std::cos(a), std::sin(a)), side(-dir.y, dir.x);
    arms.push_back(Capsule({0, 0}, dir * 0.6f, 0.045f));
    arms.push_back(Capsule(dir * 0.36f, dir * 0.5f + side * 0.13f, 0.035f));
    arms.push_back(Capsule(dir * 0.36f, dir * 0.5f - side * 0.13f, 0.035f));
  }
  arms.push_back(RegularPolygon({0, 0}, 6, 0.14f));
  return Union(std::move(arms));
}

Sdf Spiral() {
  std::vector<V> pts;
  for (int i = 0; i <= 120; ++i) {
    const float t = static_cast<float>(i) / 120.0f;
    const float a = t * 2.6f * 2.0f * 3.14159265f;
    // The radius grows from 0.06 to 0.61 over 2.6 turns, about 0.21 per turn. A stroke 0.1 wide
    // thus leaves some 0.11 of plate between windings; more turns or a thicker line would close
    // that gap.
    pts.push_back(V(std::cos(a), std::sin(a)) * (0.06f + 0.55f * t));
  }
  return Stroke(pts, 0.05f);
}

Sdf Bird() {
  Sdf body = Intersect(Circle({0, 0.25f}, 0.45f), Circle({0, -0.25f}, 0.45f));
  Sdf head = Circle({0.32f, 0.18f}, 0.16f);
  Sdf beak = Polygon({{0.45f, 0.22f}, {0.62f, 0.17f}, {0.45f, 0.12f}});
  Sdf wing = Polygon({{-0.1f, 0.05f}, {0.15f, 0.05f}, {-0.25f, 0.5f}});
  Sdf tail = Polygon({{-0.3f, 0}, {-0.62f, 0.15f}, {-0.6f, -0.12f}});
  Sdf legs = Union(
      {Capsule({-0.05f, -0.15f}, {-0.1f, -0.45f}, 0.03f), Capsule({0.1f, -0.15f}, {0.1f, -0.45f}, 0.03f)});
  // The eye is cut from the joined bird, since it lies where head and body parts are already
  // merged.
  return Subtract(Union({body, head, beak, wing, tail, legs}), Circle({0.36f, 0.22f}, 0.035f));
}

Sdf Cactus() {
  Sdf trunk = Capsule({0, -0.55f}, {0, 0.5f}, 0.12f);
  Sdf armL = Union(
      {Capsule({-0.12f, -0.05f}, {-0.36f, -0.05f}, 0.08f), Capsule({-0.36f, -0.05f}, {-0.36f, 0.3f}, 0.08f)});
  Sdf armR =
      Union({Capsule({0.12f, 0.1f}, {0.34f, 0.1f}, 0.08f), Capsule({0.34f, 0.1f}, {0.34f, 0.4f}, 0.08f)});
  // The pot reaches down to -0.68 and so hides the trunk's rounded end at -0.67.
  Sdf pot = Polygon({{-0.3f, -0.45f}, {0.3f, -0.45f}, {0.22f, -0.68f}, {-0.22f, -0.68f}});
  return Union({trunk, armL, armR, pot});
}

Sdf Hourglass() {
  // The waist is 0.1 wide, which keeps the two sides from crossing and joins both bulbs. The caps
  // begin exactly at the glass ends, y = 0.5 and -0.5.
  Sdf glass =
      Polygon({{-0.35f, 0.5f}, {0.35f, 0.5f}, {0.05f, 0}, {0.35f, -0.5f}, {-0.35f, -0.5f}, {-0.05f, 0}});
  Sdf caps = Union({Box({0, 0.56f}, {0.45f, 0.06f}), Box({0, -0.56f}, {0.45f, 0.06f})});
  return Union({glass, caps});
}

Sdf Gear() {
  std::vector<Sdf> parts{Circle({0, 0}, 0.42f)};
  // Each tooth's angle is used twice, in radians for its place and in degrees for its rotation,
  // and both must agree for teeth to point outwards. They span 0.37 to 0.57 from the centre, so
  // they are rooted in the disc of 0.42.
  for (int i = 0; i < 10; ++i)
    parts.push_back(Box(V(std::cos(glm::radians(36.0f * i)), std::sin(glm::radians(36.0f * i))) * 0.47f,
                        {0.1f, 0.07f}, 36.0f * static_cast<float>(i)));
  return Subtract(Union(std::move(parts)), Circle({0, 0}, 0.16f));
}

Sdf Paw() {
  // The box's upper edge at 0.06 flattens the top of the pad, whose circle would reach 0.15, and
  // keeps it apart from the toes.
  return Union({Intersect(Circle({0, -0.15f}, 0.3f), Box({0, -0.2f}, {0.36f, 0.26f}, 0, 0.12f)),
                Circle({-0.36f, 0.18f}, 0.12f), Circle({-0.13f, 0.36f}, 0.12f), Circle({0.13f, 0.36f}, 0.12f),
                Circle({0.36f, 0.18f}, 0.12f)});
}

Sdf StarInRing() {
  return Union({Subtract(Circle({0, 0}, 0.62f), Circle({0, 0}, 0.52f)), Star({0, 0}, 5, 0.5f, 0.42f)});
}
}  // namespace

// Pairs each name with its distance function, building everything anew on each call.
std::vector<Figure> AllFigures() {
  // Joined parts hide their seams inside one another: the drop's triangle has a base half width of
  // 0.35 at y = 0, where its circle is about 0.37 wide to each side.
  return {
      {"circle", Circle({0, 0}, 0.5f)},
      {"triangle", RegularPolygon({0, -0.08f}, 3, 0.62f)},
      {"square", Box({0, 0}, {0.44f, 0.44f})},
      {"star", Star({0, 0.03f}, 5, 0.64f, 0.48f)},
      {"heart", Heart({0, 0.04f}, 0.62f)},
      {"umbrella", Umbrella()},
      {"diamond", Polygon({{0, 0.66f}, {0.42f, 0}, {0, -0.66f}, {-0.42f, 0}})},
      {"hexagon", RegularPolygon({0, 0}, 6, 0.56f, 0)},
      {"moon", Subtract(Circle({0, 0}, 0.56f), Circle({0.26f, 0.14f}, 0.46f))},
      {"cross", Union({Box({0, 0}, {0.16f, 0.58f}), Box({0, 0}, {0.58f, 0.16f})})},
      {"drop", Union({Circle({0, -0.16f}, 0.4f), Polygon({{-0.35f, -0.0f}, {0.35f, -0.0f}, {0, 0.64f}})})},
      {"arrow",
       Union({Box({-0.15f, 0}, {0.42f, 0.12f}), Polygon({{0.2f, 0.38f}, {0.64f, 0}, {0.2f, -0.38f}})})},
      {"house", House()},
      {"bell",
       Union({Polygon({{-0.5f, -0.35f}, {0.5f, -0.35f}, {0.3f, 0.15f}, {-0.3f, 0.15f}}),
              Circle({0, 0.2f}, 0.3f), Circle({0, -0.45f}, 0.1f), Capsule({0, 0.45f}, {0, 0.6f}, 0.05f)})},
      {"fish", Fish()},
      {"tree", Tree()},
      {"mushroom", Mushroom()},
      {"lightning", Lightning()},
      {"crown", Crown()},
      {"ring", Subtract(Circle({0, 0}, 0.58f), Circle({0, 0}, 0.3f))},
      {"leaf", Leaf()},
      {"cat", Cat()},
      {"star6", Union({RegularPolygon({0, 0}, 3, 0.64f), RegularPolygon({0, 0}, 3, 0.64f, -90.0f)})},
      {"mug", Mug()},
      {"sailboat", Sailboat()},
      {"rocket", Rocket()},
      {"key", Key()},
      {"anchor", Anchor()},
      {"butterfly", Butterfly()},
      {"flower", Flower()},
      {"bone", Bone()},
      {"note", Note()},
      {"ghost", Ghost()},
      {"cactus", Cactus()},
      {"hourglass", Hourglass()},
      {"bird", Bird()},
      {"gear", Gear()},
      {"paw", Paw()},
      {"star8", Star({0, 0}, 8, 0.64f, 0.38f)},
      {"snowflake", Snowflake()},
      {"spiral", Spiral()},
      {"star_ring", StarInRing()},
  };
}

}  // namespace hc::tools
