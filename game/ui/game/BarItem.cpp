/*
 * Switches a strip step between three objects, one for each look, and reads the current look back
 * from their active flags instead of storing it.
 */
#include "game/ui/game/BarItem.h"

#include "engine/core/GameObject.h"

namespace hc::ui {

void BarItem::SetView(BarItemType type) {
  // All views go off first, so at most one is left on whatever was shown before.
  DisableAll();
  const engine::Handle<engine::GameObject>& view =
      type == BarItemType::Enabled ? enabledView : (type == BarItemType::Active ? activeView : disabledView);
  if (engine::GameObject* object = view.Get()) object->SetActive(true);
}

void BarItem::DisableAll() {
  for (const auto* view : {&enabledView, &disabledView, &activeView})
    if (engine::GameObject* object = view->Get()) object->SetActive(false);
}

bool BarItem::IsShown(BarItemType type) const {
  const engine::Handle<engine::GameObject>& view =
      type == BarItemType::Enabled ? enabledView : (type == BarItemType::Active ? activeView : disabledView);
  const engine::GameObject* object = view.Get();
  // A view that was not configured counts as not shown.
  return object && object->ActiveSelf();
}

}  // namespace hc::ui
