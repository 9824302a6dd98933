#pragma once
// The creator scene's orchestrator: the loading, the design flow (base, figure colouring, plate
// colouring, icon, save), the creator menu of saved designs, and the carve of one design with its
// win and fail screens. One carve per scene load; every way out of a carve reloads the scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/IChangeState.h"
#include "game/core/IGame.h"
#include "game/modes/creator/CreateCookiePartConfig.h"
#include "game/modes/creator/LevelConfig.h"
#include "game/profile/CreateCookieData.h"

namespace hc::core {
class FakeLoadingController;
}

namespace hc::carving {
class InputsController;
class PoolManager;
class ToolController;
class UpgradeController;
}  // namespace hc::carving

namespace hc::modes::creator {

class CameraController;
class CreateController;
class LevelController;

class CreatorCookieModeGame : public engine::Component, public core::IGame, public core::IChangeState {
 public:
  std::string _keyTitleWin = "title_win";
  float _fakeTimeValue = 1.5f;
  float _startSliderValue = 0.1f;
  float _fakeTimeStopValue = 1.4f;
  float _completeDelay = 2.0f;  // the fireworks' time before the completion screen
  std::string _toolsConfig = "tools/ToolInformationConfig";
  std::string _upgradeConfig = "upgrades/UpgradeConfig";
  std::string _mainMusicAudioClip;

  engine::Handle<carving::PoolManager> pool;
  engine::Handle<carving::InputsController> inputs;
  engine::Handle<carving::ToolController> tools;
  engine::Handle<carving::UpgradeController> upgrades;
  engine::Handle<LevelController> level;
  engine::Handle<CreateController> create;
  engine::Handle<CameraController> cameras;
  engine::Handle<core::FakeLoadingController> fakeLoading;

  void StartGame() override;
  void OnChangeState(base::StateGameEnum newState) override;
  void OnDestroy() override;

  void StartCreateCookie();
  void ShowCompleteCreateCookie();
  // Starts carving `design`; false when a carve already started here or the design can't be built.
  bool PlayGameCookie(const profile::CreateCookieData& design);
  void EndGame(bool isWin);
  void OnRestart();
  void OnLoadCreatorMode();
  void OnLoadMainMode();
  void ShowMenu();
  void AskDelete(const profile::CreateCookieData& design);

  bool IsEndGame() const { return _isEndGame; }
  bool IsInitial() const { return _isInitial; }
  bool IsCarving() const { return _isInitialStartGame; }
  const CreateCookiePartConfig& PartConfig() const { return _createCookiePartConfig; }
  // The design saved last in this scene (the completion screen's), if any.
  const profile::CreateCookieData* SavedDesign() const { return _hasSaved ? &_savedDesign : nullptr; }

 private:
  void InitialControllers();
  void InitialScreens();
  void OnEndLoading();
  void OnDesignConfirmed();
  void Win();
  void Fail();
  void UpdateInput();

  CreateCookiePartConfig _createCookiePartConfig;
  LevelConfig _levelConfig;
  profile::CreateCookieData _savedDesign;
  bool _hasSaved = false;
  int _music = -1;
  bool _isEndGame = false;
  bool _isInitial = false;
  bool _isInitialStartGame = false;
  bool _listening = false;
};

}  // namespace hc::modes::creator
