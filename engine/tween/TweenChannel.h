#pragma once
// What a tween animates. The manager owns the clock, loops and callbacks; a channel only reads its
// start value once (when the tween starts, after any delay) and writes the value for an eased
// progress. `loop` is the number of finished loops, used by incremental loops to keep climbing.
namespace hc::engine {

class TweenChannel {
 public:
  virtual ~TweenChannel() = default;
  virtual void Capture() = 0;
  virtual void Apply(float eased, int loop) = 0;
  // Incremental loops add the whole change once per finished loop; channels that can't (rotations,
  // paths, shakes) replay each loop instead.
  virtual bool SupportsIncremental() const { return false; }
};

}  // namespace hc::engine
