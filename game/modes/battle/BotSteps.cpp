/*
 * Each queuing method appends one step, and Advance plays them from the front with the seconds it
 * is given. Steps that take no time run on within the same call, until a timed step uses up the
 * rest or a frame step holds the queue. The carrier and the needle are looked up when a step runs,
 * so a step that finds none still takes its time and leaves the queue.
 */
#include "game/modes/battle/BotSteps.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "game/modes/battle/NeedleToolBot.h"

namespace hc::modes::battle {

void BotSteps::Bind(engine::Transform* carrier, NeedleToolBot* needle) {
  _carrier.Reset(carrier);
  _needle.Reset(needle);
}

void BotSteps::WaitFrame() {
  _steps.push_back({.kind = Kind::Frame});
}

void BotSteps::Wait(float seconds) {
  _steps.push_back({.kind = Kind::Wait, .seconds = std::max(seconds, 0.0f)});
}

void BotSteps::Move(const glm::vec3& to, float seconds) {
  _steps.push_back({.kind = Kind::Move, .seconds = std::max(seconds, 0.0f), .to = to});
}

void BotSteps::Needle(bool down) {
  _steps.push_back({.kind = Kind::Needle, .down = down});
}

void BotSteps::Call(std::function<void()> call) {
  _steps.push_back({.kind = Kind::Call, .call = std::move(call)});
}

bool BotSteps::Spend(Step& step, float& left) {
  // Ends exactly on the step's length, so float sums never leave a step a hair short of its end.
  const float remaining = step.seconds - step.elapsed;
  // With 0.5 s left and a step that still needs 0.3 s, the step ends and 0.2 s goes on to the next
  // one. A step of zero length ends here even when nothing is left.
  if (left >= remaining) {
    left -= remaining;
    step.elapsed = step.seconds;
    return true;
  }
  step.elapsed += left;
  left = 0.0f;
  return false;
}

void BotSteps::Advance(float seconds) {
  float left = std::max(seconds, 0.0f);
  while (!_steps.empty()) {
    Step& step = _steps.front();
    switch (step.kind) {
      case Kind::Frame:
        // The first pass only marks the step and drops the time left; the next Advance removes it
        // and spends all its time on what follows.
        if (!step.started) {
          step.started = true;
          return;
        }
        _steps.pop_front();
        break;
      case Kind::Wait: {
        if (!Spend(step, left)) return;
        _steps.pop_front();
        break;
      }
      case Kind::Move: {
        engine::Transform* carrier = _carrier.Get();
        if (!step.started) {
          step.started = true;
          // The start is read when the move begins, not when it is queued, so moves queued in a
          // row each go on from where the carrier really is.
          step.from = carrier ? carrier->Position() : step.to;
        }
        const bool done = Spend(step, left);
        // The division is reached only by a step that is not done, and a zero-length step is done
        // at once, so the length is above zero here.
        const float t = done ? 1.0f : engine::EaseValue(engine::Ease::OutQuad, step.elapsed / step.seconds);
        if (carrier) carrier->SetPosition(step.from + (step.to - step.from) * t);
        if (!done) return;
        _steps.pop_front();
        break;
      }
      case Kind::Needle:
        if (NeedleToolBot* needle = _needle.Get()) step.down ? needle->OnTool() : needle->OffTool();
        _steps.pop_front();
        break;
      case Kind::Call: {
        // Off the queue first: the call may clear it or add the next steps.
        auto call = std::move(step.call);
        _steps.pop_front();
        if (call) call();
        break;
      }
    }
  }
}

}  // namespace hc::modes::battle
