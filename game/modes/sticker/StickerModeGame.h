#pragma once
// The sticker scene's orchestrator: the loading, the tools and input, the current target's level
// against its clock, and the menu, play, win and fail screens. A win grants the sticker and
// closes the mode until the waiting period ends; a loss offers the same sticker again for free.
#include <string>

#include "engine/core/Component.h"
#include "game/core/IGame.h"
#include "game/modes/sticker/StickerConfig.h"
#include "game/modes/sticker/StickerLevelConfig.h"

namespace hc::core {
class FakeLoadingController;
}

namespace hc::carving {
class InputsController;
class PoolManager;
class ToolController;
}  // namespace hc::carving

namespace hc::modes::sticker {

class StickerLevelController;

class StickerModeGame : public engine::Component, public core::IGame {
 public:
  float _fakeTimeValue = 1.5f;
  float _startSliderValue = 0.1f;
  float _fakeTimeStopValue = 1.4f;
  std::string _mainMusicAudioClip;

  carving::PoolManager* pool = nullptr;
  carving::InputsController* inputs = nullptr;
  carving::ToolController* tools = nullptr;
  StickerLevelController* level = nullptr;
  core::FakeLoadingController* fakeLoading = nullptr;

  void StartGame() override;
  void Play();
  // The cookie was won (true) or lost, or the clock ran out (false); only the first end counts.
  void EndGame(bool isWin);
  void OnRestart();
  void OnLoadMainMode();
  // The collection, owned stickers in colour, over the menu.
  void ShowBook();

  bool IsEndGame() const { return _isEndGame; }
  bool IsInitial() const { return _isInitial; }

 private:
  void InitialScreens();
  void OnEndLoading();
  void Win();
  void Fail();

  StickerConfig _stickerConfig;
  StickerLevelConfig _levelConfig;
  int _music = -1;
  bool _isEndGame = false;
  bool _isInitial = false;
};

}  // namespace hc::modes::sticker
