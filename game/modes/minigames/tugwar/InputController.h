#pragma once
// The tug of war's taps: every finger that lands on the play screen's tap area while input is on
// is one pull (the mouse is a finger); on a desktop the space bar pulls too. A press on anything
// drawn over the tap area (the quit popup) is not a pull.
#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class GameObject;
}

namespace hc::modes::minigames::tugwar {

class InputController : public engine::Component {
 public:
  std::function<void()> OnClickAction;
  // Configured; without one every press pulls.
  engine::Handle<engine::GameObject> _tapArea;

  // Stores the pull and turns input off.
  void Init(std::function<void()> onClickAction);
  void ActivateInput() { _isEnableInput = true; }
  void DisableInput() { _isEnableInput = false; }
  bool IsEnableInput() const { return _isEnableInput; }

  void Update() override;

 private:
  bool OverTapArea(const glm::vec2& screen) const;
  bool _isEnableInput = false;
};

}  // namespace hc::modes::minigames::tugwar
