#pragma once
// The opponent's moves as a queue of timed steps, run on the battle's clock: waits, moves of the
// needle carrier (eased as the tween library's default), lowering and lifting the needle, and calls
// that decide the next steps when their turn comes. A battle that is not running gives no time,
// so nothing moves; a frame's time left over when a step ends goes on to the next one, so the
// opponent keeps its pace to the hundredth of a second whatever the frame rate.
#include <deque>
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"

namespace hc::engine {
class Transform;
}

namespace hc::modes::battle {

class NeedleToolBot;

class BotSteps {
 public:
  void Bind(engine::Transform* carrier, NeedleToolBot* needle);

  // The rest of this frame passes; the queue goes on at the next one.
  void WaitFrame();
  void Wait(float seconds);
  void Move(const glm::vec3& to, float seconds);
  void Needle(bool down);
  void Call(std::function<void()> call);
  void Clear() { _steps.clear(); }

  void Advance(float seconds);

  bool Empty() const { return _steps.empty(); }
  // A carrier move is under way.
  bool IsWaitStep() const {
    return !_steps.empty() && _steps.front().kind == Kind::Move && _steps.front().started;
  }

 private:
  enum class Kind { Frame, Wait, Move, Needle, Call };
  struct Step {
    Kind kind = Kind::Wait;
    float seconds = 0.0f;
    float elapsed = 0.0f;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    bool down = false;
    bool started = false;
    std::function<void()> call = nullptr;
  };

  // Takes what `step` still needs from `left`; true when the step has had all its time.
  static bool Spend(Step& step, float& left);

  std::deque<Step> _steps;
  engine::Handle<engine::Transform> _carrier;
  engine::Handle<NeedleToolBot> _needle;
};

}  // namespace hc::modes::battle
