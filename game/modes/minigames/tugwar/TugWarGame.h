#pragma once
// The tug of war: tap to pull the rope back from the other team until they tumble into the pit.
#include <memory>

#include "engine/core/Object.h"
#include "game/modes/minigames/MiniGame.h"

namespace hc::modes::minigames::tugwar {

class InputController;
class LevelController;
class ScreenGameTugWar;
struct TugWarConfig;

class TugWarGame : public MiniGame {
 public:
  // Configured.
  std::shared_ptr<const TugWarConfig> _tugWarConfig;
  engine::Handle<InputController> _inputController;
  engine::Handle<LevelController> _levelController;

  void InitGame(int index) override;
  void StartGame(CameraAction onSetCameraAction) override;
  void PlayGame() override;
  void DestroyGame() override;
  void UpdateSkin() override;
  int Reward() const override;

 protected:
  void HidePlayScreen() override;

 private:
  ScreenGameTugWar* Screen() const;
};

}  // namespace hc::modes::minigames::tugwar
