/*
 * Paints the achievement icons and the two review stars and saves them as PNG files. The drawing
 * functions lay shapes on an ArtCanvas from back to front, so shadows and outlines go down before
 * the bodies that cover them, and y grows upwards. A shape is a function from a point to a signed
 * distance, negative inside: the smaller of two distances joins shapes, the larger intersects
 * them, and subtracting a number grows one. GenerateServiceArt walks a table of metals and
 * emblems, gives each entry a fresh canvas, and paints the medal before the emblem.
 */
#include "tools/uiart/ServiceArt.h"

#include <cmath>
#include <cstdio>
#include <functional>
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

constexpr int kSize = 128;
const vec2 kCentre(64.0f, 64.0f);

vec4 Rgb(int r, int g, int b, float a = 1.0f) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}
vec4 Mix(vec4 a, vec4 b, float t) {
  return a + (b - a) * glm::clamp(t, 0.0f, 1.0f);
}

struct Metal {
  vec4 dark, light;
};
const Metal kBronze{Rgb(150, 82, 38), Rgb(232, 160, 96)};
const Metal kSilver{Rgb(120, 130, 148), Rgb(236, 240, 248)};
const Metal kGold{Rgb(200, 120, 16), Rgb(255, 222, 96)};
const Metal kRuby{Rgb(150, 28, 60), Rgb(255, 120, 150)};
const Metal kEmerald{Rgb(20, 110, 80), Rgb(120, 230, 170)};
const Metal kSky{Rgb(30, 90, 170), Rgb(130, 200, 255)};

float Union(float a, float b) {
  return std::min(a, b);
}

// The medal: a hexagon with a metal rim, a honey-cream face and a soft shadow under it.
void Medal(ArtCanvas& art, const Metal& metal) {
  art.Shadow([](vec2 p) { return ArtCanvas::Hexagon(p, kCentre - vec2(0, 4), 58.0f); },
             Rgb(60, 30, 10, 0.45f), 6.0f);
  art.Fill([](vec2 p) { return ArtCanvas::Hexagon(p, kCentre, 58.0f); },
           [&](vec2 p) { return Mix(metal.dark, metal.light, (p.y - 10.0f) / 108.0f); });
  art.Fill([](vec2 p) { return ArtCanvas::Hexagon(p, kCentre, 47.0f); },
           [](vec2 p) { return Mix(Rgb(255, 214, 120), Rgb(255, 246, 222), (p.y - 24.0f) / 80.0f); });
  // A faint comb of cells on the face.
  const float r = 9.0f, dx = r * std::sqrt(3.0f), dy = r * 1.5f;
  // Odd rows shift by half a column so that the cells interlock. In C++ -3 % 2 is -1, which still
  // counts as true, so rows below the centre shift like those above it.
  for (int row = -4; row <= 4; ++row)
    for (int col = -4; col <= 4; ++col) {
      const vec2 c = kCentre + vec2(col * dx + (row % 2 ? dx * 0.5f : 0.0f), row * dy);
      art.Fill(
          [&](vec2 p) {
            // A constant 1 means outside. It ends the comb 2 pixels within the face of 47 and
            // skips the cell's own hexagon for points more than 11 pixels from its centre.
            if (ArtCanvas::Hexagon(p, kCentre, 45.0f) > 0.0f || glm::length(p - c) > r + 2.0f) return 1.0f;
            return std::abs(ArtCanvas::Hexagon(p, c, r * 0.92f)) - 0.7f;
          },
          Rgb(214, 150, 60, 0.22f));
    }
  // Gloss on the upper rim.
  art.Fill(
      [](vec2 p) { return std::max(std::abs(ArtCanvas::Hexagon(p, kCentre, 52.5f)) - 3.0f, -(p.y - 86.0f)); },
      vec4(1, 1, 1, 0.35f));
}

