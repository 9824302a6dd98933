/*
 * Builds a vertical list from a view that clips and takes drags, and a content object under it
 * whose one-column grid places the rows. The returned pointers refer to objects parented under the
 * card, so they must not be kept beyond its life.
 */
#include "app/screens/ScrollList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"

namespace hc::app::screens {

ScrollList MakeScrollList(engine::Transform& card, glm::vec2 position, glm::vec2 size, glm::vec2 rowSize,
                          float spacing) {
  using namespace hc::engine;
  // A clear image takes the drags that scroll the rows.
  Image& view = UiFactory::CreatePlacedImage("List", card, nullptr, {0.5f, 0.5f}, position, size,
                                             glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
  view.GetGameObject().AddComponent<RectMask>();
  ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
  GameObject& content =
      UiFactory::CreateObject("Rows", view.GetTransform(), {0.5f, 1.0f}, {0.0f, 0.0f}, {size.x, 10.0f});
  RectTransform& rect = UiFactory::Rect(content);
  // Anchored to both top corners with no extra width, the content is as wide as the view. The
  // pivot on the top edge makes it grow downwards.
  rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetSizeDelta({0.0f, 10.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  auto& grid = content.AddComponent<GridLayoutGroup>();
  grid.SetCellSize(rowSize);
  grid.SetSpacing({0.0f, spacing});
  grid.SetPadding({0.0f, 0.0f, 4.0f, 4.0f});
  grid.SetConstraintCount(1);
  grid.SetChildAlignment(TextAnchor::UpperCenter);
  // The content's height follows its rows, replacing the initial 10: three rows of 100 spaced 10
  // apart need 320 units plus padding.
  grid.SetFitHeight(true);
  scroll.SetContent(&rect);
  return {&scroll, &rect};
}

}  // namespace hc::app::screens
