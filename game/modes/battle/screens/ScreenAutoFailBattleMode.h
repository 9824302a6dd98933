#pragma once
// The battle given up: it counts as lost, and the only way on is back to the menu.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
}

namespace hc::modes::battle {

class ScreenAutoFailBattleMode : public ui::GUIScreen {
 public:
  std::function<void()> OnOpenMainModeAction;

  // Configured by the screen's builder.
  engine::Handle<engine::Button> _closeButton;
  std::string _buttonClickAudioClip;

  void Awake() override;
  void InitAction(std::function<void()> onOpenMainModeAction) {
    OnOpenMainModeAction = std::move(onOpenMainModeAction);
  }
  void Close();
  void BackButton() override { Close(); }

  ui::ScreenButtons Buttons() const override { return {{"closeButton", _closeButton.Get()}}; }
};

}  // namespace hc::modes::battle
