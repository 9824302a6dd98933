#pragma once
// Red light, green light's level: the player's runner, the doll and the other runners, wired to
// the level record, and the start that the countdown opens.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/modes/minigames/redlight/RedLightGreenLightData.h"

namespace hc::modes::minigames {
class InputController;
}

namespace hc::modes::minigames::redlight {

class BotRedLightGreenLight;
class PlayerRedLightGreenLight;
class RunnerRedLightGreenLight;
struct RedLightGreenLightConfig;

class LevelController : public engine::Component {
 public:
  struct Actions {
    std::function<void(bool)> showCounter{};
    std::function<void(const std::string&)> setText{};
    std::function<void(bool)> showInformation{};
    // The light changed: moving is allowed, or not.
    std::function<void(bool)> showTextInformation{};
    std::function<void(bool)> showFinger{};
    std::function<void(bool)> onEndGameAction{};
    std::function<void()> onShootAction{};
    std::function<void()> onCatchAction{};
  };

  // Configured.
  engine::Handle<PlayerRedLightGreenLight> _player;
  engine::Handle<BotRedLightGreenLight> _bot;
  std::vector<engine::Handle<RunnerRedLightGreenLight>> _runners;

  void Init(const RedLightGreenLightConfig& config, InputController* inputController, Actions actions);
  // The countdown, then the doll's routine, the runners and input; a second call changes nothing.
  void Started(std::function<void()> onStartAction);

  PlayerRedLightGreenLight* Player() const { return _player.Get(); }
  BotRedLightGreenLight* Bot() const { return _bot.Get(); }
  std::vector<RunnerRedLightGreenLight*> Runners() const;
  const RedLightGreenLightData& CurrentRedLightGreenLightData() const {
    return _currentRedLightGreenLightData;
  }

 private:
  RedLightGreenLightData _currentRedLightGreenLightData;
  Actions _actions;
  bool _started = false;
};

}  // namespace hc::modes::minigames::redlight
