/*
 * Runs the show and hide of a screen: sets the shown flag, stops whatever effect is left over,
 * then starts the one configured. Scale and Alpha run as tweens kept in _effects, while Animations
 * hands the work to the AnimationObject list. Appear activates the object before its effect, and
 * Fade deactivates it as the last step. OnShow waits in a routine for the next frame, and Hide
 * cancels that routine.
 */
#include "game/ui/screens/GUIScreen.h"

#include <algorithm>

#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/screens/AnimationObject.h"
#include "game/ui/screens/GUIController.h"
#include "game/ui/screens/ScreenMessageExit.h"

namespace hc::ui {
namespace {
using engine::Ease;
using engine::Tweens;

// The pop of a panel: a little overshoot when it opens, a little wind-up when it closes.
constexpr Ease kPanelAppearEase = Ease::OutBack;
constexpr Ease kPanelHideEase = Ease::InBack;
}  // namespace

void GUIScreen::PlayClip(const std::string& clip) {
  if (!clip.empty() && engine::SoundSystem::Current()) engine::Sound::PlayEffect(clip);
}

void GUIScreen::BackButton() {
  if (GUIController* controller = GUIController::Current()) controller->ShowScreen<ScreenMessageExit>(false);
}

// Finished tweens stay in _effects until the next Show or Hide, so each is asked whether it is
// active. The list elements' moves are not in _effects and are found by their target.
bool GUIScreen::IsEffectRunning() const {
  if (std::any_of(_effects.begin(), _effects.end(), [](const engine::Tween& t) { return t.IsActive(); }))
    return true;
  return std::any_of(
      _animationObjectList.begin(), _animationObjectList.end(),
      [](const engine::Handle<AnimationObject>& a) { return a && Tweens::IsTweening(a.Get()); });
}

// Calling this on a shown screen is allowed: it restarts both the effect and the wait for OnShow.
void GUIScreen::Show() {
  _showed = true;
  StopEffects();
  ApplyEffect(true);
  StopRoutine(_onShow);
  _onShow = StartRoutine(CallOnShowNextFrame());
}

// OnHide runs even if the screen was not shown, as when HideAll goes through every screen.
// IsShowed() is already false by then, but the object may still be active while its effect plays.
void GUIScreen::Hide() {
  _showed = false;
  StopEffects();
  StopRoutine(_onShow);
  ApplyEffect(false);
  OnHide();
}

engine::Routine GUIScreen::CallOnShowNextFrame() {
  co_await engine::NextFrame{};
  if (_showed) OnShow();
}

// SetStop also clears each element's OnComplete, and with it the deactivation an Animations hide
// has pending.
void GUIScreen::StopEffects() {
  for (engine::Tween& t : _effects) t.Kill();
  _effects.clear();
  for (auto& element : _animationObjectList)
    if (element) element->SetStop();
  _mainAnimationObject.Reset();
}

void GUIScreen::ApplyEffect(bool isAppear) {
  if (isAppear)
    Appear();
  else
    Fade();
}

// Fallback for an Alpha effect with no canvasGroup configured; the group added the first time is
// found again later.
engine::CanvasGroup& GUIScreen::OwnGroup() {
  if (auto* group = GetComponent<engine::CanvasGroup>()) return *group;
  return GetGameObject().AddComponent<engine::CanvasGroup>();
}

void GUIScreen::Appear() {
  GetGameObject().SetActive(true);
  engine::Transform& self = GetTransform();
  EffectType effect = appearEffect;
  if (effect == EffectType::Animations && _animationObjectList.empty()) effect = EffectType::None;
  switch (effect) {
    case EffectType::Scale:
      if (engine::RectTransform* panel = panelScreenTransform.Get()) {
        engine::Transform& t = panel->GetTransform();
        // Ends tweens on the panel that _effects doesn't hold, which would otherwise compete for
        // its scale.
        Tweens::KillTarget(&t);
        t.SetLocalScale(glm::vec3(0.0f));
        Track(Tweens::Scale(t, 1.0f, kEffectSeconds)
                  .SetEase(kPanelAppearEase)
                  .SetUnscaled()
                  .OnComplete([this, &t] {
                    t.SetLocalScale(glm::vec3(1.0f));
                    EndEffect();
                  }));
      } else {
        self.SetLocalScale(glm::vec3(0.0f));
        Track(Tweens::Scale(self, 1.0f, kEffectSeconds)
                  .SetEase(Ease::OutExpo)
                  .SetUnscaled()
                  .OnComplete([&self] { self.SetLocalScale(glm::vec3(1.0f)); }));
      }
      break;
    case EffectType::Alpha:
      if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // An Alpha hide switches the panel off, so it has to be switched on again here.
        if (engine::RectTransform* panel = panelScreenTransform.Get()) panel->GetGameObject().SetActive(true);
        Tweens::KillTarget(group);
        group->SetAlpha(0.0f);
        Track(Tweens::Fade(*group, 1.0f, kEffectSeconds).SetUnscaled().OnComplete([this, group] {
          group->SetAlpha(1.0f);
          EndEffect();
        }));
      } else {
        engine::CanvasGroup& own = OwnGroup();
        own.SetAlpha(0.0f);
        Track(Tweens::Fade(own, 1.0f, kEffectSeconds).SetUnscaled());
      }
      break;
    case EffectType::Animations: {
      // Three passes in a fixed order: stop old moves, put the elements at their hidden positions,
      // then start them towards the shown ones. The stop is repeated here because ApplyEffect is
      // public and can be called without Show.
      for (auto& element : _animationObjectList)
        if (element) element->SetStop();
      for (auto& element : _animationObjectList)
        if (element) element->SetStateForce(element->HideState());
      for (auto& element : _animationObjectList)
        if (element) element->SetState(element->ShowState());
      break;
    }
    case EffectType::None:
      // Brings back a screen whose own scale an earlier Scale hide has shrunk to 0.
      self.SetLocalScale(glm::vec3(1.0f));
      break;
  }
}

