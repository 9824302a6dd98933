#pragma once
// Red light, green light: run for the line while the doll looks away, stand still while she looks.
#include <memory>

#include "engine/core/Object.h"
#include "game/modes/minigames/MiniGame.h"

namespace hc::modes::minigames {
class InputController;
}

namespace hc::modes::minigames::redlight {

class LevelController;
class ScreenGameRedLightGreenLight;
struct RedLightGreenLightConfig;

class RedLightGreenLightGame : public MiniGame {
 public:
  // Configured.
  std::shared_ptr<const RedLightGreenLightConfig> redLightGreenLightConfig;
  engine::Handle<InputController> _inputController;
  engine::Handle<LevelController> _levelController;

  void InitGame(int index) override;
  void StartGame(CameraAction onSetCameraAction) override;
  void PlayGame() override;
  void UpdateSkin() override;
  int Reward() const override;

 protected:
  void HidePlayScreen() override;

 private:
  ScreenGameRedLightGreenLight* Screen() const;
};

}  // namespace hc::modes::minigames::redlight
