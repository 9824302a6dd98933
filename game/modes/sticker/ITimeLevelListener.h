#pragma once
// Told the seconds left on the sticker level's clock.
namespace hc::modes::sticker {

class ITimeLevelListener {
 public:
  virtual ~ITimeLevelListener() = default;
  virtual void OnTimerUpdate(float seconds) = 0;
};

}  // namespace hc::modes::sticker
