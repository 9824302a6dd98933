/*
 * Slides an element in or out and, when asked, fades it alongside. Slide and fade are separate
 * tweens that share the component as target, so Stop ends both before Appear, Hide or HideForce
 * does its own work. The end is reported through _onComplete by the slide alone, because the fade
 * finishes earlier.
 */
#include "game/ui/screens/AppearObject.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace hc::ui {
using engine::Tweens;

void AppearObject::Awake() {
  _rectTransform.Reset(GetComponent<engine::RectTransform>());
  if (!_canvasGroup) _canvasGroup.Reset(GetComponent<engine::CanvasGroup>());
}

engine::RectTransform* AppearObject::Rect() {
  if (!_rectTransform) _rectTransform.Reset(GetComponent<engine::RectTransform>());
  return _rectTransform.Get();
}

engine::CanvasGroup* AppearObject::Group() {
  if (!_canvasGroup) _canvasGroup.Reset(GetComponent<engine::CanvasGroup>());
  return _canvasGroup.Get();
}

// Reads the handle as it is, without the lookup Group() does; an element with no group counts as
// fully opaque.
float AppearObject::Alpha() const {
  const engine::CanvasGroup* group = _canvasGroup.Get();
  return group ? group->Alpha() : 1.0f;
}

void AppearObject::Stop() {
  Tweens::KillTarget(this);
}

void AppearObject::Appear(bool changeAlpha, bool setSiblingIndex) {
  Stop();
  if (setSiblingIndex) GetTransform().SetAsLastSibling();
  if (engine::RectTransform* rect = Rect())
    Tweens::AnchorPos(*rect, _showLocalPosition, _moveDuration)
        .SetEase(engine::Ease::Linear)
        .SetUnscaled()
        .SetTarget(this)
        .OnComplete([this] {
          // Runs a copy, since the callback may call Init and replace _onComplete while it is
          // running.
          if (auto done = _onComplete) done(true);
        });
  engine::CanvasGroup* group = Group();
  // With the default 0.5 s slide the fade takes 0.5 * 0.8 = 0.4 s, so pointer input comes back 0.1
  // s before the element is in place.
  if (changeAlpha && group)
    Tweens::Fade(*group, 1.0f, _moveDuration * kFadeShare)
        .SetEase(engine::Ease::Linear)
        .SetUnscaled()
        .SetTarget(this)
        .OnComplete([group] { group->SetBlocksRaycasts(true); });
}

void AppearObject::Hide(bool changeAlpha) {
  Stop();
  engine::CanvasGroup* group = Group();
  if (group) group->SetBlocksRaycasts(false);
  if (engine::RectTransform* rect = Rect())
    Tweens::AnchorPos(*rect, _hideLocalPosition, _moveDuration)
        .SetEase(engine::Ease::Linear)
        .SetUnscaled()
        .SetTarget(this)
        .OnComplete([this] {
          if (auto done = _onComplete) done(false);
        });
  if (changeAlpha && group)
    Tweens::Fade(*group, 0.0f, _moveDuration * kFadeShare)
        .SetEase(engine::Ease::Linear)
        .SetUnscaled()
        .SetTarget(this);
}

// Stopping first matters here: a slide still running would pull the element away from the hidden
// position again.
void AppearObject::HideForce(bool changeAlpha) {
  Stop();
  engine::CanvasGroup* group = Group();
  if (group) {
    group->SetBlocksRaycasts(false);
    if (changeAlpha) group->SetAlpha(0.0f);
  }
  if (engine::RectTransform* rect = Rect()) rect->SetAnchoredPosition(_hideLocalPosition);
}

}  // namespace hc::ui
