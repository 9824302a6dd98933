#pragma once
// TEMPORARY: runs a main-mode level until the real orchestrator with its screens takes over. It
// starts the loading screen, wires the pool, the tools, the input and the level controller behind
// it, starts play when the bar is full, flies a coin for every paid piece, and after a win (0.7 s)
// or a loss (1.5 s, real time) goes back through "loading" to the next level or the same one.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "game/core/IGame.h"

namespace hc::engine {
class Camera;
class Transform;
}  // namespace hc::engine

namespace hc::core {
class FakeLoadingController;
}

namespace hc::carving {
class CameraController;
class InputsController;
class LevelController;
class PoolManager;
class ToolController;
}  // namespace hc::carving

namespace hc::app {

class CarvingHud;

class MainModeDriver : public engine::Component, public core::IGame {
 public:
  void StartGame() override;

  carving::PoolManager* pool = nullptr;
  carving::InputsController* inputs = nullptr;
  carving::ToolController* tools = nullptr;
  carving::LevelController* level = nullptr;
  engine::Camera* camera = nullptr;
  // The scene's cameras; the zoom and the loss shake reach the camera through the input
  // controller (ResetTool), so the game itself only holds them.
  carving::CameraController* cameraController = nullptr;
  CarvingHud* hud = nullptr;
  core::FakeLoadingController* fakeLoading = nullptr;

  bool Ended() const { return _ended; }
  bool IsInitial() const { return _isInitial; }

  // The loading screen's time, start fill and stop point of the main mode.
  static constexpr float kFakeTimeValue = 1.5f;
  static constexpr float kStartSliderValue = 0.1f;
  static constexpr float kFakeTimeStopValue = 1.4f;

 private:
  // Starts the loading screen; it stands at its stop point until StartGame has wired the scene.
  void StartLoading();
  void OnStartLoading();
  // The bar is full: the level is played.
  void Play();
  void OnEnd(bool win);
  void FlyCoin(const glm::vec2& screenPoint);
  bool _ended = false;
  bool _isInitial = false;
};

}  // namespace hc::app
