/*
 * Puts the tool holder where a ray through the pointer meets the carving surface, and switches the
 * needle on and off with the press. Update handles input only after Init; ResetTool turns it off
 * until Init is called again. SetNewTool hangs the tool under the holder, so moving the holder
 * carries the needle along. A press and a delayed return trip compete for the holder, and
 * _resetToken decides between them. The ad banner's height feeds into the scale of the pointer
 * offset.
 */
#include "game/carving/tools/InputsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/ads/AdsService.h"
#include "game/carving/tools/IDynamicCamera.h"
#include "game/util/Invoker.h"

namespace hc::carving {

void InputsController::OnEnable() {
  SetImageSize(ads::AdsService::Instance().AdBannerHeight());
}

void InputsController::Start() {
  _oldMinHeight = 0.0f;
  // A reference height, not a ratio: _aspect is a height in pixels too, and MoveHolderUnderPointer
  // divides one by the other.
  _targetAspect = _defaultResolution.y;
  // Kept in the holder's own space: the return trip in ResetTool tweens the local position, and a
  // world position would send it elsewhere as soon as the holder's parent is not at the origin.
  if (engine::Transform* holder = _toolsDestroyTransform.Get()) _defaultPosition = holder->LocalPosition();
  // The signal belongs to the service, so the callback goes through a handle in case this object
  // is gone when it fires.
  engine::Handle<InputsController> self(this);
  _bannerSubscription = ads::AdsService::Instance().OnSetAdBannerHeight().Connect([self](float height) {
    if (InputsController* live = self.Get()) live->SetImageSize(height);
  });
}

void InputsController::OnDestroy() {
  // IsAwake is asked first so that teardown does not call on a service that is no longer there. 0
  // stands for no subscription.
  if (_bannerSubscription != 0 && ads::AdsService::IsAwake())
    ads::AdsService::Instance().OnSetAdBannerHeight().Disconnect(_bannerSubscription);
  _bannerSubscription = 0;
}

void InputsController::Update() {
  engine::Camera* camera = _camera.Get();
  // Equal values make the scale 1, so an orthographic camera uses the offset as configured.
  if (!camera || camera->orthographic)
    _aspect = _targetAspect;
  else
    _aspect = _oldMinHeight + static_cast<float>(camera->PixelHeight());
  // Taken over after _aspect is computed, so a new banner height reaches the offset one frame
  // later.
  if (_oldMinHeight != minHeight) _oldMinHeight = minHeight;

  if (!_isEnableInput || !_isInit) return;

  if (engine::Input::GetPointerDown()) {
    _currentPos = engine::Input::PointerPosition();
    _activeInput = true;
    // ResetTool clears this, so a finger still held down when input comes back cannot drag the
    // tool until it presses anew.
    _pressSeen = true;
    // A new press takes the holder back from a return trip still pending or under way.
    ++_resetToken;
    if (engine::Transform* holder = _toolsDestroyTransform.Get()) engine::Tweens::KillTarget(holder);
    if (NeedleTool* needle = _needleTool.Get()) needle->OnTool();
  }
  // Touching down somewhere new places the tool there; only dragging carves a path.
  if (engine::Input::GetPointerDown()) _holderFollowsPointer = false;
  if (engine::Input::GetPointer() && _pressSeen) MoveHolderUnderPointer(engine::Input::PointerPosition());
  if (engine::Input::GetPointerUp() && _activeInput) {
    _activeInput = false;
    if (NeedleTool* needle = _needleTool.Get()) needle->OffTool();
  }

  if (_dynamicCamera) _dynamicCamera->UpdateZoom(_activeInput && CheckInput());
}

void InputsController::MoveHolderUnderPointer(const glm::vec2& pointer) {
  engine::Camera* camera = _camera.Get();
  engine::Transform* holder = _toolsDestroyTransform.Get();
  if (!camera || !holder) return;
  // Keeps the offset in proportion to the screen: a height of 2400 against a reference of 1920
  // gives 1.25, so an offset of 100 becomes 125.
  _multi = _targetAspect > 0.0f ? _aspect / _targetAspect : 1.0f;
  const glm::vec2 screen = pointer + _multi * glm::vec2(_offsetVector3.x, _offsetVector3.y);
  const engine::Ray ray = camera->ScreenPointToRay(screen);
  auto hit = engine::Physics::Raycast(ray.origin, ray.direction, engine::Physics::kInfinity, _layerMask);
  if (!hit) {
    // Off the surface the needle waits where it left; coming back elsewhere is not a stroke
    // across everything in between.
    _holderFollowsPointer = false;
    return;
  }
  holder->SetPosition(hit->point);
  // Only the first hit of a press, or after leaving the surface, counts as a jump; the following
  // frames are drags.
  if (!_holderFollowsPointer) engine::Physics::MarkJumped(*holder);
  _holderFollowsPointer = true;
}

// The argument is ignored. Of the two flags, ResetTool takes back only _isEnableInput.
void InputsController::Init(bool /*isTutor*/) {
  _isEnableInput = true;
  _isInit = true;
}

void InputsController::ResetTool(bool isResetMove) {
  _isEnableInput = false;
  _pressSeen = false;
  if (isResetMove) {
    if (NeedleTool* needle = _needleTool.Get()) needle->OffTool();
    engine::Handle<InputsController> self(this);
    // The delayed move runs only if its number is still the latest. A reset that took 5 is dropped
    // once a press or another reset makes it 6.
    const int token = ++_resetToken;
    util::Invoker::InvokeDelayed(
        [self, token] {
          InputsController* live = self.Get();
          if (!live || live->_resetToken != token) return;
          if (engine::Transform* holder = live->_toolsDestroyTransform.Get())
            engine::Tweens::LocalMove(*holder, live->_defaultPosition, kResetMoveTime);
        },
        kResetMoveDelay);
  }
  if (_dynamicCamera) {
    _dynamicCamera->ResetZoom();
    _dynamicCamera->ShakeCamera();
  }
  _activeInput = false;
}

void InputsController::SetNewTool(const std::string& needleTool) {
  if (engine::GameObject* old = _toolInstance.Get()) engine::GameObject::Destroy(old);
  // Both handles are emptied before anything can fail, so an early return leaves no tool instead
  // of one being destroyed.
  _toolInstance.Reset();
  _needleTool.Reset();
  engine::Transform* holder = _toolsDestroyTransform.Get();
  if (!holder) {
    engine::Log::Error("InputsController: no tool holder for " + needleTool);
    return;
  }
  engine::GameObject* instance = engine::Templates::Instantiate(needleTool, holder);
  if (!instance) return;  // Templates has logged the unknown name
  NeedleTool* tip = instance->GetComponentInChildren<NeedleTool>(true);
  if (!tip) engine::Log::Error("Tool template " + needleTool + " has no NeedleTool");
  _needleTool.Reset(tip);
  // Kept even when no NeedleTool was found, so that the next call can still destroy the instance.
  _toolInstance.Reset(instance);
}

void InputsController::HideTool() {
  if (engine::GameObject* tool = _toolInstance.Get()) tool->SetActive(false);
}

void InputsController::ShowTool() {
  if (engine::GameObject* tool = _toolInstance.Get()) tool->SetActive(true);
}

void InputsController::SetImageSize(float size) {
  // A height of zero or less counts as no banner and adds nothing.
  minHeight = size > 0.0f ? size * _backHeightMultiplier : 0.0f;
}

// Says no only when the selected object itself carries a Button. It steers the camera zoom alone
// and does not stop the holder from moving.
bool InputsController::CheckInput() const {
  engine::EventSystem* events = engine::EventSystem::Current();
  if (!events) return true;
  engine::GameObject* selected = events->CurrentSelectedGameObject();
  return !(selected && selected->GetComponent<engine::Button>());
}

}  // namespace hc::carving
