#include "game/ui/menu/ScreenTop.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace hc::ui {

ScreenTop::ScreenTop() {
  guiLayer = ScreenLayer::Top;
  // The bar stays up under every screen; the back key is for the screen below it.
  ignoreLastScreen = true;
}

void ScreenTop::Awake() {
  _moneyViewer.Init();
  if (engine::Button* b = _settingButton.Get()) b->onClick.AddListener([this] { OpenSetting(); });
  if (engine::Button* b = _homeButton.Get())
    b->onClick.AddListener([this] {
      PlayClip(_buttonClickAudioClip);
      if (_onHomeAction) _onHomeAction();
    });
  SetShown(_homeButton, false);
}

void ScreenTop::Update() {
  _moneyViewer.UpdateMoney();
}

void ScreenTop::OnDestroy() {
  _moneyViewer.OnDestroy();
}

void ScreenTop::Init(Callbacks callbacks) {
  OnShowSettingAction = std::move(callbacks.onShowSettingAction);
  OnDestroyPoolAction = std::move(callbacks.onDestroyPoolAction);
  OnSpawnPoolFunc = std::move(callbacks.onSpawnPoolFunc);
  // A settings button that opens nothing is not offered.
  if (!OnShowSettingAction) SetShown(_settingButton, false);
  // The bar may have been made before the profile was read on the first run's first frame.
  _moneyViewer.Init();
}

void ScreenTop::OpenSetting() {
  PlayClip(_buttonClickAudioClip);
  if (OnShowSettingAction) OnShowSettingAction();
}

void ScreenTop::EnableSetting() {
  SetShown(_settingButton, true);
}

void ScreenTop::DisableButton() {
  SetShown(_settingButton, false);
  SetShown(_homeButton, false);
}

void ScreenTop::EnableHome(std::function<void()> onHomeAction) {
  SetShown(_settingButton, false);
  _onHomeAction = std::move(onHomeAction);
  SetShown(_homeButton, true);
}

glm::vec2 ScreenTop::IconMoneyScreenPoint() const {
  if (engine::RectTransform* icon = _iconMoneyTransform.Get()) return icon->ScreenCenter();
  // No icon configured: the top left corner, where the counter usually is.
  return {60.0f, static_cast<float>(engine::Application::ScreenHeight()) - 60.0f};
}

void ScreenTop::PlayAnimation(const glm::vec2& startScreen) {
  if (!OnSpawnPoolFunc) {
    engine::Log::Error("OnSpawnPoolFunc is null");
    return;
  }
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const engine::Ray from = camera->ScreenPointToRay(startScreen);
  if (std::abs(from.direction.y) < 1e-5f) return;
  const glm::vec3 start = from.GetPoint((_tableHeight - from.origin.y) / from.direction.y);
  engine::GameObject* coin = OnSpawnPoolFunc(_coinTemplate, start, glm::quat(1, 0, 0, 0), _coinPoolType);
  if (!coin) return;
  engine::Transform& transform = coin->GetTransform();
  engine::Tweens::KillTarget(&transform);
  transform.SetPosition(start);
  transform.SetLocalScale(glm::vec3(1.0f));
  const glm::vec3 end = camera->ScreenPointToRay(IconMoneyScreenPoint()).GetPoint(kArrivalDepth);
  ++_inFlight;
  engine::Handle<engine::GameObject> flying(coin);
  engine::Handle<ScreenTop> self(this);
  // Off slowly, fast in the middle, landing at the icon and gone there: coins that lingered at
  // the end piled up under the counter.
  engine::Tweens::Move(transform, end, kFlightSeconds)
      .SetEase(engine::Ease::InOutQuad)
      .OnComplete([flying, self] {
        ScreenTop* top = self.Get();
        if (top) --top->_inFlight;
        engine::GameObject* landed = flying.Get();
        if (!landed) return;
        if (top && top->OnDestroyPoolAction)
          top->OnDestroyPoolAction(*landed);
        else
          landed->SetActive(false);
      });
  engine::Tweens::Scale(transform, 0.35f, kFlightSeconds).SetEase(engine::Ease::InQuad);
}

ScreenButtons ScreenTop::Buttons() const {
  return {{"settingButton", _settingButton.Get()}, {"homeButton", _homeButton.Get()}};
}

void ScreenTop::SetShown(const engine::Handle<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->GetGameObject().SetActive(shown);
}

}  // namespace hc::ui
