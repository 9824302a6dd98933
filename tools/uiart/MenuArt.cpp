// The menu's art: the doors' candy discs and their icons, the counters' ticket and cup, the
// settings' switches and icons, the daily calendar's cards, and the shop's cells, tabs, preview
// frame and sparks. Icons are drawn in colour with a cocoa outline so they read on any disc.
#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "tools/uiart/ArtCanvas.h"
#include "tools/uiart/ArtSheet.h"

namespace hc::tools {
namespace {

using glm::vec2;
using glm::vec4;
using Shape = std::function<float(vec2)>;

// Part transparent, so the shadow darkens what lies behind the art instead of hiding it. The
// discs, cards, tabs, switch track and check badge share it, while the switch knob, the glows and
// the spark bring their own colours.
const vec4 kShadow = Rgb(64, 32, 12, 0.42f);
const vec4 kCocoa = Rgb(92, 48, 22);
const vec4 kCream = Rgb(255, 248, 232);
const vec4 kGold = Rgb(255, 196, 48);
const vec4 kGoldDeep = Rgb(222, 140, 24);

// Shapes here are signed distances in pixels, negative inside, so the smaller of two values is
// negative wherever either shape covers the point. Subtracting a constant from the result grows
// the joined shape, which is how the outlines are made.
float Union(float a, float b) {
  return std::min(a, b);
}
// Removes `b` from `a`: a point stays inside only if it is inside `a` and outside `b`. With a = -5
// and b = -2 the result is 2, so the point is cut away. The order of the arguments matters, unlike
// in Union.
float Cut(float a, float b) {
  return std::max(a, -b);
}

// A shape with a cocoa outline `w` wide, filled with a vertical gradient from `bottom` to `top`.
void Outlined(ArtCanvas& art, const Shape& shape, vec4 bottom, vec4 top, float w) {
  const float h = static_cast<float>(art.Height());
  // The grown cocoa copy goes down first and lies under the whole shape. The second fill then
  // covers all but the outer band of `w` pixels, so swapping the two would bury the colour.
  art.Fill([&](vec2 p) { return shape(p) - w; }, kCocoa);
  // The gradient spans the canvas height, not the shape's own. A shape between a quarter and three
  // quarters of the height shows just the middle half of the colour range.
  art.Fill(shape, [&](vec2 p) { return Mix(bottom, top, p.y / h); });
}
// The one-colour form passes the same colour for both ends, so the gradient comes out flat.
void Outlined(ArtCanvas& art, const Shape& shape, vec4 color, float w) {
  Outlined(art, shape, color, color, w);
}
// A soft white shine on the upper part of a shape.
void Shine(ArtCanvas& art, const Shape& shape, float fromY, float alpha = 0.35f) {
  // Adding 3 shrinks the shape so the shine stays off the outline. `fromY - p.y` is positive below
  // `fromY`, so the max drops that part. `fromY` is in canvas pixels counted from the bottom, not
  // a fraction.
  art.Fill([&](vec2 p) { return std::max(shape(p) + 3.0f, fromY - p.y); }, vec4(1, 1, 1, alpha));
}

// Five-pointed star as the union of ten triangles.
float Star(vec2 p, vec2 c, float outer, float inner, float turn = 0.0f) {
  // Starts far larger than a distance on these canvases, so the first triangle replaces it.
  float d = 1e9f;
  for (int i = 0; i < 5; ++i) {
    // The first tip points straight up and the others follow in steps of 72 degrees: i = 1 gives
    // 90 + 72 = 162 degrees, the upper left tip. `turn` is in radians and rotates the star
    // anticlockwise.
    const float a = 1.5707963f + turn + i * 1.2566371f;
    const vec2 tip = c + outer * vec2(std::cos(a), std::sin(a));
    // The notches lie 36 degrees to each side of the tip, halfway to its neighbours, so adjoining
    // points share a notch and the outline closes without gaps.
    const vec2 left = c + inner * vec2(std::cos(a + 0.6283185f), std::sin(a + 0.6283185f));
    const vec2 right = c + inner * vec2(std::cos(a - 0.6283185f), std::sin(a - 0.6283185f));
    // Each point is two triangles that meet on the line from the centre to the tip. Inside the
    // star the value is the depth below the nearest triangle edge, seams included, so don't take
    // it for the depth below the star's outer edge.
    d = std::min(d, std::min(ArtCanvas::Triangle(p, c, right, tip), ArtCanvas::Triangle(p, c, tip, left)));
  }
  return d;
}

// A round candy disc in two colours with a lip under it and a gloss: the face of a door.
ArtCanvas RoundCandy(int size, vec4 top, vec4 bottom, vec4 lip) {
  ArtCanvas art(size, size);
  const float r = size * 0.5f - 9.0f;
  // The centre is raised 4 pixels to leave room below for the lip and shadow. At size 160 the
  // radius is 71 and the centre 84 high, so the face ends at 13, the lip at 8 and the unblurred
  // shadow at 5.
  const vec2 c(size * 0.5f, size * 0.5f + 4.0f);
  art.Shadow([&](vec2 p) { return ArtCanvas::Circle(p, c - vec2(0, 8), r); }, kShadow, 7.0f);
  // Same radius as the face but 5 pixels lower. The face painted next hides all of it except a
  // crescent along the bottom, which reads as thickness.
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c - vec2(0, 5), r); }, lip);
  // This gradient is measured on the disc itself: 0 at its lowest point, c.y - r, and 1 at its
  // highest, c.y + r.
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, r); },
           [&](vec2 p) { return Mix(bottom, top, (p.y - c.y + r) / (2 * r)); });
  // Taking abs of a distance turns a filled shape into a line along its edge. Here the line is 2.4
  // pixels wide and runs 3 pixels inside the rim.
  art.Fill([&](vec2 p) { return std::abs(ArtCanvas::Circle(p, c, r - 3.0f)) - 1.2f; }, vec4(1, 1, 1, 0.25f));
  art.Fill(
      [&](vec2 p) {
        // The corner radius equals the half height, so the gloss has fully round ends. Change the
        // two together.
        return ArtCanvas::RoundedBox(p, c + vec2(0, r * 0.52f), vec2(r * 0.55f, r * 0.2f), r * 0.2f);
      },
      vec4(1, 1, 1, 0.3f));
  return art;
}

// A red shopping bag with a cream star. Like the other icons it places its parts as fractions of
// `s`, so they follow the requested size.
ArtCanvas ShopIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  // A paper bag, wider at the bottom, with two thin rope handles.
  const Shape bag = [&](vec2 p) {
    // The half width grows as the point goes down from the bag's top at 0.62s. At the bottom,
    // 0.12s, the extra is 0.5s * 0.12 = 0.06s, so the half width goes from 0.28s to 0.34s. Above
    // the top `widen` turns negative and the max below stops it from narrowing the bag.
    const float widen = (s * 0.62f - p.y) * 0.12f;
    return ArtCanvas::RoundedBox(p, vec2(s * 0.5f, s * 0.37f),
                                 vec2(s * 0.28f + std::max(widen, 0.0f), s * 0.25f), s * 0.06f);
  };
  const Shape handle = [&](vec2 p) {
    float d = 1e9f;
    for (float x : {0.4f, 0.6f}) {
      const float ring = std::abs(ArtCanvas::Circle(p, vec2(s * x, s * 0.6f), s * 0.09f)) - s * 0.022f;
      // Keeps the part of each ring above 0.6s, leaving two arches. The bag's top edge is at
      // 0.62s, so it overlaps their feet.
      d = std::min(d, std::max(ring, s * 0.6f - p.y));
    }
    return d;
  };
  // The handles get their own outline and are finished before the bag, so the bag's outline and
  // body cover their cut ends.
  art.Fill([&](vec2 p) { return handle(p) - s * 0.035f; }, kCocoa);
  art.Fill(handle, Rgb(255, 236, 200));
  Outlined(art, bag, Rgb(222, 70, 64), Rgb(255, 120, 96), s * 0.035f);
  Shine(art, bag, s * 0.5f, 0.25f);
  art.Fill([&](vec2 p) { return Star(p, vec2(s * 0.5f, s * 0.35f), s * 0.14f, s * 0.06f); }, kCream);
  return art;
}

