/*
 * Slides an interface element to a stored anchored position with a tween, or puts it there
 * directly. The tween carries the component as its target, and SetStop and
 * GUIScreen::IsEffectRunning find it by that key.
 */
#include "game/ui/screens/AnimationObject.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace hc::ui {

void AnimationObject::Awake() {
  _rectTransform.Reset(GetComponent<engine::RectTransform>());
}

// Looks the transform up again while the handle is empty, so a state can be applied before Awake
// has run.
engine::RectTransform* AnimationObject::Rect() {
  if (!_rectTransform) _rectTransform.Reset(GetComponent<engine::RectTransform>());
  return _rectTransform.Get();
}

void AnimationObject::SetState(const State& state) {
  engine::RectTransform* rect = Rect();
  if (!rect) return;
  // Copied because the state is a reference and may change before the move ends.
  const std::string sound = state._appearSoundAudioClip;
  engine::Tweens::AnchorPos(*rect, state._localPosition, state._moveDuration)
      .SetEase(state._ease)
      .SetUnscaled()
      .SetTarget(this)
      .OnComplete([this, sound] {
        if (!sound.empty() && engine::SoundSystem::Current()) engine::Sound::PlayEffect(sound);
        // A copy: the callback may replace or clear itself.
        if (auto done = OnComplete) done();
      });
}

// A running move is left alone and would go on moving the element, so GUIScreen::Appear calls
// SetStop first.
void AnimationObject::SetStateForce(const State& state) {
  engine::RectTransform* rect = Rect();
  if (!rect) return;
  rect->SetAnchoredPosition(state._localPosition);
}

void AnimationObject::SetStop() {
  engine::Tweens::KillTarget(this);
  OnComplete = nullptr;
}

}  // namespace hc::ui
