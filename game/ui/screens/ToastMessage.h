#pragma once
// A short notice in a small pill ("video skipped"): fades in, stays a moment and fades out, on
// unscaled time so it also shows over a paused game. It is a screen of the Message layer that the
// back key passes over and that never takes the pointer.
//
//   ToastMessage::ShowCustom(Localized("video_failed"));
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/ui/screens/GUIScreen.h"

namespace hc::engine {
class Text;
}

namespace hc::ui {

class ToastMessage : public GUIScreen {
 public:
  static constexpr float kFadeInSeconds = 0.2f;
  static constexpr float kHoldSeconds = 0.8f;
  static constexpr float kFadeOutSeconds = 0.2f;

  // Configured.
  engine::Handle<engine::Text> _messageText;

  ToastMessage();

  // Shows `text` on the scene's toast, starting over when one is up; logged when the scene has
  // none.
  static void ShowCustom(const std::string& text);

  void Awake() override;
  void OnHide() override;
  void Play(const std::string& text);
  // Opacity of the whole notice.
  float Alpha() const;

 private:
  void SetProgress(float seconds);

  engine::Tween _run;
  float _elapsed = 0.0f;
};

}  // namespace hc::ui