// A closed purple book with a gold star, seen from the front with the pages showing at one side.
ArtCanvas BookIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const Shape pages = [&](vec2 p) {
    return ArtCanvas::RoundedBox(p, vec2(s * 0.54f, s * 0.47f), vec2(s * 0.27f, s * 0.33f), s * 0.05f);
  };
  const Shape cover = [&](vec2 p) {
    return ArtCanvas::RoundedBox(p, vec2(s * 0.48f, s * 0.5f), vec2(s * 0.27f, s * 0.34f), s * 0.06f);
  };
  // The pages go first because the cover hides most of them. They reach 0.81s to the right, the
  // cover with its outline 0.785s, so a thin cream strip stays in sight.
  Outlined(art, pages, kCream, s * 0.03f);
  Outlined(art, cover, Rgb(120, 70, 200), Rgb(170, 120, 250), s * 0.035f);
  art.Fill(
      [&](vec2 p) {
        // The spine is a darker strip laid on the cover, set in by 0.01s at the left and 0.02s at
        // top and bottom so that it stays within the cover's edge.
        return ArtCanvas::RoundedBox(p, vec2(s * 0.27f, s * 0.5f), vec2(s * 0.05f, s * 0.32f), 3);
      },
      Rgb(90, 50, 160));
  art.Fill([&](vec2 p) { return Star(p, vec2(s * 0.52f, s * 0.52f), s * 0.15f, s * 0.065f); }, kGold);
  return art;
}

// Two crossed swords. One call of the lambda paints a whole sword, outline included, so the
// mirrored second sword passes cleanly over the first.
ArtCanvas BattleIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const auto sword = [&](bool flip) {
    // Mirrors a point about the vertical middle of the canvas: x = 0.82s becomes 0.18s. Just the
    // two end points are mirrored, and the other parts follow from them.
    const auto m = [&](vec2 v) { return flip ? vec2(s - v.x, v.y) : v; };
    const vec2 tip = m(vec2(s * 0.82f, s * 0.84f)), hilt = m(vec2(s * 0.34f, s * 0.36f));
    // `dir` has length one, so the offsets along it are plain fractions of `s`. `side` is at right
    // angles to it. Mirroring swaps which way `side` points, but the guard extends equally both
    // ways and comes out the same.
    const vec2 dir = glm::normalize(tip - hilt), side(-dir.y, dir.x);
    const Shape blade = [=](vec2 p) { return ArtCanvas::Segment(p, hilt, tip, s * 0.05f); };
    const Shape guard = [=](vec2 p) {
      return ArtCanvas::Segment(p, hilt + side * s * 0.13f, hilt - side * s * 0.13f, s * 0.04f);
    };
    const Shape grip = [=](vec2 p) { return ArtCanvas::Segment(p, hilt, hilt - dir * s * 0.2f, s * 0.04f); };
    // The outline is drawn once for the joined parts. Outlining each part by itself would leave
    // cocoa lines across the places where they meet.
    art.Fill([&](vec2 p) { return Union(Union(blade(p), guard(p)), grip(p)) - s * 0.03f; }, kCocoa);
    art.Fill(blade, Rgb(220, 228, 240));
    art.Fill([&](vec2 p) { return ArtCanvas::Segment(p, hilt + dir * s * 0.05f, tip, s * 0.012f); },
             vec4(1, 1, 1, 0.8f));
    art.Fill(grip, Rgb(130, 72, 40));
    // The guard goes last because it is centred on the hilt point, where blade and grip meet, and
    // it covers that joint.
    art.Fill(guard, kGold);
  };
  sword(false);
  sword(true);
  return art;
}

// A pink square sticker with a gold star and its lower right corner folded up.
ArtCanvas StickerIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const vec2 c(s * 0.5f, s * 0.5f);
  const Shape card = [&](vec2 p) {
    // The triangle that is cut away reaches 0.4s from the centre while the card ends at 0.32s, so
    // the corner goes completely and no sliver is left outside the cut.
    const float box = ArtCanvas::RoundedBox(p, c, vec2(s * 0.32f, s * 0.32f), s * 0.09f);
    // The peeled corner is cut away at the bottom right.
    return Cut(box, ArtCanvas::Triangle(p, c + vec2(s * 0.1f, -s * 0.4f), c + vec2(s * 0.4f, -s * 0.4f),
                                        c + vec2(s * 0.4f, -s * 0.1f)));
  };
  Outlined(art, card, Rgb(255, 110, 170), Rgb(255, 170, 210), s * 0.035f);
  const Shape peel = [&](vec2 p) {
    // The flap's long edge runs parallel to the cut, a little inside it, and its third corner
    // points back into the card. It is painted over the finished card to look folded on top.
    return ArtCanvas::Triangle(p, c + vec2(s * 0.1f, -s * 0.32f), c + vec2(s * 0.32f, -s * 0.1f),
                               c + vec2(s * 0.12f, -s * 0.12f));
  };
  art.Fill([&](vec2 p) { return peel(p) - s * 0.03f; }, kCocoa);
  art.Fill(peel, Rgb(255, 236, 246));
  // The star is set slightly up and left, away from the flap. This fill and the next must use the
  // same centre and radii, or the outline would be uneven.
  art.Fill([&](vec2 p) { return Star(p, c + vec2(-s * 0.03f, s * 0.04f), s * 0.2f, s * 0.085f) - s * 0.02f; },
           kCocoa);
  art.Fill([&](vec2 p) { return Star(p, c + vec2(-s * 0.03f, s * 0.04f), s * 0.2f, s * 0.085f); }, kGold);
  return art;
}

// The mini-games' door: a ring, a triangle and a square, each a game's emblem.
ArtCanvas MiniGamesIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const float w = s * 0.035f;
  const Shape ring = [&](vec2 p) {
    const float d = ArtCanvas::Circle(p, vec2(s * 0.3f, s * 0.68f), s * 0.17f);
    // Keeps a band from the rim to 0.07s inside it. At size 128 the centre has d = -21.8, and -(d
    // + 9.0) is about 12.8, which is outside, so the middle stays open. The outline is grown from
    // this shape and so also rims the hole.
    return std::max(d, -(d + s * 0.07f));
  };
  const Shape triangle = [&](vec2 p) {
    return ArtCanvas::Triangle(p, vec2(s * 0.5f, s * 0.52f), vec2(s * 0.3f, s * 0.16f),
                               vec2(s * 0.7f, s * 0.16f));
  };
  const Shape square = [&](vec2 p) {
    return ArtCanvas::RoundedBox(p, vec2(s * 0.7f, s * 0.68f), vec2(s * 0.15f, s * 0.15f), s * 0.03f);
  };
  Outlined(art, ring, Rgb(255, 110, 150), Rgb(255, 180, 200), w);
  Outlined(art, square, Rgb(80, 170, 240), Rgb(160, 215, 255), w);
  Outlined(art, triangle, Rgb(255, 190, 60), Rgb(255, 236, 140), w);
  return art;
}

