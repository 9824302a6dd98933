/*
 * Wires the player, the doll and the other runners to one level record, then opens the level
 * through the countdown. Init copies the record and the callbacks, and makes each change of the
 * doll's light reach both the text and the runners. Started builds the countdown from those stored
 * callbacks, so Init has to come first.
 */
#include "game/modes/minigames/redlight/LevelController.h"

#include "engine/core/Random.h"
#include "game/modes/minigames/MiniGameCountdown.h"
#include "game/modes/minigames/redlight/BotRedLightGreenLight.h"
#include "game/modes/minigames/redlight/PlayerRedLightGreenLight.h"
#include "game/modes/minigames/redlight/RedLightGreenLightConfig.h"
#include "game/modes/minigames/redlight/RunnerRedLightGreenLight.h"

namespace hc::modes::minigames::redlight {

// Handles that no longer resolve are left out, so callers get no null pointers; the list is built
// anew on every call.
std::vector<RunnerRedLightGreenLight*> LevelController::Runners() const {
  std::vector<RunnerRedLightGreenLight*> runners;
  for (const auto& runner : _runners)
    if (RunnerRedLightGreenLight* r = runner.Get()) runners.push_back(r);
  return runners;
}

void LevelController::Init(const RedLightGreenLightConfig& config, InputController* inputController,
                           Actions actions) {
  _actions = std::move(actions);
  const auto& records = config.RedLightGreenLightDataList();
  // An empty list falls back to a default record. The record is a copy, so later reads do not
  // depend on the config staying alive.
  _currentRedLightGreenLightData = records.empty() ? RedLightGreenLightData{} : records.front();
  const RedLightGreenLightData& data = _currentRedLightGreenLightData;
  if (PlayerRedLightGreenLight* player = _player.Get()) {
    player->onEndGameAction = _actions.onEndGameAction;
    player->Init(inputController, data);
  }
  // Each runner draws its own speed once: with the default range, somewhere from 2.0 to 3.4
  // against the player's 3.2, so some can outrun the player and others fall behind.
  for (RunnerRedLightGreenLight* runner : Runners())
    runner->Init(engine::Random::Range(data._botSpeed.x, data._botSpeed.y), data._botReaction);
  if (BotRedLightGreenLight* doll = _bot.Get()) {
    doll->Init(data.TimeRotate(), data.SpeedRotateTurret(), _player.Get(), Runners());
    doll->onShootAction = _actions.onShootAction;
    doll->onCatchAction = _actions.onCatchAction;
    doll->OnCanMoveAction = [this](bool canMove) {
      if (_actions.showTextInformation) _actions.showTextInformation(canMove);
      for (RunnerRedLightGreenLight* runner : Runners()) runner->OnCanMove(canMove);
    };
  }
}

void LevelController::Started(std::function<void()> onStartAction) {
  if (_started) return;
  _started = true;
  StartRoutine(MiniGameCountdown::Run({
      .showCounter = _actions.showCounter,
      .setText = _actions.setText,
      .onOpening =
          [this] {
            if (_actions.showInformation) _actions.showInformation(true);
            if (_actions.showTextInformation) _actions.showTextInformation(true);
            if (BotRedLightGreenLight* doll = _bot.Get()) doll->StartGame();
            // The runners get their first green directly here; each then waits its own short
            // random delay before it runs.
            for (RunnerRedLightGreenLight* runner : Runners()) runner->OnCanMove(true);
          },
      .onStart =
          [this, onStartAction = std::move(onStartAction)] {
            if (_actions.showFinger) _actions.showFinger(true);
            if (onStartAction) onStartAction();
          },
  }));
}

}  // namespace hc::modes::minigames::redlight
