#pragma once
// An axis-aligned rectangle in screen pixels or canvas units (origin bottom left).

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace hc::engine {

struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  static UiRect FromMinSize(glm::vec2 min, glm::vec2 size) { return {min, min + size}; }
  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Empty() const { return !(max.x > min.x && max.y > min.y); }
  // Edges count as inside on the min side only, so two touching rectangles never both claim a
  // point on their shared edge.
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
  UiRect Intersect(const UiRect& o) const {
    UiRect r{glm::max(min, o.min), glm::min(max, o.max)};
    r.max = glm::max(r.max, r.min);
    return r;
  }
};

}  // namespace hc::engine
