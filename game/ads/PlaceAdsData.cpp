/*
 * Drives one ad place: its sliding frame, its pop animations and the sizing of the ad inside it.
 * PlayAnimation stores an action and sets the animator's index; the state's ShowAction event then
 * runs that action once. Update reads the animator's state each frame and turns it into the
 * rectangle's scale.
 */
#include "game/ads/PlaceAdsData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/elements/AnimationObject.h"

namespace hc::ads {
namespace {

constexpr int kAnimations = 5;
std::string AnimState(int index) {
  return index == 0 ? "Idle" : "Anim" + std::to_string(index);
}

}  // namespace

// Builds the state graph that the index parameter steers: 0 is Idle, and 1 to kAnimations each
// lead to their own state. No numbered state leads to itself, so replaying the same index needs a
// return to Idle first.
std::shared_ptr<engine::AnimatorController> PlaceAdsData::MakeAnimatorController() {
  using Mode = engine::AnimatorCondition::Mode;
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddInt("index");
  c->AddTrigger("reset");
  c->AddState("Idle", 1.0f, true);
  // Idle carries the event too, so an action stored with index 0 also has a way to run.
  c->AddEvent("Idle", 1.0f, "ShowAction");
  for (int i = 1; i <= kAnimations; ++i) {
    c->AddState(AnimState(i), 0.6f, false);
    c->AddEvent(AnimState(i), 1.0f, "ShowAction");
    c->AddTransition("", "Idle", {{"reset"}});
    c->AddTransition("Idle", AnimState(i), {{"index", Mode::Equals, static_cast<float>(i)}});
    // Another index asked for while one plays starts it straight away.
    for (int j = 1; j <= kAnimations; ++j)
      if (j != i)
        c->AddTransition(AnimState(i), AnimState(j), {{"index", Mode::Equals, static_cast<float>(j)}});
    c->AddTransition(AnimState(i), "Idle", {{"index", Mode::Equals, 0.0f}});
  }
  return c;
}

void PlaceAdsData::Awake() {
  // The pops multiply this scale, so it is taken before Update first changes it.
  if (engine::RectTransform* ads = PlaceAds.Get()) _restScale = ads->LocalScale();
  if (engine::Animator* animator = MainAnimator.Get()) {
    // The callback holds a handle rather than this, so an event arriving after the place is
    // destroyed does nothing.
    engine::Handle<PlaceAdsData> self(this);
    animator->BindEvent("ShowAction", [self] {
      if (PlaceAdsData* place = self.Get()) place->ShowAction();
    });
  }
}

void PlaceAdsData::Update() {
  // The pose of the animations: a short pop of the ad's rectangle while one of them plays.
  engine::Animator* animator = MainAnimator.Get();
  engine::RectTransform* ads = PlaceAds.Get();
  if (!animator || !ads) return;
  if (animator->IsInState("Idle")) {
    ads->SetLocalScale(_restScale);
    return;
  }
  // Clamped so that a finished clip rests at t = 1. The pop is 1 at both ends and peaks at 1.08
  // when t = 0.5; z stays as it was.
  const float t = std::clamp(animator->NormalizedTime(), 0.0f, 1.0f);
  const float pop = 1.0f + 0.08f * std::sin(t * 3.14159265f);
  ads->SetLocalScale({_restScale.x * pop, _restScale.y * pop, _restScale.z});
}

// isSpecial wins over the other two flags; otherwise isShow picks the direction and isForce the
// forced variant.
void PlaceAdsData::ShowAnimationObject(bool isShow, bool isForce, bool isSpecial) {
  elements::AnimationObject* slider = AnimationObject.Get();
  if (!slider) return;
  if (isSpecial)
    slider->SpecialObject();
  else if (isShow && isForce)
    slider->ShowObjectForce();
  else if (isShow)
    slider->ShowObject();
  else if (isForce)
    slider->HideObjectForce();
  else
    slider->HideObject();
}

void PlaceAdsData::PlayAnimation(int index, std::function<void()> onShow) {
  // Stored before the index changes, so the event finds it; an earlier action that has not run yet
  // is replaced.
  OnShowAction = std::move(onShow);
  engine::Animator* animator = MainAnimator.Get();
  if (!animator) {
    // With no animator no event would come, so the action runs at once.
    ShowAction();
    return;
  }
  animator->SetInteger("index", index);
}

void PlaceAdsData::ShowAction() {
  // Cleared before it runs, so the action may itself call PlayAnimation and keep its new action.
  auto action = std::exchange(OnShowAction, nullptr);
  if (action) action();
}

void PlaceAdsData::ResetAnimation() {
  if (engine::Animator* animator = MainAnimator.Get()) {
    // Left at its old value, the index would send Idle straight back into the same animation. A
    // stored action is not cleared here.
    animator->SetInteger("index", 0);
    animator->SetTrigger("reset");
  }
  if (engine::ParticleSystem* particles = _particleImage.Get()) particles->Stop();
}

void PlaceAdsData::SetAspectRatio(float ratio) {
  if (!std::isfinite(ratio) || ratio <= 0.0f) return;
  _aspectRatio = ratio;
  if (!_mainAspectRatioFitter) return;
  engine::RectTransform* ads = PlaceAds.Get();
  if (!ads) return;
  // The width stays; the height follows the creative.
  const glm::vec2 size = ads->Size();
  // Axis 1 is the height: a width of 300 at ratio 1.5 gives 200.
  ads->SetSizeWithCurrentAnchors(1, size.x / ratio);
}

glm::vec2 PlaceAdsData::FrameSize() const {
  if (engine::RectTransform* back = _mainBackAds.Get()) return back->Size();
  return _targetAdsSize;
}

// The tighter axis decides, and the ad is never enlarged or shrunk below half: a 240x250 frame for
// a 300x250 target gives 0.8, while a 90-wide frame gives 0.5 rather than 0.3.
float PlaceAdsData::GetScaleBack(float /*aspect*/) const {
  if (_targetAdsSize.x <= 0.0f || _targetAdsSize.y <= 0.0f) return 1.0f;
  const glm::vec2 frame = FrameSize();
  return std::clamp(std::min(frame.x / _targetAdsSize.x, frame.y / _targetAdsSize.y), 0.5f, 1.0f);
}

// Width alone and unclamped, so a 450-wide frame for a 300-wide target gives 1.5.
float PlaceAdsData::GetScaleBackX(float /*aspect*/) const {
  if (_targetAdsSize.x <= 0.0f) return 1.0f;
  return FrameSize().x / _targetAdsSize.x;
}

}  // namespace hc::ads
