#pragma once
// The "loading" scene's screen: picks the game scene from the profile's mode, loads it and shows
// how far the load has come with a row of bubbles and an optional percent text.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class GameObject;
struct AsyncOperation;
}  // namespace hc::engine

namespace hc::core {

class ScreenLoadingScene : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // Bubble i (from 1) of N shows once the value reaches i / (N + 1).
  void SetIndicator(float value);
  float IndicatorValue() const { return _value; }
  const std::string& PercentText() const { return _percentText; }
  const std::string& ChosenScene() const { return _chosenScene; }

  std::vector<engine::Handle<engine::GameObject>> _bubbles;
  bool _hasPercentText = false;
  float _helperGameValue = 0.4f;

 private:
  engine::Routine Loading();

  std::shared_ptr<engine::AsyncOperation> _operation;
  float _scaleFactor = 0.0f;
  float _value = 0.0f;
  std::string _percentText;
  std::string _chosenScene;
};

}  // namespace hc::core
