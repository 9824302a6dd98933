#pragma once
// The one orchestrator of a game scene; the game manager starts it after the scene has loaded.
namespace hc::core {

class IGame {
 public:
  virtual ~IGame() = default;
  virtual void StartGame() = 0;
};

}  // namespace hc::core
