/*
 * Adds the creator's own figures by combining the cookie baker's shapes, reusing one figure from
 * the main list. The baker numbers and prices entries by position, so the order here matters.
 */
#include "tools/creatorbaker/CreatorShapes.h"

#include <cmath>

namespace hc::tools {
namespace {

// Petals of `count` circles around the centre, the centre filled.
Sdf Clover(int count, float reach, float petal) {
  // The middle disc covers the gap that petals leave when they do not reach the centre: with reach
  // 0.3 and petal 0.25 it has radius 0.21.
  std::vector<Sdf> parts{Circle({0, 0}, reach * 0.7f)};
  for (int i = 0; i < count; ++i) {
    // The added quarter turn puts the first petal at the top.
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count) + 1.5707963f;
    parts.push_back(Circle({reach * std::cos(a), reach * std::sin(a)}, petal));
  }
  return Union(std::move(parts));
}

// An unknown name yields a plain circle instead of an error. Each call builds the whole figure
// list.
Sdf Named(const char* name) {
  for (const Figure& figure : AllFigures())
    if (figure.name == name) return figure.shape;
  return Circle({0, 0}, 0.5f);
}

}  // namespace

std::vector<Figure> CreatorShapes() {
  const Sdf heart = Named("heart");
  return {
      {"clover", Clover(4, 0.3f, 0.25f)},
      {"pentagon", RegularPolygon({0, -0.02f}, 5, 0.6f)},
      {"octagon", RegularPolygon({0, 0}, 8, 0.58f, 22.5f)},
      {"star4", Star({0, 0}, 4, 0.66f, 0.42f, 45.0f)},
      {"plus_ring", Union({Subtract(Circle({0, 0}, 0.6f), Circle({0, 0}, 0.44f)), Box({0, 0}, {0.1f, 0.44f}),
                           Box({0, 0}, {0.44f, 0.1f})})},
      {"double_heart", Union({Translate(Scale(heart, 0.62f), {-0.2f, 0.1f}),
                              Translate(Scale(heart, 0.62f), {0.22f, -0.16f})})},
      {"blossom", Clover(6, 0.34f, 0.2f)},
      {"eye",
       Subtract(Intersect(Circle({0, 0.42f}, 0.78f), Circle({0, -0.42f}, 0.78f)), Circle({0, 0}, 0.16f))},
  };
}

}  // namespace hc::tools