// A digit of rounded strokes in a box of `h` high with its lower left corner at `at`.
float Digit(vec2 p, int digit, vec2 at, float h, float w) {
  const float x0 = at.x, x1 = at.x + h * 0.5f, y0 = at.y, ym = at.y + h * 0.5f, y1 = at.y + h;
  const vec2 tl(x0, y1), tr(x1, y1), ml(x0, ym), mr(x1, ym), bl(x0, y0), br(x1, y0);
  // Segments a (top), b (upper right), c (lower right), d (bottom), e (lower left), f (upper left),
  // g (middle), as on a clock face.
  static const char* const kSegments[] = {"abcdef", "bc",     "abged", "abgcd",   "fgbc",
                                          "afgcd",  "afgedc", "abc",   "abcdefg", "abcdfg"};
  float d = 1e9f;
  // The digit indexes the table directly, so it must be 0 to 9, and Number must not be given a
  // negative value. For 7 the string is "abc": the result is the distance to the nearest of those
  // three strokes.
  for (const char* s = kSegments[digit]; *s; ++s) {
    switch (*s) {
      case 'a':
        d = Union(d, ArtCanvas::Segment(p, tl, tr, w));
        break;
      case 'b':
        d = Union(d, ArtCanvas::Segment(p, tr, mr, w));
        break;
      case 'c':
        d = Union(d, ArtCanvas::Segment(p, mr, br, w));
        break;
      case 'd':
        d = Union(d, ArtCanvas::Segment(p, bl, br, w));
        break;
      case 'e':
        d = Union(d, ArtCanvas::Segment(p, ml, bl, w));
        break;
      case 'f':
        d = Union(d, ArtCanvas::Segment(p, tl, ml, w));
        break;
      case 'g':
        d = Union(d, ArtCanvas::Segment(p, ml, mr, w));
        break;
    }
  }
  return d;
}

// A number centred at `centre`, outlined in dark brown over a white body.
void Number(ArtCanvas& art, int number, vec2 centre, float h) {
  const std::string text = std::to_string(number);
  const float w = h * 0.11f, advance = h * 0.5f + w * 2.0f + h * 0.14f;
  const float width = advance * static_cast<float>(text.size()) - h * 0.14f;
  const auto shape = [&](vec2 p) {
    float d = 1e9f;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // The added w makes room for the outer half of the stroke, so the ink is centred and not the
      // boxes. With h = 26, w is 2.86 and advance 22.36; two digits centred on x = 64 have boxes
      // starting at 46.32 and 68.68, and ink from 43.46 to 84.54.
      const vec2 at(centre.x - width * 0.5f + w + advance * static_cast<float>(i), centre.y - h * 0.5f);
      d = Union(d, Digit(p, text[i] - '0', at, h, w));
    }
    return d;
  };
  // Adding 3 to p.y before measuring moves the shape down by 3. The 4 taken off widens the strokes
  // by the outline's width, so the shadow has the outline's form and not the thinner digit's.
  art.Fill([&](vec2 p) { return shape(p + vec2(0, 3)) - 4.0f; }, Rgb(90, 40, 10, 0.5f));
  art.Fill([&](vec2 p) { return shape(p) - 4.0f; }, Rgb(110, 52, 16));
  art.Fill(shape, [&](vec2 p) {
    return Mix(Rgb(255, 236, 190), Rgb(255, 255, 255), (p.y - centre.y + h) / (2 * h));
  });
}

