#pragma once
// A sliding, fading element (a name plate flying in, a found-opponent card): slides between its
// show and hide anchored positions on unscaled time and, when asked, fades with it. While it hides
// it takes no pointer input.
#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class CanvasGroup;
class RectTransform;
}  // namespace hc::engine

namespace hc::ui {

class AppearObject : public engine::Component {
 public:
  // Configured.
  float _moveDuration = 0.5f;
  glm::vec2 _showLocalPosition{0.0f};
  glm::vec2 _hideLocalPosition{0.0f};
  // Taken from the same object when not set.
  engine::Handle<engine::CanvasGroup> _canvasGroup;
  // True after appearing, false after hiding.
  std::function<void(bool)> _onComplete;

  // The fade takes this share of the slide.
  static constexpr float kFadeShare = 0.8f;

  void Awake() override;

  void Init(float duration, std::function<void(bool)> onComplete) {
    _moveDuration = duration;
    _onComplete = std::move(onComplete);
  }
  void Init(std::function<void(bool)> onComplete) { _onComplete = std::move(onComplete); }

  float Alpha() const;

  void Appear() { Appear(false, true); }
  // With `setSiblingIndex` the element is drawn above its siblings at once.
  void Appear(bool changeAlpha, bool setSiblingIndex);
  void Hide(bool changeAlpha);
  // Straight to the hidden place, no callback.
  void HideForce(bool changeAlpha);

 private:
  engine::RectTransform* Rect();
  engine::CanvasGroup* Group();
  // A new slide replaces the one running, so an old one can't report its end over the new one.
  void Stop();

  engine::Handle<engine::RectTransform> _rectTransform;
};

}  // namespace hc::ui
