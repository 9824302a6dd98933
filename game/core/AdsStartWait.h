#pragma once
// The boot's wait for the ad provider: over once the provider is up, or once it has kept the game
// waiting longer than allowed. Offline, or while the player has not answered the consent form, a
// provider may not come up for a long time, and the game must not stand still behind it; the
// provider goes on starting in the background and is used once it is ready.
//
// Measured in real time, from the first question: the wait is for the network, and a paused game
// clock must not stretch it.
namespace hc::core {

class AdsStartWait {
 public:
  explicit AdsStartWait(float maxSeconds) : _maxSeconds(maxSeconds) {}

  // True once the boot may go on. Logs one warning when the limit ends the wait.
  bool IsOver();
  bool TimedOut() const { return _timedOut; }

 private:
  float _maxSeconds;
  double _since = -1.0;
  bool _timedOut = false;
};

}  // namespace hc::core