// A puffy white hat with an orange band and a cookie on it.
ArtCanvas CreatorIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const Shape puff = [&](vec2 p) {
    float d = ArtCanvas::Circle(p, vec2(s * 0.5f, s * 0.66f), s * 0.2f);
    d = Union(d, ArtCanvas::Circle(p, vec2(s * 0.3f, s * 0.58f), s * 0.15f));
    d = Union(d, ArtCanvas::Circle(p, vec2(s * 0.7f, s * 0.58f), s * 0.15f));
    // The box fills the space under the three puffs and reaches down to 0.32s, below the band's
    // top edge at 0.35s, so no gap opens between hat and band.
    return Union(d,
                 ArtCanvas::RoundedBox(p, vec2(s * 0.5f, s * 0.44f), vec2(s * 0.2f, s * 0.12f), s * 0.03f));
  };
  const Shape band = [&](vec2 p) {
    return ArtCanvas::RoundedBox(p, vec2(s * 0.5f, s * 0.27f), vec2(s * 0.22f, s * 0.08f), s * 0.04f);
  };
  // One outline for hat and band together, so no cocoa line separates them.
  art.Fill([&](vec2 p) { return Union(puff(p), band(p)) - s * 0.035f; }, kCocoa);
  art.Fill(puff, [&](vec2 p) { return Mix(Rgb(236, 232, 226), vec4(1.0f), p.y / s); });
  art.Fill(band, Rgb(240, 170, 80));
  // A cookie on the band.
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, vec2(s * 0.5f, s * 0.27f), s * 0.06f); },
           Rgb(150, 84, 34));
  return art;
}

// A silver, gold and bronze podium with a star above the middle step.
ArtCanvas LeaderboardIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  // Centre and height of each step as fractions of the icon size, with its own gradient colours.
  const struct {
    float x, h;
    vec4 bottom, top;
  } steps[] = {{0.27f, 0.3f, Rgb(160, 170, 190), Rgb(220, 226, 240)},
               {0.5f, 0.44f, kGoldDeep, kGold},
               {0.73f, 0.22f, Rgb(190, 110, 60), Rgb(236, 156, 100)}};
  for (const auto& st : steps) {
    const Shape box = [&](vec2 p) {
      // The centre is raised by half the height, so the steps all stand on the same floor at
      // 0.14s. The gold one, 0.44 high, runs from 0.14s to 0.58s.
      return ArtCanvas::RoundedBox(p, vec2(s * st.x, s * (0.14f + st.h * 0.5f)),
                                   vec2(s * 0.11f, s * st.h * 0.5f), s * 0.03f);
    };
    // The steps are 0.01s apart but their outlines are 0.03s wide, so each step's outline laps
    // over the edge of the one painted before it. The drawing order from left to right decides
    // which edge is covered.
    Outlined(art, box, st.bottom, st.top, s * 0.03f);
  }
  // The star's lowest points, outline included, end near 0.62s, just clear of the gold step's
  // outline at 0.61s. A taller step or a bigger star would make them touch.
  art.Fill([&](vec2 p) { return Star(p, vec2(s * 0.5f, s * 0.75f), s * 0.13f, s * 0.055f) - s * 0.025f; },
           kCocoa);
  art.Fill([&](vec2 p) { return Star(p, vec2(s * 0.5f, s * 0.75f), s * 0.13f, s * 0.055f); }, kGold);
  return art;
}

// A grey-blue gamepad with a cream cross and two coloured buttons.
ArtCanvas GamepadIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const Shape body = [&](vec2 p) {
    // A rounded bar with a circle at each end set lower than its middle, which gives the two
    // hanging grips.
    float d = ArtCanvas::RoundedBox(p, vec2(s * 0.5f, s * 0.52f), vec2(s * 0.3f, s * 0.14f), s * 0.12f);
    d = Union(d, ArtCanvas::Circle(p, vec2(s * 0.26f, s * 0.42f), s * 0.15f));
    return Union(d, ArtCanvas::Circle(p, vec2(s * 0.74f, s * 0.42f), s * 0.15f));
  };
  Outlined(art, body, Rgb(70, 84, 110), Rgb(120, 136, 170), s * 0.035f);
  Shine(art, body, s * 0.56f, 0.2f);
  art.Fill(
      [&](vec2 p) {
        // Two crossing bars with the same centre and swapped half sizes make the cross.
        return Union(ArtCanvas::RoundedBox(p, vec2(s * 0.28f, s * 0.47f), vec2(s * 0.09f, s * 0.03f), 2),
                     ArtCanvas::RoundedBox(p, vec2(s * 0.28f, s * 0.47f), vec2(s * 0.03f, s * 0.09f), 2));
      },
      kCream);
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, vec2(s * 0.7f, s * 0.53f), s * 0.045f); },
           Rgb(255, 90, 90));
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, vec2(s * 0.79f, s * 0.44f), s * 0.045f); },
           Rgb(120, 220, 110));
  return art;
}

// An orange ticket with a notch at each end, a row of tear marks and a cream star.
ArtCanvas TicketIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const vec2 c(s * 0.5f, s * 0.5f);
  const Shape ticket = [&](vec2 p) {
    float d = ArtCanvas::RoundedBox(p, c, vec2(s * 0.4f, s * 0.25f), s * 0.06f);
    // The cutting circles are centred on the ticket's short edges, so half of each bites into it.
    // They are part of the shape, so the outline follows the notches.
    d = Cut(d, ArtCanvas::Circle(p, c - vec2(s * 0.4f, 0), s * 0.09f));
    return Cut(d, ArtCanvas::Circle(p, c + vec2(s * 0.4f, 0), s * 0.09f));
  };
  Outlined(art, ticket, Rgb(255, 130, 40), Rgb(255, 196, 80), s * 0.035f);
  Shine(art, ticket, s * 0.6f, 0.25f);
  for (int i = 0; i < 5; ++i) {
    // The marks run from 0.31s to 0.69s, evenly about the middle at 0.5s and inside the ticket's
    // edges at 0.25s and 0.75s. Change the start and the step together to keep them centred.
    const float y = s * (0.31f + 0.095f * i);
    art.Fill(
        [&](vec2 p) { return ArtCanvas::RoundedBox(p, vec2(s * 0.3f, y), vec2(s * 0.012f, s * 0.025f), 1); },
        Rgb(180, 80, 20, 0.7f));
  }
  art.Fill([&](vec2 p) { return Star(p, c + vec2(s * 0.08f, 0), s * 0.15f, s * 0.065f); }, kCream);
  return art;
}

