#pragma once
// The bar over every screen: the money counter, the settings button and, during a level, a home
// button. Each paid piece flies a coin from where it broke to the money icon, where it vanishes.
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "game/ui/counters/MoneyViewer.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace hc::engine

namespace hc::ui {

class ScreenTop : public GUIScreen {
 public:
  using SpawnPoolFunc = std::function<engine::GameObject*(
      const std::string& templateName, const glm::vec3& position, const glm::quat& rotation, int poolType)>;
  // The coin's trip from the broken piece to the money icon.
  static constexpr float kFlightSeconds = 1.5f;
  // How far in front of the camera the coin ends, in world units: close enough to pass in front
  // of the table, far enough not to fill the screen.
  static constexpr float kArrivalDepth = 4.0f;

  std::function<void()> OnShowSettingAction;
  std::function<void(engine::GameObject&)> OnDestroyPoolAction;
  SpawnPoolFunc OnSpawnPoolFunc;

  struct Callbacks {
    std::function<void()> onShowSettingAction = nullptr;
    std::function<void(engine::GameObject&)> onDestroyPoolAction = nullptr;
    SpawnPoolFunc onSpawnPoolFunc = nullptr;
  };

  // Configured by the screen's builder.
  MoneyViewer _moneyViewer;
  engine::Handle<engine::Button> _settingButton;
  engine::Handle<engine::Button> _homeButton;
  engine::Handle<engine::RectTransform> _iconMoneyTransform;
  std::string _buttonClickAudioClip;
  // The pooled coin the flight takes, and its pool.
  std::string _coinTemplate;
  int _coinPoolType = 0;
  // Height of the table the coins leave from (where a broken piece lies).
  float _tableHeight = 0.15f;

  ScreenTop();
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void Init(Callbacks callbacks);
  void OpenSetting();
  void EnableSetting();
  void DisableButton();
  void EnableHome(std::function<void()> onHomeAction);
  // A coin from `startScreen` (pixels, origin bottom left) to the money icon.
  void PlayAnimation(const glm::vec2& startScreen);

  engine::RectTransform* IconMoneyTransform() const { return _iconMoneyTransform.Get(); }
  // The money icon's centre in screen pixels.
  glm::vec2 IconMoneyScreenPoint() const;
  int CoinsInFlight() const { return _inFlight; }

  ScreenButtons Buttons() const override;

 private:
  void SetShown(const engine::Handle<engine::Button>& button, bool shown);

  std::function<void()> _onHomeAction;
  int _inFlight = 0;
};

}  // namespace hc::ui
