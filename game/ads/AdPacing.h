#pragma once
// The pause between full-screen ads that both networks keep: after an ad closes (or a rewarded
// video pays) no interstitial or app-open ad is shown until `timeBetweenAds` seconds of game time
// have passed and the player has pressed the screen twice, on two different frames. The presses
// keep an ad from popping up over a player who has not touched the game since the last one.
#include <optional>

namespace hc::ads {

class AdPacing {
 public:
  explicit AdPacing(float timeBetweenAds = 20.0f) : _timeBetweenAds(timeBetweenAds) {}

  void SetTimeBetweenAds(float seconds) { _timeBetweenAds = seconds; }
  float TimeBetweenAds() const { return _timeBetweenAds; }

  bool IsBlocked() const;
  bool IsWaitingForTwoClicks() const { return _stage != Stage::Idle; }
  // A full-screen ad has just closed: the clock starts now and the two-press wait begins.
  void OnAdShown();
  // Watches the pointer for the two-press wait; the adapter calls it every frame.
  void Update();

 private:
  enum class Stage { Idle, FirstPress, SecondPress };

  float _timeBetweenAds;
  std::optional<double> _lastShowingTime;  // none: no ad yet this run
  Stage _stage = Stage::Idle;
  long long _firstPressFrame = 0;
};

}  // namespace hc::ads