// A golden cup with two handles and a pale star on the bowl.
ArtCanvas CupIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const Shape cup = [&](vec2 p) {
    // The bowl is a circle cut flat at 0.8s. The wider rounded bar below the cut makes its lip.
    const float bowl = std::max(ArtCanvas::Circle(p, vec2(s * 0.5f, s * 0.62f), s * 0.24f), p.y - s * 0.8f);
    const float top =
        ArtCanvas::RoundedBox(p, vec2(s * 0.5f, s * 0.76f), vec2(s * 0.26f, s * 0.05f), s * 0.03f);
    // Full rings centred near the bowl's sides. Their inner halves vanish in the union with the
    // bowl, so just the outer halves show as handles.
    const float handles =
        Union(std::abs(ArtCanvas::Circle(p, vec2(s * 0.27f, s * 0.64f), s * 0.1f)) - s * 0.03f,
              std::abs(ArtCanvas::Circle(p, vec2(s * 0.73f, s * 0.64f), s * 0.1f)) - s * 0.03f);
    const float stem = ArtCanvas::RoundedBox(p, vec2(s * 0.5f, s * 0.3f), vec2(s * 0.05f, s * 0.1f), 2);
    const float base =
        ArtCanvas::RoundedBox(p, vec2(s * 0.5f, s * 0.17f), vec2(s * 0.18f, s * 0.05f), s * 0.03f);
    // All parts are joined before outlining, so a single rim runs around the cup. The stem
    // overlaps both bowl and base by about 0.02s or less, so moving one of them can easily open a
    // gap.
    return Union(Union(Union(bowl, top), handles), Union(stem, base));
  };
  Outlined(art, cup, kGoldDeep, kGold, s * 0.035f);
  Shine(art, cup, s * 0.66f, 0.3f);
  art.Fill([&](vec2 p) { return Star(p, vec2(s * 0.5f, s * 0.58f), s * 0.1f, s * 0.045f); },
           Rgb(255, 250, 220));
  return art;
}

// A yellow pencil lying diagonally, its point at the lower left and a pink eraser at the other
// end.
ArtCanvas PencilIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const vec2 a(s * 0.24f, s * 0.24f), b(s * 0.76f, s * 0.76f);
  const vec2 dir = glm::normalize(b - a), side(-dir.y, dir.x);
  // Divides the pencil along its axis: the first 0.14s from `a` is the sharpened wood, the rest
  // the painted body.
  const vec2 woodEnd = a + dir * s * 0.14f;
  const Shape body = [&](vec2 p) { return ArtCanvas::Segment(p, woodEnd, b, s * 0.085f); };
  const Shape tip = [&](vec2 p) {
    // The cone's base has the same half width as the body, 0.085s, so their edges meet without a
    // step.
    return ArtCanvas::Triangle(p, a, woodEnd + side * s * 0.085f, woodEnd - side * s * 0.085f);
  };
  art.Fill([&](vec2 p) { return Union(body(p), tip(p)) - s * 0.03f; }, kCocoa);
  art.Fill(body, Rgb(255, 200, 60));
  // Painted after the body, so the wood covers the body's end where the two overlap.
  art.Fill(tip, Rgb(240, 200, 150));
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, a + dir * s * 0.03f, s * 0.03f); }, kCocoa);
  // Repeats the last 0.1s of the body with the same radius, so the eraser recolours that end
  // without changing its outline.
  art.Fill([&](vec2 p) { return ArtCanvas::Segment(p, b - dir * s * 0.1f, b, s * 0.085f); },
           Rgb(255, 140, 160));
  return art;
}

// A red and cream target with a needle stuck in the middle.
ArtCanvas TargetIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const vec2 c(s * 0.5f, s * 0.5f);
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, s * 0.38f); }, kCocoa);
  const vec4 rings[] = {Rgb(230, 60, 60), kCream, Rgb(230, 60, 60), kCream};
  // The discs shrink from 0.35s by 0.075s each time, to 0.275s, 0.2s and 0.125s. Going from large
  // to small leaves each one visible as a ring; the reverse order would leave just the largest.
  for (int i = 0; i < 4; ++i)
    art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, s * (0.35f - 0.075f * i)); }, rings[i]);
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, s * 0.06f); }, Rgb(230, 60, 60));
  // The needle in the middle.
  art.Fill([&](vec2 p) { return ArtCanvas::Segment(p, c, c + vec2(s * 0.36f, s * 0.36f), s * 0.035f); },
           kCocoa);
  // Slightly shorter and about half as wide as the cocoa line under it, so that line remains as
  // the needle's outline.
  art.Fill([&](vec2 p) { return ArtCanvas::Segment(p, c, c + vec2(s * 0.35f, s * 0.35f), s * 0.018f); },
           Rgb(220, 228, 240));
  return art;
}

// A stack of three gold coins with a green plus beside it.
ArtCanvas CoinsIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  // Goes from the bottom coin up, so each coin covers the top of the one beneath it.
  for (int i = 0; i < 3; ++i) {
    // The middle coin is moved 0.04s to the right so the stack looks casually piled. Each coin is
    // 0.14s higher than the last.
    const vec2 c(s * (0.42f + 0.04f * (i % 2)), s * (0.26f + 0.14f * i));
    const Shape coin = [&](vec2 p) {
      const vec2 q = (p - c) / vec2(1.0f, 0.45f);
      // Dividing y by 0.45 in `q` flattens the circle into an ellipse. Multiplying by 0.45 again
      // keeps the value from exceeding the true distance, but it grows slowly sideways: an offset
      // of 0.03s moves the edge 0.03s upward and about 0.067s to the left and right.
      return (glm::length(q) - s * 0.25f) * 0.45f;
    };
    const Shape edge = [&](vec2 p) {
      // The box joins the top ellipse to a second one 0.08s lower, since it is centred 0.04s down
      // with a half height of 0.04s. Together they form the coin's side.
      return Union(coin(p), ArtCanvas::RoundedBox(p, c - vec2(0, s * 0.04f), vec2(s * 0.25f, s * 0.04f), 1));
    };
    // The outline takes in the top, the side and the lower ellipse at once. The deep gold side is
    // filled next and the bright top face last, over it.
    art.Fill([&](vec2 p) { return Union(edge(p), coin(p - vec2(0, -s * 0.08f))) - s * 0.03f; }, kCocoa);
    art.Fill([&](vec2 p) { return coin(p - vec2(0, -s * 0.08f)); }, kGoldDeep);
    art.Fill(
        [&](vec2 p) {
          return ArtCanvas::RoundedBox(p, c - vec2(0, s * 0.04f), vec2(s * 0.25f, s * 0.04f), 1);
        },
        kGoldDeep);
    // The gradient is local to the coin, so all three look alike at their different heights:
    // halfway at the coin's centre and fully light 0.05s above it.
    art.Fill(coin, [&](vec2 p) { return Mix(kGold, Rgb(255, 236, 140), (p.y - c.y) / (s * 0.1f) + 0.5f); });
  }
  // A plus: more coins.
  const vec2 plus(s * 0.8f, s * 0.74f);
  const Shape cross = [&](vec2 p) {
    return Union(ArtCanvas::RoundedBox(p, plus, vec2(s * 0.11f, s * 0.035f), 3),
                 ArtCanvas::RoundedBox(p, plus, vec2(s * 0.035f, s * 0.11f), 3));
  };
  Outlined(art, cross, Rgb(90, 200, 80), s * 0.03f);
  return art;
}

