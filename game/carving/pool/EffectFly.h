#pragma once
// A coin that flies to the money counter: whoever took it moves it; after 0.9 s it plays its
// "DestroyMoney" animation and optional sound (at most one coin sound per kMinSoundGap of real
// time, whatever the number of coins), and a second later it goes back to the pool unless its
// taker returned it first.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/carving/pool/IPoolObject.h"

namespace hc::engine {
class Animator;
class GameObject;
}  // namespace hc::engine

namespace hc::carving {

class EffectFly : public engine::Component, public IPoolObject {
 public:
  void Init(std::function<void(engine::GameObject&)> onDestroyAction) {
    OnDestroyAction = std::move(onDestroyAction);
  }
  void DestroyPool();
  // Whether a coin landing at real time `now` may sound; remembers it when it may.
  static bool MaySound(double now);

  static constexpr double kMinSoundGap = 0.12;

  bool IsPooledObject() const override { return _pooled; }
  void SetPooledObject(bool pooled) override { _pooled = pooled; }
  void Deactivate() override {}
  void Activate(const std::string& templateName) override;

  std::function<void(engine::GameObject&)> OnDestroyAction;
  engine::Animator* _animator = nullptr;
  std::string _openScreenAudioClip;

 private:
  engine::Routine Life();
  engine::RoutineHandle _routine;
  bool _pooled = false;
};

}  // namespace hc::carving
