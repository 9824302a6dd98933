#pragma once
// Opacity and pointer rules for a whole subtree: alpha multiplies down through nested groups, and a
// group that is not interactable, or does not block raycasts, switches that off for everything
// below it (a screen fading out can't be pressed through its buttons).
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace hc::engine {

class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  // When set, the groups above this one no longer apply to its subtree.
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  struct Effect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The combined effect of every enabled group on `object` and its ancestors.
  static Effect EffectOn(const GameObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace hc::engine
