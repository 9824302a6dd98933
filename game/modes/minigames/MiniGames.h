#pragma once
// The mini-games' scene orchestrator: dresses the skin controller, picks the mini-game the profile
// has come to (or the one the scene was told to play) and runs it. Each scene that hosts the
// mini-games has one; the newest is the instance.
//
// The way in is GameManager::LoadMiniGames(); the win and fail screens lead back out.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "game/base/Singleton.h"
#include "game/core/IGame.h"
#include "game/modes/minigames/SkinInformationConfig.h"
#include "game/profile/TypeMiniGameEnum.h"

namespace hc::modes::minigames {

class MiniGame;
class MiniGameCamera;
class MiniGameSlowMotion;
class SkinController;

class MiniGames : public base::Singleton<MiniGames>, public core::IGame {
 public:
  // Configured.
  std::vector<engine::Handle<MiniGame>> _miniGames;
  std::shared_ptr<const SkinInformationConfig> _skinConfig;
  engine::Handle<SkinController> _skinController;
  engine::Handle<MiniGameCamera> mainCamera;
  engine::Handle<MiniGameSlowMotion> slowSlowMotionController;
  // Played instead of the profile's current mini-game when set (a test scene, a debug door).
  std::optional<profile::TypeMiniGameEnum> _typeMiniGame;

  void Awake() override;
  void OnDestroy() override;
  void StartGame() override;

  // Runs the first configured mini-game of that type; a type none has changes nothing.
  void SelectMiniGame(profile::TypeMiniGameEnum type);

  MiniGame* CurrentMiniGame() const { return _currentMiniGame.Get(); }
  SkinController* GetSkinController() const { return _skinController.Get(); }
  MiniGameSlowMotion* SlowMotionController() const { return slowSlowMotionController.Get(); }
  // The mini-game StartGame plays: the configured one, else the profile's.
  profile::TypeMiniGameEnum ChosenMiniGame() const;

 private:
  engine::Handle<MiniGame> _currentMiniGame;
  bool _musicPaused = false;
};

}  // namespace hc::modes::minigames
