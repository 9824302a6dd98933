#pragma once
// The main mode's heads-up display while carving: money at the top left, the level in the middle,
// and the progress toward the win under it; the tutorial hint at the bottom. (The full set of game
// screens replaces it later; the counters' look and number format are already theirs.)
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/carving/level/IProgressListener.h"
#include "game/profile/IMoneyListener.h"

namespace hc::engine {
class Image;
class Text;
}  // namespace hc::engine

#include "game/carving/level/LevelController.h"

namespace hc::app {

class CarvingHud : public engine::Component,
                   public carving::IProgressListener,
                   public profile::IMoneyListener {
 public:
  // Builds the canvas and its widgets under this object.
  void Build();
  // Subscribes to the level's progress and the profile's money; shows the level's number.
  void Bind(carving::LevelController& level);
  // A short message at the bottom (the tutorial's "careful" after a broken figure).
  void ShowHint(const std::string& key);

  void OnProgressChange(float newProgress) override;
  void OnMoneyChange(std::int64_t newMoney, std::int64_t oldMoney) override;
  void Update() override;
  void OnDestroy() override;

  // The screen point coins fly to.
  glm::vec2 CoinTargetScreenPoint() const;

 private:
  engine::Image* _progressFill = nullptr;
  engine::Text* _moneyText = nullptr;
  engine::Text* _levelText = nullptr;
  engine::Text* _hintText = nullptr;
  engine::Image* _coinIcon = nullptr;
  engine::Handle<carving::LevelController> _level;
  float _shownProgress = 0.0f;
  float _targetProgress = 0.0f;
  std::int64_t _shownMoney = 0;
  std::int64_t _targetMoney = 0;
  bool _listening = false;
};

}  // namespace hc::app