// A round cookie with a star cut in it, at `centre` of radius `r`.
void Cookie(ArtCanvas& art, vec2 centre, float r) {
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, centre - vec2(0, 2), r); }, Rgb(150, 80, 24));
  art.Fill(
      [&](vec2 p) { return ArtCanvas::Circle(p, centre, r); },
      [&](vec2 p) { return Mix(Rgb(214, 136, 52), Rgb(246, 190, 100), (p.y - centre.y + r) / (2 * r)); });
  // A five-pointed star of outer radius r * 0.62 and inner radius about half of it.
  const auto star = [&](vec2 p) {
    // k1 and k2 are unit normals of two of the star's mirror lines. Each fold works on the result
    // of the one before, and after the last abs every point lies in the wedge beside the top
    // spike, so measuring one edge is enough for all ten.
    const vec2 k1(0.809016994f, -0.587785252f), k2(-k1.x, k1.y);
    // inner is a ratio of outer, not a length: for r = 24 the spikes reach 14.88 pixels and the
    // notches between them 14.88 * 0.45 = 6.7.
    const float outer = r * 0.62f, inner = 0.45f;
    vec2 q = p - centre;
    q.x = std::abs(q.x);
    q -= 2.0f * std::max(glm::dot(k1, q), 0.0f) * k1;
    q -= 2.0f * std::max(glm::dot(k2, q), 0.0f) * k2;
    q.x = std::abs(q.x);
    q.y -= outer;
    // ba leads from the spike's tip towards the notch and is scaled per pixel of outer, which is
    // why h is limited to outer and not to 1.
    const vec2 ba = inner * vec2(-k1.y, k1.x) - vec2(0, 1);
    const float h = glm::clamp(glm::dot(q, ba) / glm::dot(ba, ba), 0.0f, outer);
    return glm::length(q - ba * h) * ((q.y * ba.x - q.x * ba.y) < 0.0f ? -1.0f : 1.0f);
  };
  art.Fill([&](vec2 p) { return star(p); }, Rgb(255, 214, 140, 0.55f));
  art.Fill([&](vec2 p) { return std::abs(star(p)) - 1.6f; }, Rgb(140, 70, 20, 0.9f));
}

// A needle lying along `angle` (radians from the x axis), its point at the lower end.
void Needle(ArtCanvas& art, vec2 centre, float length, float angle, vec4 tint) {
  const vec2 dir(std::cos(angle), std::sin(angle));
  const vec2 tip = centre - dir * length * 0.5f, head = centre + dir * length * 0.5f;
  const auto body = [&](vec2 p) {
    const vec2 pa = p - tip, ba = head - tip;
    const float h = glm::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    // The radius grows from 0.6 at the tip to 5 at the head. The square root widens it early: a
    // quarter of the way along it is already 0.6 + 4.4 * 0.5 = 2.8.
    return glm::length(pa - ba * h) - (0.6f + 4.4f * std::sqrt(h));
  };
  art.Fill([&](vec2 p) { return body(p + vec2(0, 2)) - 1.5f; }, Rgb(60, 40, 40, 0.45f));
  art.Fill(body, [&](vec2 p) {
    // Shades across the needle over 5 pixels, from the right side to the left as seen towards the
    // head. Scaling tint scales its alpha too, and the added 0.3 brings an opaque tint back to 1.
    return Mix(tint * 0.7f + vec4(0, 0, 0, 0.3f), tint, glm::dot(p - tip, vec2(-dir.y, dir.x)) * 0.2f + 0.5f);
  });
  // The eye near the head.
  const vec2 eye = head - dir * 7.0f;
  art.Fill([&](vec2 p) { return ArtCanvas::Segment(p, eye - dir * 2.5f, eye + dir * 2.5f, 1.2f); },
           Rgb(255, 250, 235));
  // A bead of colour on the head.
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, head + dir * 2.0f, 6.5f); },
           tint * 0.75f + vec4(0, 0, 0, 0.25f));
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, head + dir * 3.0f, 5.5f); }, tint);
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, head + dir * 3.0f + vec2(-1.5f, 1.5f), 1.8f); },
           vec4(1, 1, 1, 0.7f));
}