// A cream loudspeaker with two sound waves to its right.
ArtCanvas SoundIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const Shape speaker = [&](vec2 p) {
    const float box = ArtCanvas::RoundedBox(p, vec2(s * 0.27f, s * 0.5f), vec2(s * 0.08f, s * 0.1f), 3);
    // The cone's apex lies inside the box, so the two join without a gap and open toward the
    // waves.
    const float cone = ArtCanvas::Triangle(p, vec2(s * 0.28f, s * 0.5f), vec2(s * 0.5f, s * 0.76f),
                                           vec2(s * 0.5f, s * 0.24f));
    return Union(box, cone);
  };
  const Shape waves = [&](vec2 p) {
    float d = 1e9f;
    for (float r : {0.14f, 0.26f}) {
      const float ring = std::abs(ArtCanvas::Circle(p, vec2(s * 0.5f, s * 0.5f), s * r)) - s * 0.035f;
      // Keeps the part of each ring inside a wedge that opens to the right, about 42 degrees up
      // and down from level. Straight above the centre the second term is just the height, which
      // is positive, so the ring is cut there.
      d = Union(d, std::max(ring, std::abs(p.y - s * 0.5f) - (p.x - s * 0.5f) * 0.9f));
    }
    // Also drops everything left of 0.56s, which keeps the waves clear of the cone's wide end at
    // 0.5s.
    return std::max(d, s * 0.56f - p.x);
  };
  art.Fill([&](vec2 p) { return Union(speaker(p), waves(p)) - s * 0.03f; }, kCocoa);
  art.Fill(speaker, kCream);
  art.Fill(waves, kCream);
  return art;
}

// A pair of cream notes joined by a slanted beam.
ArtCanvas MusicIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const Shape note = [&](vec2 p) {
    const auto head = [&](vec2 c) {
      const vec2 q = p - c;
      // Turns the point by about 30 degrees before the ellipse test, which tilts the note head up
      // to the right.
      const vec2 r(q.x * 0.85f + q.y * 0.5f, -q.x * 0.5f + q.y * 0.85f);
      // Same approach as for the coins: squash y by 0.72, then scale the result back so it does
      // not overstate the distance.
      return (glm::length(r / vec2(1.0f, 0.72f)) - s * 0.1f) * 0.72f;
    };
    float d = Union(head(vec2(s * 0.32f, s * 0.28f)), head(vec2(s * 0.68f, s * 0.34f)));
    d = Union(d, ArtCanvas::RoundedBox(p, vec2(s * 0.4f, s * 0.5f), vec2(s * 0.025f, s * 0.22f), 1));
    d = Union(d, ArtCanvas::RoundedBox(p, vec2(s * 0.76f, s * 0.56f), vec2(s * 0.025f, s * 0.22f), 1));
    // The beam's ends are the tops of the stems, 0.5s + 0.22s and 0.56s + 0.22s. Moving or
    // lengthening a stem means changing these too.
    const vec2 a(s * 0.4f, s * 0.72f), b(s * 0.76f, s * 0.78f);
    return Union(d, ArtCanvas::Segment(p, a, b, s * 0.05f));
  };
  Outlined(art, note, kCream, s * 0.03f);
  return art;
}

// A phone with a blue screen and a zigzag on each side.
ArtCanvas VibrationIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const Shape phone = [&](vec2 p) {
    return ArtCanvas::RoundedBox(p, vec2(s * 0.5f, s * 0.5f), vec2(s * 0.14f, s * 0.26f), s * 0.05f);
  };
  Outlined(art, phone, kCream, s * 0.03f);
  art.Fill(
      [&](vec2 p) {
        return ArtCanvas::RoundedBox(p, vec2(s * 0.5f, s * 0.53f), vec2(s * 0.09f, s * 0.17f), 2);
      },
      Rgb(120, 190, 240));
  for (float side : {-1.0f, 1.0f}) {
    const Shape zig = [&](vec2 p) {
      // `side` is -1 or 1, so the same code draws both zigzags as mirror images. x0 is the edge
      // nearer the phone and x1 the outer one.
      const float x0 = s * 0.5f + side * s * 0.22f, x1 = s * 0.5f + side * s * 0.3f;
      float d = 1e9f;
      for (int i = 0; i < 3; ++i) {
        const float y = s * (0.34f + 0.11f * i);
        d = Union(d, ArtCanvas::Segment(p, vec2(x0, y), vec2(x1, y + s * 0.055f), s * 0.022f));
        // The return stroke ends 0.11s above the start of its pair, exactly where the next turn of
        // the loop begins, so the six strokes form one unbroken line from 0.34s to 0.67s.
        d = Union(d, ArtCanvas::Segment(p, vec2(x1, y + s * 0.055f), vec2(x0, y + s * 0.11f), s * 0.022f));
      }
      return d;
    };
    art.Fill([&](vec2 p) { return zig(p) - s * 0.025f; }, kCocoa);
    art.Fill(zig, kCream);
  }
  return art;
}

// A blue shield with a cream tick.
ArtCanvas PrivacyIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const Shape shield = [&](vec2 p) {
    const float top =
        ArtCanvas::RoundedBox(p, vec2(s * 0.5f, s * 0.62f), vec2(s * 0.26f, s * 0.16f), s * 0.05f);
    const float point = ArtCanvas::Triangle(p, vec2(s * 0.24f, s * 0.52f), vec2(s * 0.76f, s * 0.52f),
                                            vec2(s * 0.5f, s * 0.14f));
    const float round = ArtCanvas::Circle(p, vec2(s * 0.5f, s * 0.48f), s * 0.26f);
    // The rounded point counts just below 0.6s, while the box above begins at 0.46s. That overlap
    // lets the two halves of the shield merge without a seam.
    return Union(top, std::max(Union(point, round), p.y - s * 0.6f));
  };
  Outlined(art, shield, Rgb(60, 150, 230), Rgb(120, 200, 255), s * 0.035f);
  Shine(art, shield, s * 0.6f, 0.25f);
  art.Fill(
      [&](vec2 p) {
        // The two strokes share the point (0.47s, 0.4s), so the tick has no break at its corner.
        return Union(ArtCanvas::Segment(p, vec2(s * 0.38f, s * 0.5f), vec2(s * 0.47f, s * 0.4f), s * 0.04f),
                     ArtCanvas::Segment(p, vec2(s * 0.47f, s * 0.4f), vec2(s * 0.64f, s * 0.62f), s * 0.04f));
      },
      kCream);
  return art;
}