void GUIScreen::Fade() {
  engine::GameObject& object = GetGameObject();
  // Nothing to animate on a screen that is already out of sight.
  if (!object.ActiveSelf()) return;
  engine::Transform& self = GetTransform();
  auto deactivate = [this] { GetGameObject().SetActive(false); };
  EffectType effect = fadeEffect;
  // Counts live handles and not just list entries, because the Animations case below dereferences
  // the element it picks.
  if (effect == EffectType::Animations &&
      std::none_of(_animationObjectList.begin(), _animationObjectList.end(),
                   [](const engine::Handle<AnimationObject>& a) { return static_cast<bool>(a); }))
    effect = EffectType::None;
  switch (effect) {
    case EffectType::Scale:
      if (engine::RectTransform* panel = panelScreenTransform.Get()) {
        engine::Transform& t = panel->GetTransform();
        Tweens::KillTarget(&t);
        Track(Tweens::Scale(t, 0.0f, kEffectSeconds)
                  .SetEase(kPanelHideEase)
                  .SetUnscaled()
                  .OnComplete(deactivate));
      } else {
        Track(Tweens::Scale(self, 0.0f, kEffectSeconds)
                  .SetEase(Ease::OutExpo)
                  .SetUnscaled()
                  .OnComplete(deactivate));
      }
      break;
    case EffectType::Alpha:
      if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // The panel disappears at once, and only the group takes kEffectSeconds to fade.
        if (engine::RectTransform* panel = panelScreenTransform.Get())
          panel->GetGameObject().SetActive(false);
        Track(Tweens::Fade(*group, 0.0f, kEffectSeconds).SetUnscaled().OnComplete([group, deactivate] {
          group->SetAlpha(0.0f);
          deactivate();
        }));
      } else {
        Track(Tweens::Fade(OwnGroup(), 0.0f, kEffectSeconds).SetUnscaled().OnComplete(deactivate));
      }
      break;
    case EffectType::Animations: {
      // The screen goes when its quickest element has gone; the earliest in the list among equals.
      AnimationObject* main = nullptr;
      for (auto& handle : _animationObjectList) {
        AnimationObject* element = handle.Get();
        if (!element) continue;
        element->SetStop();
        // The strict comparison keeps the earlier of two equals. With hide durations 0.5, 0.3 and
        // 0.3 the second element is picked, and the screen goes after 0.3 s although the first is
        // still moving.
        if (!main || main->HideState()._moveDuration > element->HideState()._moveDuration) main = element;
      }
      _mainAnimationObject.Reset(main);
      // Assigned after the loop, since SetStop would have cleared it, and before the moves start.
      // AnimationObject calls a copy, so the callback can reset the member while it runs.
      main->OnComplete = [this, main, deactivate] {
        main->OnComplete = nullptr;
        _mainAnimationObject.Reset();
        deactivate();
      };
      for (auto& element : _animationObjectList)
        if (element) element->SetState(element->HideState());
      break;
    }
    case EffectType::None:
      deactivate();
      break;
  }
}

}  // namespace hc::ui
