#pragma once
// A place in a screen where an in-game display ad is shown: the rectangle the ad is parented to,
// the frame behind it, the element that slides it in and out and the animations the game plays
// on it (integer "index", trigger "reset"; each animation signals "ShowAction" when it is done).
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace hc::engine {
class Animator;
class AnimatorController;
class ParticleSystem;
class RectTransform;
}  // namespace hc::engine

namespace hc::ads {

namespace elements {
class AnimationObject;
}

class PlaceAdsData : public engine::Component {
 public:
  static constexpr int kCompleteRewardAnimation = 5;

  // The state machine the places' animators play: "Idle" (animation 0) and "Anim1" to "Anim5".
  static std::shared_ptr<engine::AnimatorController> MakeAnimatorController();

  void Awake() override;
  void Update() override;

  // Special, show, show at once, hide, hide at once; nothing without a sliding element.
  void ShowAnimationObject(bool isShow, bool isForce, bool isSpecial);
  // Plays animation `index` and runs `onShow` when it signals; at once without an animator.
  void PlayAnimation(int index, std::function<void()> onShow);
  // The running animation's signal: the stored callback, once.
  void ShowAction();
  void ResetAnimation();
  void CompleteReward() { PlayAnimation(kCompleteRewardAnimation, nullptr); }
  // The ad's width over its height; the ad's rectangle takes it.
  void SetAspectRatio(float ratio);
  float AspectRatio() const { return _aspectRatio; }
  // How much the frame scales a nominal ad: the smaller fit of the two sides, in [0.5, 1].
  float GetScaleBack(float aspect) const;
  // The frame's width over the nominal width.
  float GetScaleBackX(float aspect) const;

  engine::Handle<engine::RectTransform> PlaceAds;
  engine::Handle<elements::AnimationObject> AnimationObject;
  engine::Handle<engine::Animator> MainAnimator;
  bool _mainAspectRatioFitter = true;  // the ad rectangle follows the ad's aspect ratio
  engine::Handle<engine::RectTransform> _mainBackAds;
  glm::vec2 _targetAdsSize{300.0f, 300.0f};
  engine::Handle<engine::ParticleSystem> _particleImage;
  std::function<void()> OnShowAction;

 private:
  glm::vec2 FrameSize() const;

  float _aspectRatio = 1.0f;
  glm::vec3 _restScale{1.0f};  // the ad rectangle's scale between animations
};

}  // namespace hc::ads