// The switch: a track with the knob at one end, green and right when on.
ArtCanvas Switch(bool on) {
  ArtCanvas art(132, 76);
  // A corner radius equal to half.y turns the track into a capsule from y = 12 to y = 68. The
  // gradient below uses those figures directly, as 12 and 56, so they must change along with
  // these.
  const vec2 c(66, 40), half(58, 28);
  const vec4 trackTop = on ? Rgb(130, 220, 90) : Rgb(216, 200, 184);
  const vec4 trackBottom = on ? Rgb(70, 170, 60) : Rgb(180, 160, 144);
  art.Shadow([&](vec2 p) { return ArtCanvas::RoundedBox(p, c - vec2(0, 3), half, half.y); }, kShadow, 4.0f);
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, c, half, half.y); },
           [&](vec2 p) { return Mix(trackBottom, trackTop, (p.y - 12) / 56); });
  art.Fill([&](vec2 p) { return std::abs(ArtCanvas::RoundedBox(p, c, half - 2.0f, half.y - 2.0f)) - 1.0f; },
           Rgb(0, 0, 0, 0.12f));
  // The track's round ends are centred half.x - half.y = 58 - 28 = 30 pixels from the middle, so
  // the knob sits concentric with the end and keeps a gap of 28 - 23 = 5 pixels around it.
  const vec2 knob = c + vec2(on ? 30.0f : -30.0f, 0.0f);
  art.Shadow([&](vec2 p) { return ArtCanvas::Circle(p, knob - vec2(0, 3), 23); }, Rgb(0, 0, 0, 0.35f), 4.0f);
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, knob, 23); },
           [&](vec2 p) { return Mix(Rgb(236, 230, 222), vec4(1.0f), (p.y - knob.y + 23) / 46); });
  return art;
}

// A cream card with a rim in `rim`: the text field, the day cards and the shop cells.
ArtCanvas Card(int size, vec4 rimBottom, vec4 rimTop, vec4 inside, float radius, float rim) {
  ArtCanvas art(size, size);
  // The card sits 3 pixels high to leave room for its shadow. At size 96 it spans y = 12 to 90,
  // and the shadow starts 4 pixels lower.
  const vec2 c(size * 0.5f, size * 0.5f + 3.0f), half(size * 0.5f - 8.0f, size * 0.5f - 9.0f);
  art.Shadow([&](vec2 p) { return ArtCanvas::RoundedBox(p, c - vec2(0, 4), half, radius); }, kShadow, 6.0f);
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, c, half, radius); },
           [&](vec2 p) { return Mix(rimBottom, rimTop, p.y / size); });
  // Size and corner radius shrink by the same amount, so the rim keeps its width around the
  // corners; `radius` has to be larger than `rim`. The shift of 1 pixel makes the rim heavier
  // below: with a rim of 5 it is 6 at the bottom and 4 at the top.
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, c + vec2(0, 1), half - rim, radius - rim); },
           inside);
  art.Fill(
      [&](vec2 p) {
        // A thin line along the inner edge. `p.y - c.y` is positive above the middle, so the line
        // shows in the lower half only.
        return std::max(std::abs(ArtCanvas::RoundedBox(p, c + vec2(0, 1), half - rim, radius - rim)) - 1.2f,
                        p.y - c.y);
      },
      Rgb(180, 120, 60, 0.3f));
  return art;
}

// A glowing rim, empty inside: the highlight of the claimable day and of the selected cell.
ArtCanvas Glow(int size, vec4 color, float radius) {
  ArtCanvas art(size, size);
  const vec2 c(size * 0.5f, size * 0.5f), half(size * 0.5f - 14.0f, size * 0.5f - 14.0f);
  // The blurred band is painted first and the solid rim over it, so the blur shows as light on
  // both sides. The margin of 14 pixels gives it space to fade before the canvas edge.
  art.Shadow([&](vec2 p) { return std::abs(ArtCanvas::RoundedBox(p, c, half, radius)) - 4.0f; },
             vec4(color.r, color.g, color.b, 0.95f), 12.0f);
  // A band 12 pixels wide along the box edge. Deep inside, abs makes the value large and positive,
  // so this fill leaves the middle empty.
  art.Fill([&](vec2 p) { return std::abs(ArtCanvas::RoundedBox(p, c, half, radius)) - 6.0f; }, color);
  return art;
}

// The preview's window: a honey frame around a hole the 3D view shows through.
ArtCanvas PreviewFrame(int size) {
  ArtCanvas art(size, size);
  const vec2 c(size * 0.5f, size * 0.5f), outer(size * 0.5f - 6.0f, size * 0.5f - 6.0f);
  // Sets the frame's width to 16 pixels on every side.
  const vec2 inner = outer - 16.0f;
  art.Fill(
      [&](vec2 p) {
        // The hole is never painted, so it keeps the canvas's starting state. Filling the inside
        // here would cover the view behind it.
        return Cut(ArtCanvas::RoundedBox(p, c, outer, 34), ArtCanvas::RoundedBox(p, c, inner, 22));
      },
      [&](vec2 p) { return Mix(Rgb(220, 130, 40), Rgb(255, 200, 96), p.y / size); });
  art.Fill([&](vec2 p) { return std::abs(ArtCanvas::RoundedBox(p, c, inner, 22)) - 2.0f; }, Rgb(150, 84, 30));
  art.Fill([&](vec2 p) { return std::abs(ArtCanvas::RoundedBox(p, c, outer - 2.0f, 32)) - 1.2f; },
           vec4(1, 1, 1, 0.4f));
  return art;
}

// A green round badge with a white tick and a cream rim.
ArtCanvas CheckBadge(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const vec2 c(s * 0.5f, s * 0.5f);
  art.Shadow([&](vec2 p) { return ArtCanvas::Circle(p, c - vec2(0, 3), s * 0.42f); }, kShadow, 4.0f);
  // The cream disc is 0.06s larger than the green one painted on it, which leaves a rim of about 4
  // pixels at size 72.
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, s * 0.44f); }, kCream);
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, s * 0.38f); },
           [&](vec2 p) { return Mix(Rgb(60, 160, 60), Rgb(120, 220, 90), p.y / s); });
  art.Fill(
      [&](vec2 p) {
        return Union(
            ArtCanvas::Segment(p, c + vec2(-s * 0.18f, 0), c + vec2(-s * 0.05f, -s * 0.13f), s * 0.055f),
            ArtCanvas::Segment(p, c + vec2(-s * 0.05f, -s * 0.13f), c + vec2(s * 0.2f, s * 0.15f),
                               s * 0.055f));
      },
      vec4(1.0f));
  return art;
}

// A gold padlock with a grey shackle and a keyhole.
ArtCanvas LockIcon(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const Shape shackle = [&](vec2 p) {
    // Keeps the ring above 0.5s as the shackle. The body's top is at 0.57s, so it hides the cut
    // ends as long as it is painted later.
    return std::max(std::abs(ArtCanvas::Circle(p, vec2(s * 0.5f, s * 0.56f), s * 0.15f)) - s * 0.045f,
                    s * 0.5f - p.y);
  };
  const Shape body = [&](vec2 p) {
    return ArtCanvas::RoundedBox(p, vec2(s * 0.5f, s * 0.38f), vec2(s * 0.24f, s * 0.19f), s * 0.06f);
  };
  art.Fill([&](vec2 p) { return Union(shackle(p), body(p)) - s * 0.035f; }, kCocoa);
  art.Fill(shackle, Rgb(200, 206, 216));
  // Steeper than a gradient over the full canvas, because the body covers a small part of it. Its
  // bottom at 0.19s gives about 0.10 and its top at 0.57s about 0.71.
  art.Fill(body, [&](vec2 p) { return Mix(kGoldDeep, kGold, p.y / s * 1.6f - 0.2f); });
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, vec2(s * 0.5f, s * 0.41f), s * 0.05f); }, kCocoa);
  art.Fill(
      [&](vec2 p) {
        return ArtCanvas::RoundedBox(p, vec2(s * 0.5f, s * 0.32f), vec2(s * 0.018f, s * 0.06f), 2);
      },
      kCocoa);
  return art;
}

