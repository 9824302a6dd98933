#pragma once
// Opacity and pointer rules for a whole subtree: alpha multiplies down through nested groups, and a
// group that is not interactable, or does not block raycasts, switches that off for everything
// below it (a screen fading out can't be pressed through its buttons).
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace hc::engine {

class CanvasGroup : public Component {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool v) { _interactable = v; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
  // When set, the groups above this one no longer apply to its subtree.
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

  struct Effect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The combined effect of every enabled group on `object` and its ancestors.
  static Effect EffectOn(const GameObject& object);

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace hc::engine
