#pragma once
// A masked scroll view on a screen's card with one column of rows laid out top to bottom; the
// rows are made by the screen, under the returned content.
#include <glm/vec2.hpp>

namespace hc::engine {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace hc::engine

namespace hc::app::screens {

struct ScrollList {
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
};

// `position` and `size` of the view on the card; rows of `rowSize`, `spacing` apart.
ScrollList MakeScrollList(engine::Transform& card, glm::vec2 position, glm::vec2 size, glm::vec2 rowSize,
                          float spacing);

}  // namespace hc::app::screens
