#pragma once
// A running tween as game code holds it: a small handle with chainable options. It stays safe to
// use after the tween ended (options are ignored, queries report it inactive).
//
//   Tweens::LocalMoveY(tip, 0.4f, 0.5f).SetId("needle").OnComplete([this] { _lifted = true; });
//   co_await Tweens::Scale(panel, 1.0f, 0.2f).SetEase(Ease::OutExpo).WaitForCompletion();
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace hc::engine {

class Object;
class TweenManager;

enum class LoopType : unsigned char {
  Restart,      // every loop starts again from the start value
  Yoyo,         // every other loop plays backwards
  Incremental,  // every loop continues from where the last one ended
};

struct TweenHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0: never a tween
  bool Valid() const { return generation != 0; }
  bool operator==(const TweenHandle&) const = default;
};

class Tween {
 public:
  Tween() = default;
  Tween(TweenManager* manager, TweenHandle handle) : _manager(manager), _handle(handle) {}

  // Groups tweens for Tweens::Kill(id) and friends.
  Tween& SetId(std::string id);
  // The object Tweens::KillTarget finds this tween by; the tween also dies quietly when it is
  // destroyed. Builders on a transform or component set it to that object already.
  Tween& SetTarget(Object* target);
  Tween& SetEase(Ease ease);  // default Ease::OutQuad
  // Runs on unscaled (real) frame time, so it moves while the time scale is 0.
  Tween& SetUnscaled(bool unscaled = true);
  // `loops` < 0 loops forever; 0 and 1 both play once.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Waits before starting; the start value is read when the delay ends.
  Tween& SetDelay(float seconds);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);

  // Stops it; with `complete` it first jumps to its end and runs OnComplete.
  void Kill(bool complete = false);
  void Pause();
  void Resume();
  // Jumps to the end and runs OnComplete.
  void Complete() { Kill(true); }

  bool IsActive() const;   // not yet finished or killed
  bool IsPlaying() const;  // active and not paused
  // Seconds played in the current loop, 0 once it ended.
  float Elapsed() const;
  // Resumes a routine on the first frame after this tween has finished or was killed.
  WaitUntil WaitForCompletion() const;

  TweenHandle Handle() const { return _handle; }

 private:
  TweenManager* _manager = nullptr;
  TweenHandle _handle;
};

}  // namespace hc::engine
