#pragma once
// Base of every page, panel and popup. A screen sits on its own object under the interface canvas,
// lives as long as the scene and is shown and hidden through GUIController; only its object is
// activated and deactivated. `showed` changes at once in Show/Hide, while the object may stay
// active until the hide effect ends.
//
//   Show(): showed = true, appear effect, OnShow() one frame later (if it is still shown then)
//   Hide(): showed = false, hide effect, OnHide() at once
//
// Effects run on unscaled time: a popup that pauses the game (the quit popup) must still be able
// to close, and one shown over a paused game must still open.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/ui/screens/ScreenLayer.h"

namespace hc::engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace hc::engine

namespace hc::ui {

class AnimationObject;

// A button a screen lets scripts press, by its field name without the leading underscore.
struct ScreenButton {
  std::string_view name;
  engine::Button* button = nullptr;
};
using ScreenButtons = std::vector<ScreenButton>;

class GUIScreen : public engine::Component {
 public:
  enum class EffectType : std::int32_t { Scale = 0, Alpha = 1, None = 2, Animations = 3 };
  static constexpr float kEffectSeconds = 0.2f;

  // Configured by the screen's builder.
  ScreenLayer guiLayer = ScreenLayer::None;
  int offsetZ = 0;
  EffectType appearEffect = EffectType::None;
  EffectType fadeEffect = EffectType::None;
  // The inner panel the Scale effect scales and the Alpha effect toggles.
  engine::Handle<engine::RectTransform> panelScreenTransform;
  // The group whose opacity the Alpha effect fades.
  engine::Handle<engine::CanvasGroup> canvasGroup;
  std::vector<engine::Handle<AnimationObject>> _animationObjectList;
  bool ignoreLastScreen = false;

  ScreenLayer GetScreenLayer() const { return guiLayer; }
  int OffsetZ() const { return offsetZ; }
  void SetOffsetZ(int value) { offsetZ = value; }
  bool IsShowed() const { return _showed; }
  bool IgnoreLastScreen() const { return ignoreLastScreen; }
  // While a show or hide effect still moves something of this screen.
  bool IsEffectRunning() const;

  virtual void UpdateListener() {}
  // One frame after Show, when the screen is still shown then.
  virtual void OnShow() {}
  // At once, in Hide.
  virtual void OnHide() {}
  // When a Scale appear on the panel or an Alpha appear on the canvas group has finished.
  virtual void EndEffect() {}
  // The back key reached this screen: shows the quit popup over everything by default.
  virtual void BackButton();
  virtual void ShowTips() {}
  // The buttons scripts may press (`click ScreenName/field`). A screen lists its button fields:
  //   return {{"playButton", _playButton.Get()}, {"closeButton", _closeButton.Get()}};
  virtual ScreenButtons Buttons() const { return {}; }

  void Show();
  void Hide();
  void ApplyEffect(bool isAppear);

 protected:
  // Plays a one-shot sound by clip name; nothing for an empty name or without a sound player.
  static void PlayClip(const std::string& clip);

 private:
  engine::Routine CallOnShowNextFrame();
  // Stops what an earlier Show or Hide left running, so an old hide can't deactivate a screen that
  // was shown again meanwhile, nor an old appear call EndEffect after a hide.
  void StopEffects();
  void Appear();
  void Fade();
  void Track(engine::Tween tween) { _effects.push_back(tween); }
  engine::CanvasGroup& OwnGroup();

  bool _showed = false;
  engine::Handle<AnimationObject> _mainAnimationObject;
  std::vector<engine::Tween> _effects;
  engine::RoutineHandle _onShow;
};

}  // namespace hc::ui