// A steel needle on the diagonal with a red thread curling at its upper end.
ArtCanvas NeedleTab(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const vec2 a(s * 0.22f, s * 0.2f), b(s * 0.78f, s * 0.8f);
  const Shape needle = [&](vec2 p) {
    const float shaft = ArtCanvas::Segment(p, a, b, s * 0.04f);
    // The ring sits just short of the end and reaches 0.072s from its centre against the shaft's
    // 0.04s, so the needle widens there.
    const float eye = std::abs(ArtCanvas::Circle(p, b - (b - a) * 0.08f, s * 0.05f)) - s * 0.022f;
    return Union(shaft, eye);
  };
  art.Fill([&](vec2 p) { return needle(p) - s * 0.03f; }, kCocoa);
  art.Fill(needle, Rgb(220, 228, 240));
  // A red thread through the eye, curling away.
  const Shape thread = [&](vec2 p) {
    const float ring = std::abs(ArtCanvas::Circle(p, vec2(s * 0.56f, s * 0.7f), s * 0.2f)) - s * 0.022f;
    // Cuts the circle off at 0.72s, before its right edge at 0.76s, so the thread is an open curl
    // instead of a closed loop.
    return std::max(ring, p.x - s * 0.72f);
  };
  art.Fill(thread, Rgb(230, 60, 70));
  return art;
}

// A purple wand with a gold star at its end and two small stars nearby.
ArtCanvas WandTab(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const vec2 a(s * 0.2f, s * 0.2f), b(s * 0.6f, s * 0.6f);
  const Shape stick = [&](vec2 p) { return ArtCanvas::Segment(p, a, b, s * 0.05f); };
  art.Fill([&](vec2 p) { return stick(p) - s * 0.03f; }, kCocoa);
  art.Fill(stick, Rgb(110, 70, 170));
  // Recolours the last fifth of the stick at the same radius, as a cream tip partly under the
  // star.
  art.Fill([&](vec2 p) { return ArtCanvas::Segment(p, b - (b - a) * 0.2f, b, s * 0.05f); }, kCream);
  const vec2 c(s * 0.68f, s * 0.68f);
  // The tilt of 0.3 radians, about 17 degrees, has to match in the outline and the fill, or the
  // points would not line up.
  art.Fill([&](vec2 p) { return Star(p, c, s * 0.24f, s * 0.1f, 0.3f) - s * 0.03f; }, kCocoa);
  art.Fill([&](vec2 p) { return Star(p, c, s * 0.24f, s * 0.1f, 0.3f); },
           [&](vec2 p) { return Mix(kGoldDeep, Rgb(255, 240, 120), p.y / s); });
  // The positions are fractions, scaled by `s` at the point of use.
  for (const vec2 d : {vec2(0.22f, 0.8f), vec2(0.88f, 0.3f)})
    art.Fill([&](vec2 p) { return Star(p, d * s, s * 0.07f, s * 0.025f); }, kCream);
  return art;
}

// A round cookie with a honeycomb pattern pressed in and a star drawn on top.
ArtCanvas CookieTab(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const vec2 c(s * 0.5f, s * 0.5f);
  const float r = s * 0.36f;
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, r + s * 0.035f); }, kCocoa);
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, r); },
           [&](vec2 p) { return Mix(Rgb(232, 160, 64), Rgb(255, 214, 120), (p.y - c.y + r) / (2 * r)); });
  // The spacing of a honeycomb whose cells stand on a corner: neighbours in a row are sqrt(3)
  // cells apart and rows 1.5 cells. At size 112 the cell is about 8.9 pixels, dx 15.4 and dy 13.3.
  const float cell = r * 0.22f, dx = cell * std::sqrt(3.0f), dy = cell * 1.5f;
  for (int row = -4; row <= 4; ++row)
    for (int col = -4; col <= 4; ++col) {
      // Every other row moves by half a cell so the hexagons interlock. For negative odd rows `row
      // % 2` is -1, which still counts as true, so they shift as well.
      const vec2 at = c + vec2(col * dx + (row % 2 ? dx * 0.5f : 0.0f), row * dy);
      // Skips cells centred closer than one cell to the rim, so no hexagon crosses the cookie's
      // edge. The loops reach past this limit on all sides, and this test alone shapes the
      // pattern.
      if (glm::length(at - c) > r - cell) continue;
      art.Fill([&](vec2 p) { return std::abs(ArtCanvas::Hexagon(p, at, cell * 0.92f)) - 0.8f; },
               Rgb(200, 120, 40, 0.45f));
    }
  // abs turns the star into drawn lines, about 4 pixels wide at size 112, and leaves the cookie
  // visible between them.
  art.Fill([&](vec2 p) { return std::abs(Star(p, c, r * 0.6f, r * 0.26f)) - s * 0.018f; }, Rgb(140, 74, 24));
  return art;
}

// A gold picture frame around a small landscape with sky, sun and hills.
ArtCanvas PictureTab(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const vec2 c(s * 0.5f, s * 0.5f), half(s * 0.36f, s * 0.28f);
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, c, half + s * 0.035f, s * 0.06f); }, kCocoa);
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, c, half, s * 0.04f); }, kGold);
  const vec2 inner = half - s * 0.06f;
  // Both the sky's shape and a mask: taking the max with it clips the sun and the hills to the
  // opening.
  const Shape window = [&](vec2 p) { return ArtCanvas::RoundedBox(p, c, inner, s * 0.02f); };
  art.Fill(window, [&](vec2 p) {
    return Mix(Rgb(140, 210, 255), Rgb(220, 240, 255), (p.y - c.y + inner.y) / (2 * inner.y));
  });
  art.Fill(
      [&](vec2 p) {
        return std::max(window(p), ArtCanvas::Circle(p, c + vec2(s * 0.16f, s * 0.1f), s * 0.06f));
      },
      Rgb(255, 220, 80));
  art.Fill(
      [&](vec2 p) {
        // The hills' bases lie at -0.24s, lower than the window's edge at -0.22s, and they also
        // run past its sides. The clip trims them, so the ground meets the frame with no sky
        // below.
        const float hills =
            Union(ArtCanvas::Triangle(p, c + vec2(-s * 0.34f, -s * 0.24f), c + vec2(s * 0.1f, -s * 0.24f),
                                      c + vec2(-s * 0.12f, s * 0.06f)),
                  ArtCanvas::Triangle(p, c + vec2(-s * 0.05f, -s * 0.24f), c + vec2(s * 0.34f, -s * 0.24f),
                                      c + vec2(s * 0.16f, -s * 0.02f)));
        return std::max(window(p), hills);
      },
      Rgb(90, 170, 80));
  return art;
}

