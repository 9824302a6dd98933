#pragma once
// The sliding element of the in-game ad places: a show, a hide and a special resting position. A
// new move stops the one under way, and moves run on game time, so the places freeze with the game.
#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace hc::engine {
class RectTransform;
}

namespace hc::ads::elements {

class AnimationObject : public engine::Component {
 public:
  struct State {
    float _moveDuration = 0.5f;
    glm::vec2 _localPosition{0.0f};
    engine::Ease _ease = engine::Ease::Linear;
    void SetPosition(glm::vec2 localPosition) { _localPosition = localPosition; }
  };

  void Awake() override;

  void Init(std::function<void()> onComplete) { OnComplete = std::move(onComplete); }
  void ShowObject() { SetState(_showState); }
  void HideObject() { SetState(_hideState); }
  void SpecialObject() { SetState(_specialState); }
  void ShowObjectForce() { SetStateForce(_showState); }
  void HideObjectForce() { SetStateForce(_hideState); }
  void SetState(const State& state);
  void SetStateForce(const State& state);

  const State& ShowState() const { return _showState; }
  const State& HideState() const { return _hideState; }

  State _showState;
  State _hideState;
  State _specialState;
  std::function<void()> OnComplete;

 private:
  engine::RectTransform* Rect();
  engine::RectTransform* _rectTransform = nullptr;
};

}  // namespace hc::ads::elements
