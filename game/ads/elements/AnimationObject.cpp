/*
 * Moves an interface element to a stored position, either as a tween that reports its end or as a
 * zero-length one that reports nothing.
 */
#include "game/ads/elements/AnimationObject.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace hc::ads::elements {

void AnimationObject::Awake() {
  _rectTransform = GetGameObject().GetComponent<engine::RectTransform>();
}

engine::RectTransform* AnimationObject::Rect() {
  // Repeating the lookup lets a move requested before Awake work, and a failed lookup is tried
  // again on the next call.
  if (!_rectTransform) _rectTransform = GetGameObject().GetComponent<engine::RectTransform>();
  return _rectTransform;
}

void AnimationObject::SetState(const State& state) {
  engine::RectTransform* rect = Rect();
  if (!rect) return;
  engine::Tweens::KillTarget(rect);
  engine::Handle<AnimationObject> self(this);
  engine::Tweens::AnchorPos(*rect, state._localPosition, state._moveDuration)
      .SetEase(state._ease)
      .OnComplete([self] {
        // OnComplete is read when the move ends, so a callback replaced midway is the one that
        // runs.
        if (AnimationObject* live = self.Get(); live && live->OnComplete) live->OnComplete();
      });
}

void AnimationObject::SetStateForce(const State& state) {
  engine::RectTransform* rect = Rect();
  if (!rect) return;
  engine::Tweens::KillTarget(rect);
  engine::Tweens::AnchorPos(*rect, state._localPosition, 0.0f).SetEase(engine::Ease::Linear);
}

}  // namespace hc::ads::elements