// A tab's face: a rounded square candy, cream or honey when its page is shown.
ArtCanvas TabFace(int size, vec4 top, vec4 bottom, vec4 lip) {
  ArtCanvas art(size, size);
  // Raised by 4 pixels for the same reason as the round discs. At size 128 the face spans y = 16
  // to 120, with the lip showing 5 pixels lower.
  const vec2 c(size * 0.5f, size * 0.5f + 4.0f), half(size * 0.5f - 9.0f, size * 0.5f - 12.0f);
  art.Shadow([&](vec2 p) { return ArtCanvas::RoundedBox(p, c - vec2(0, 8), half, 26); }, kShadow, 6.0f);
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, c - vec2(0, 5), half, 26); }, lip);
  art.Fill([&](vec2 p) { return ArtCanvas::RoundedBox(p, c, half, 26); },
           [&](vec2 p) { return Mix(bottom, top, (p.y - c.y + half.y) / (2 * half.y)); });
  art.Fill(
      [&](vec2 p) {
        return ArtCanvas::RoundedBox(p, c + vec2(0, half.y * 0.55f), vec2(half.x * 0.7f, half.y * 0.18f), 8);
      },
      vec4(1, 1, 1, 0.3f));
  return art;
}

// A four-pointed sparkle, white with a warm core, tinted in game.
ArtCanvas Spark(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const vec2 c(s * 0.5f, s * 0.5f);
  const Shape spark = [&](vec2 p) {
    // Folds the four quarters into one, so a single formula draws all four arms.
    const vec2 q = glm::abs(p - c);
    // A concave diamond: the sum of square roots bends the sides inward.
    const float k = std::sqrt(q.x / (s * 0.48f)) + std::sqrt(q.y / (s * 0.48f));
    // Brings the value to a pixel-like scale, -0.12s at the centre. It is not a true distance, so
    // growing this shape by a constant would not give an even outline.
    return (k - 1.0f) * s * 0.12f;
  };
  // Used as a glow: white, not shifted, and painted under the solid spark.
  art.Shadow(spark, vec4(1, 1, 1, 0.5f), s * 0.12f);
  art.Fill(spark, vec4(1.0f));
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, c, s * 0.08f); }, Rgb(255, 250, 220));
  return art;
}

// Soft rays around a centre: behind a prize.
ArtCanvas Rays(int size) {
  ArtCanvas art(size, size);
  const float s = static_cast<float>(size);
  const vec2 c(s * 0.5f, s * 0.5f);
  // The shape counts as inside everywhere, so every pixel is painted and the alpha from the colour
  // function alone forms the rays.
  art.Fill([](vec2) { return -1.0f; },
           [&](vec2 p) {
             const vec2 d = p - c;
             const float r = glm::length(d) / (s * 0.5f);
             const float a = std::atan2(d.y, d.x);
             // The cosine peaks twelve times per turn, one ray every 30 degrees. smoothstep drops
             // everything up to 0.55, so a point where the cosine is 0 gives 0.5 and no ray, which
             // makes the rays narrower than the gaps.
             const float ray = glm::smoothstep(0.55f, 0.95f, 0.5f + 0.5f * std::cos(a * 12.0f));
             // In the corners r reaches about 1.41. Without the clamp the negative fade would turn
             // positive when squared, about 0.17, and light the corners up again.
             const float fade = glm::clamp(1.0f - r, 0.0f, 1.0f);
             // At the centre the alpha goes from 0.15 between rays to 0.7 on a ray. Squaring the
             // fade makes it fall quickly and reach zero at the canvas edge.
             return vec4(1.0f, 0.95f, 0.7f, (0.15f + 0.55f * ray) * fade * fade);
           });
  return art;
}

}  // namespace

// Each painter starts a new canvas and reads nothing but its arguments and the constants above, so
// no picture depends on another having been drawn first. The string is the name under which the
// picture is handed to the sheet.
void PaintMenuArt(ArtSheet& out) {
  out.Save("round_orange", RoundCandy(160, Rgb(255, 206, 92), Rgb(255, 140, 40), Rgb(196, 96, 24)));
  out.Save("round_green", RoundCandy(160, Rgb(150, 230, 96), Rgb(76, 182, 64), Rgb(44, 128, 44)));
  out.Save("round_pink", RoundCandy(160, Rgb(255, 170, 214), Rgb(236, 92, 160), Rgb(170, 50, 110)));
  out.Save("round_red", RoundCandy(160, Rgb(255, 132, 112), Rgb(232, 70, 70), Rgb(160, 40, 50)));
  out.Save("round_purple", RoundCandy(160, Rgb(196, 160, 255), Rgb(132, 92, 220), Rgb(84, 54, 160)));
  out.Save("icon_shop", ShopIcon(128));
  out.Save("icon_book", BookIcon(128));
  out.Save("icon_battle", BattleIcon(128));
  out.Save("icon_sticker", StickerIcon(128));
  out.Save("icon_creator", CreatorIcon(128));
  out.Save("icon_minigames", MiniGamesIcon(128));
  out.Save("icon_leaderboard", LeaderboardIcon(128));
  out.Save("icon_gamepad", GamepadIcon(128));
  out.Save("icon_ticket", TicketIcon(96));
  out.Save("icon_cup", CupIcon(96));
  out.Save("icon_pencil", PencilIcon(64));
  out.Save("icon_target", TargetIcon(112));
  out.Save("icon_coins", CoinsIcon(112));
  out.Save("icon_sound", SoundIcon(96));
  out.Save("icon_music", MusicIcon(96));
  out.Save("icon_vibration", VibrationIcon(96));
  out.Save("icon_privacy", PrivacyIcon(96));
  // Both states come from one function with the same canvas and track, so exchanging them moves
  // just the knob and changes the colours.
  out.Save("switch_off", Switch(false));
  out.Save("switch_on", Switch(true));
  out.Save("field_back", Card(96, Rgb(176, 110, 52), Rgb(214, 150, 80), Rgb(255, 250, 238), 30, 5),
           {40, 40, 40, 40});
  out.Save("day_card", Card(128, Rgb(226, 150, 40), Rgb(255, 214, 100), Rgb(255, 246, 226), 28, 7),
           {44, 44, 44, 44});
  out.Save("day_glow", Glow(128, Rgb(255, 236, 120), 30), {48, 48, 48, 48});
  out.Save("shop_cell", Card(128, Rgb(214, 170, 120), Rgb(238, 206, 160), Rgb(255, 250, 240), 26, 6),
           {44, 44, 44, 44});
  out.Save("shop_cell_selected", Glow(128, Rgb(110, 210, 80), 28), {48, 48, 48, 48});
  out.Save("badge_check", CheckBadge(72));
  out.Save("icon_lock", LockIcon(96));
  // The cream and honey tabs differ in colour only. Keep their sizes equal so a tab does not
  // change shape when its page is shown.
  out.Save("tab_cream", TabFace(128, Rgb(255, 250, 238), Rgb(244, 214, 170), Rgb(196, 140, 84)),
           {48, 48, 48, 48});
  out.Save("tab_honey", TabFace(128, Rgb(255, 214, 100), Rgb(255, 160, 40), Rgb(200, 100, 24)),
           {48, 48, 48, 48});
  out.Save("tab_needle", NeedleTab(112));
  out.Save("tab_special", WandTab(112));
  out.Save("tab_cookie", CookieTab(112));
  out.Save("tab_picture", PictureTab(112));
  out.Save("preview_frame", PreviewFrame(128), {48, 48, 48, 48});
  out.Save("spark", Spark(64));
  out.Save("rays", Rays(256));
}

}  // namespace hc::tools