// A chunky arrow pointing up.
void ArrowUp(ArtCanvas& art, vec2 centre, float size, vec4 color) {
  const auto shape = [&](vec2 p) {
    const vec2 q = p - centre;
    // For size = 40 the stem spans y from -26 to 6 around the centre while the head's base lies at
    // 0, so the two overlap and join without a gap.
    const float stem =
        ArtCanvas::RoundedBox(q, vec2(0, -size * 0.25f), vec2(size * 0.2f, size * 0.4f), size * 0.06f);
    // Triangle head.
    const vec2 a(0, size * 0.6f), b(-size * 0.55f, 0.0f), c(size * 0.55f, 0.0f);
    // Distance from the line through u and v, positive on the outer side as long as the corners
    // are passed counter-clockwise, as a, b, c are. The reverse order would turn the triangle
    // inside out.
    const auto edge = [&](vec2 u, vec2 v) {
      const vec2 n = glm::normalize(vec2(v.y - u.y, u.x - v.x));
      return glm::dot(q - u, n);
    };
    const float head = std::max(std::max(edge(a, b), edge(b, c)), edge(c, a));
    return Union(stem, head - size * 0.04f);
  };
  art.Fill([&](vec2 p) { return shape(p + vec2(0, 3)) - 3.5f; }, Rgb(40, 60, 20, 0.45f));
  art.Fill([&](vec2 p) { return shape(p) - 3.5f; }, Rgb(255, 255, 255));
  art.Fill(shape, [&](vec2 p) {
    return Mix(color * 0.8f + vec4(0, 0, 0, 0.2f), color, (p.y - centre.y + size) / (2 * size));
  });
}

void Coin(ArtCanvas& art, vec2 centre, float r) {
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, centre - vec2(0, 2.5f), r); }, Rgb(176, 100, 14));
  art.Fill(
      [&](vec2 p) { return ArtCanvas::Circle(p, centre, r); },
      [&](vec2 p) { return Mix(Rgb(240, 160, 30), Rgb(255, 226, 100), (p.y - centre.y + r) / (2 * r)); });
  art.Fill([&](vec2 p) { return std::abs(ArtCanvas::Circle(p, centre, r * 0.68f)) - 1.6f; },
           Rgb(214, 132, 20, 0.8f));
  art.Fill(
      [&](vec2 p) {
        return ArtCanvas::RoundedBox(p, centre + vec2(-r * 0.35f, r * 0.38f), vec2(1.6f, r * 0.2f), 1.6f);
      },
      vec4(1, 1, 1, 0.7f));
}

void Crown(ArtCanvas& art, vec2 centre, float size) {
  const auto shape = [&](vec2 p) {
    const vec2 q = p - centre;
    const float band =
        ArtCanvas::RoundedBox(q, vec2(0, -size * 0.35f), vec2(size * 0.62f, size * 0.14f), 3.0f);
    // Three points.
    float points = 1e9f;
    // The outer strokes start at 0.75 of their top x and so lean outwards. Comparing x with 0.0f
    // is exact, since the values come straight from this list.
    for (float x : {-0.55f, 0.0f, 0.55f}) {
      const vec2 top(x * size, size * (x == 0.0f ? 0.55f : 0.38f));
      points = Union(points, ArtCanvas::Segment(q, vec2(x * size * 0.75f, -size * 0.3f), top, size * 0.13f));
    }
    const float body =
        ArtCanvas::RoundedBox(q, vec2(0, -size * 0.1f), vec2(size * 0.58f, size * 0.22f), 4.0f);
    return Union(Union(band, points), body);
  };
  art.Fill([&](vec2 p) { return shape(p + vec2(0, 3)) - 3.0f; }, Rgb(110, 52, 10, 0.5f));
  art.Fill([&](vec2 p) { return shape(p) - 3.0f; }, Rgb(150, 70, 10));
  art.Fill(shape, [&](vec2 p) {
    return Mix(Rgb(240, 150, 20), Rgb(255, 232, 110), (p.y - centre.y + size) / (2 * size));
  });
  // Repeats the x values of the points and sits 0.05 * size above their ends, so the two loops
  // have to change together. The radius of the jewels does not scale with size.
  for (float x : {-0.55f, 0.0f, 0.55f})
    art.Fill(
        [&](vec2 p) {
          return ArtCanvas::Circle(p, centre + vec2(x * size, size * (x == 0.0f ? 0.6f : 0.43f)), 5.0f);
        },
        Rgb(230, 40, 80));
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, centre + vec2(0, -size * 0.1f), 5.5f); },
           Rgb(60, 170, 230));
}

