#pragma once
// A fresh engine with a tween manager, and a plain float to animate.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {

class TweenTest : public EngineTest {
 protected:
  TweenTest() : tweens(engine().AddSystem<hc::engine::TweenManager>()) {}

  hc::engine::Tween FloatTo(float to, float duration, hc::engine::Object* owner = nullptr) {
    return hc::engine::Tweens::Float(
        owner, [this] { return value; }, [this](float v) { value = v; }, to, duration);
  }

  hc::engine::TweenManager& tweens;
  float value = 0.0f;
};

}  // namespace hc::testing
