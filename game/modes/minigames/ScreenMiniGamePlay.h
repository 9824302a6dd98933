#pragma once
// What the three play screens share: the big countdown in the middle, the hint for the hand, and
// the timer sound as the screen comes up.
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace hc::engine

namespace hc::modes::minigames {

class ScreenMiniGamePlay : public ui::GUIScreen {
 public:
  static constexpr float kFadeSeconds = 1.2f;

  // Configured.
  engine::Handle<engine::CanvasGroup> _counterCanvasGroup;
  engine::Handle<engine::Text> _counterText;
  // Optional: a darker copy of the counter under it.
  engine::Handle<engine::Text> _counterShadowText;
  engine::Handle<engine::GameObject> _fingerPanelTransform;
  std::string _timerAudioClip;
  // A hint shown this long goes away on its own; 0 keeps it until told.
  float _fingerSeconds = 0.0f;

  void Awake() override;
  void OnShow() override;

  void ShowCounter(bool show);
  void SetText(const std::string& text);
  void ShowFinger(bool show);
  const std::string& CounterText() const;

 protected:
  // Fades a group to shown or hidden.
  static void FadeGroup(engine::CanvasGroup* group, bool show, float seconds = kFadeSeconds);

 private:
  engine::Tween _fingerTimer;
};

}  // namespace hc::modes::minigames
