/*
 * Folds the enabled groups from an object up to its root into one Effect: alphas multiply, so 0.5
 * inside 0.5 gives 0.25, and each flag stays true only while every group allows it.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace hc::engine {

void CanvasGroup::SetAlpha(float alpha) {
  if (std::isfinite(alpha)) _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
  Effect e;
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->GetGameObject().GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) continue;
      e.alpha *= g->_alpha;
      e.interactable = e.interactable && g->_interactable;
      e.blocksRaycasts = e.blocksRaycasts && g->_blocksRaycasts;
      stop = stop || g->_ignoreParentGroups;
    }
    // Tested after the inner loop, so other groups on the same object still count.
    if (stop) break;
  }
  return e;
}

}  // namespace hc::engine
