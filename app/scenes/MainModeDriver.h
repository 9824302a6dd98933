#pragma once
// TEMPORARY: runs a main-mode level until the real orchestrator with its screens takes over. It
// wires the pool, the tools, the input and the level controller, starts play at once, flies a coin
// for every paid piece, and after a win (0.7 s) or a loss (1.5 s, real time) goes back through
// "loading" to the next level or the same one.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "game/core/IGame.h"

namespace hc::engine {
class Camera;
class Transform;
}  // namespace hc::engine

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

  bool Ended() const { return _ended; }

 private:
  void OnEnd(bool win);
  void FlyCoin(const glm::vec2& screenPoint);
  bool _ended = false;
};

}  // namespace hc::app
