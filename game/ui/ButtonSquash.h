#pragma once
// Makes a button feel pressed: it squashes while the finger is on it and springs back with a
// little overshoot when released. Put it on the button's object; it scales that object.
#include "engine/core/Component.h"

namespace hc::ui {

class ButtonSquash : public engine::Component {
 public:
  float pressedScale = 0.9f;
  float pressSeconds = 0.08f;
  float releaseSeconds = 0.28f;

  void Update() override;
  void OnDisable() override;

 private:
  void TweenTo(float scale, float seconds, bool spring);

  bool _pressed = false;
};

}  // namespace hc::ui
