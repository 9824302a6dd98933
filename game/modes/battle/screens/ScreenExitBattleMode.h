#pragma once
// Leave the battle? Leaving gives the race up (the ticket is not returned); closing goes back to
// it. The race goes on behind the question.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
}

namespace hc::modes::battle {

class ScreenExitBattleMode : public ui::GUIScreen {
 public:
  std::function<void()> OnCloseAction;
  std::function<void()> OnOpenMainModeAction;

  // Configured by the screen's builder.
  engine::Handle<engine::Button> _exitBattleButton;
  engine::Handle<engine::Button> _closeButton;
  std::string _buttonClickAudioClip;

  void Awake() override;
  void InitAction(std::function<void()> onCloseAction, std::function<void()> onOpenMainModeAction) {
    OnCloseAction = std::move(onCloseAction);
    OnOpenMainModeAction = std::move(onOpenMainModeAction);
  }
  void Exit();
  void Close();
  void BackButton() override { Close(); }

  ui::ScreenButtons Buttons() const override;
};

}  // namespace hc::modes::battle
