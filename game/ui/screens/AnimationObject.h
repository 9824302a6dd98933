#pragma once
// A sliding element of a screen: rests at its show or hide anchored position and moves between
// them on unscaled time, so it still moves while the game's clock is paused (behind the quit
// popup). A screen's Animations effect drives a list of these.
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace hc::engine {
class RectTransform;
}

namespace hc::ui {

class AnimationObject : public engine::Component {
 public:
  struct State {
    float _moveDuration = 0.5f;
    glm::vec2 _localPosition{0.0f};
    engine::Ease _ease = engine::Ease::Linear;
    std::string _appearSoundAudioClip;  // played when the move ends; empty for none

    State() = default;
    State(float moveDuration, glm::vec2 localPosition, engine::Ease ease)
        : _moveDuration(moveDuration), _localPosition(localPosition), _ease(ease) {}
    void SetPosition(glm::vec2 localPosition) { _localPosition = localPosition; }
  };

  State _showState;
  State _hideState;
  std::function<void()> OnComplete;

  const State& ShowState() const { return _showState; }
  const State& HideState() const { return _hideState; }

  void Awake() override;

  void Init(std::function<void()> onComplete) { OnComplete = std::move(onComplete); }
  void ShowObject() { SetState(_showState); }
  void HideObject() { SetState(_hideState); }
  void ShowObjectForce() { SetStateForce(_showState); }
  void HideObjectForce() { SetStateForce(_hideState); }
  // Moves to the state's position; running moves are not stopped first. At the end the state's
  // sound plays and OnComplete runs (both if set).
  void SetState(const State& state);
  // Puts the element at the state's position at once, with no callback.
  void SetStateForce(const State& state);
  // Stops the element's moves and forgets OnComplete.
  void SetStop();

 private:
  engine::RectTransform* Rect();

  engine::Handle<engine::RectTransform> _rectTransform;
};

}  // namespace hc::ui