// Concentric target rings with a steady hand's bull's eye.
void Target(ArtCanvas& art, vec2 centre, float r) {
  const vec4 colors[] = {Rgb(220, 50, 60), Rgb(255, 250, 240), Rgb(220, 50, 60), Rgb(255, 250, 240),
                         Rgb(220, 50, 60)};
  art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, centre - vec2(0, 2.5f), r); }, Rgb(120, 30, 30, 0.6f));
  // Goes from the largest disc to the smallest, since each covers the middle of the one before.
  // For r = 30 the radii are 30, 24.3, 18.6, 12.9 and 7.2. The loop count must match colors.
  for (int i = 0; i < 5; ++i)
    art.Fill([&](vec2 p) { return ArtCanvas::Circle(p, centre, r * (1.0f - i * 0.19f)); }, colors[i]);
}

constexpr int kStar = 112;

// A plump five-pointed star: gold with a shine when lit, pale cream when not, both rimmed in cocoa.
void Star(ArtCanvas& art, bool lit) {
  const vec2 centre(kStar * 0.5f, kStar * 0.5f - 2.0f);
  const auto star = [&](vec2 p) {
    const vec2 k1(0.809016994f, -0.587785252f), k2(-k1.x, k1.y);
    // The spikes reach 40 pixels and the notches 40 * 0.5 = 20. The 6 taken off at the end rounds
    // the spikes and carries them to 46; the rim painted below adds 4 more.
    const float outer = 40.0f, inner = 0.5f;
    vec2 q = p - centre;
    q.x = std::abs(q.x);
    q -= 2.0f * std::max(glm::dot(k1, q), 0.0f) * k1;
    q -= 2.0f * std::max(glm::dot(k2, q), 0.0f) * k2;
    q.x = std::abs(q.x);
    q.y -= outer;
    const vec2 ba = inner * vec2(-k1.y, k1.x) - vec2(0, 1);
    const float h = glm::clamp(glm::dot(q, ba) / glm::dot(ba, ba), 0.0f, outer);
    return glm::length(q - ba * h) * ((q.y * ba.x - q.x * ba.y) < 0.0f ? -1.0f : 1.0f) - 6.0f;
  };
  art.Shadow([&](vec2 p) { return star(p + vec2(0, 4)); }, Rgb(60, 30, 10, 0.35f), 5.0f);
  art.Fill([&](vec2 p) { return star(p) - 4.0f; }, lit ? Rgb(150, 72, 12) : Rgb(170, 130, 100));
  if (lit)
    art.Fill(star, [&](vec2 p) { return Mix(Rgb(246, 150, 20), Rgb(255, 228, 90), (p.y - 10.0f) / 90.0f); });
  else
    art.Fill(star,
             [&](vec2 p) { return Mix(Rgb(236, 222, 200), Rgb(250, 244, 232), (p.y - 10.0f) / 90.0f); });
  // The highlight is the star shrunk by 9 and cut off below centre.y + 6, which keeps it within
  // the upper part of the body.
  art.Fill([&](vec2 p) { return std::max(star(p) + 9.0f, -(p.y - centre.y - 6.0f)); },
           vec4(1, 1, 1, lit ? 0.35f : 0.5f));
}

struct Icon {
  // Becomes the file name, so it must be unique in the table; a repeated one would send two icons
  // to the same path.
  const char* name;
  Metal metal;
  std::function<void(ArtCanvas&)> emblem;
};

}  // namespace

