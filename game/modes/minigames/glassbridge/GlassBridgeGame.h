#pragma once
// The glass bridge: cross the rows of paired glass panels to the finish; one panel of each pair
// shatters under whoever steps on it.
#include <memory>

#include "engine/core/Object.h"
#include "game/modes/minigames/MiniGame.h"

namespace hc::modes::minigames {
class InputController;
}

namespace hc::modes::minigames::glassbridge {

class LevelController;
class ScreenGameGlassBridge;
struct GlassBridgeConfig;

class GlassBridgeGame : public MiniGame {
 public:
  // Configured.
  std::shared_ptr<const GlassBridgeConfig> _glassBridgeConfig;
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
  ScreenGameGlassBridge* Screen() const;
};

}  // namespace hc::modes::minigames::glassbridge
