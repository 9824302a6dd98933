#pragma once
// Calls a function once after a delay in real time, untouched by slow motion, pauses or ads
// (which set the time scale to 0). One instance, made on first use and kept across scenes.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace hc::util {

using Invokable = std::function<void()>;

class Invoker : public engine::Component {
 public:
  static Invoker& Instance();
  static void InvokeDelayed(Invokable func, float delaySeconds);
  // The same, cancelled when `owner` is destroyed first: a scene left during the delay takes its
  // pending calls with it instead of letting them run on what it destroyed.
  static void InvokeDelayed(const engine::Object& owner, Invokable func, float delaySeconds);

  void Awake() override;
  void Update() override;

  float fRealDeltaTime() const { return _fRealDeltaTime; }
  int PendingCount() const { return static_cast<int>(invokeList.size() + invokeListPendingAddition.size()); }

 private:
  struct Scheduled {
    Invokable func;
    double executeAtTime;
    long long frame;  // a call never runs in the frame that scheduled it
    bool hasOwner = false;
    std::weak_ptr<char> owner;
  };

  double fRealTimeLastFrame = 0.0;
  float _fRealDeltaTime = 0.0f;
  std::vector<Scheduled> invokeList;
  std::vector<Scheduled> invokeListPendingAddition;
};

}  // namespace hc::util