bool GenerateServiceArt(const std::filesystem::path& content) {
  const std::filesystem::path dir = content / "achievements" / "icons";
  const std::filesystem::path review = content / "review";
  // Passing ec stops create_directories from throwing. Its value is not read, so the returned
  // result depends on the saves alone.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::filesystem::create_directories(review, ec);
  const auto levels = [](int number) {
    // Captures number by value because the returned function outlives this call.
    return [number](ArtCanvas& art) {
      // The cookie reaches down to y = 50 and the digits up to 57, so the number is painted second
      // to stay in front.
      Cookie(art, kCentre + vec2(0, 10), 24.0f);
      Number(art, number, kCentre + vec2(0, -20), 26.0f);
    };
  };
  const std::vector<Icon> icons = {
      {"complete_cookie_1", kBronze, levels(1)},
      {"complete_cookie_5", kSilver, levels(5)},
      {"complete_cookie_10", kGold, levels(10)},
      {"complete_cookie_30", kRuby, levels(30)},
      {"complete_cookie_all", kGold,
       [](ArtCanvas& art) {
         Cookie(art, kCentre + vec2(0, -8), 26.0f);
         Crown(art, kCentre + vec2(0, 24), 24.0f);
       }},
      {"unlock_skin_1", kSky, [](ArtCanvas& art) { Needle(art, kCentre, 72.0f, 0.9f, Rgb(90, 170, 255)); }},
      {"unlock_skin_all", kEmerald,
       [](ArtCanvas& art) {
         // The angles are about 60 and 120 degrees and the centres lie 16 to each side, so both
         // heads meet near x = 64 while the points spread to about 32 and 96. The upright needle
         // goes last, over them.
         Needle(art, kCentre + vec2(-16, 0), 64.0f, 1.05f, Rgb(255, 110, 140));
         Needle(art, kCentre + vec2(16, 0), 64.0f, 2.09f, Rgb(120, 220, 120));
         Needle(art, kCentre, 70.0f, 1.5708f, Rgb(90, 170, 255));
       }},
      {"upgrade_1", kEmerald,
       [](ArtCanvas& art) { ArrowUp(art, kCentre + vec2(0, 2), 40.0f, Rgb(90, 210, 90)); }},
      {"upgrade_change_max", kRuby,
       [](ArtCanvas& art) {
         Target(art, kCentre + vec2(-4, -4), 30.0f);
         ArrowUp(art, kCentre + vec2(22, 16), 20.0f, Rgb(90, 210, 90));
       }},
      {"upgrade_money_max", kGold,
       [](ArtCanvas& art) {
         Coin(art, kCentre + vec2(-8, -16), 18.0f);
         Coin(art, kCentre + vec2(-8, -4), 18.0f);
         Coin(art, kCentre + vec2(-8, 8), 18.0f);
         ArrowUp(art, kCentre + vec2(22, 12), 20.0f, Rgb(90, 210, 90));
       }},
  };
  bool ok = true;
  for (const Icon& icon : icons) {
    ArtCanvas art(kSize, kSize);
    Medal(art, icon.metal);
    icon.emblem(art);
    // A failed save is reported and remembered in ok, but the remaining icons are still tried.
    if (!art.SavePng(dir / (std::string(icon.name) + ".png"))) {
      std::fprintf(stderr, "serviceart: could not write %s\n", (dir / icon.name).c_str());
      ok = false;
    }
  }
  for (const bool lit : {true, false}) {
    ArtCanvas art(kStar, kStar);
    Star(art, lit);
    const auto path = review / (lit ? "star_on.png" : "star_off.png");
    if (!art.SavePng(path)) {
      std::fprintf(stderr, "serviceart: could not write %s\n", path.c_str());
      ok = false;
    }
  }
  return ok;
}

}  // namespace hc::tools
