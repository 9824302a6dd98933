#pragma once
// What the main menu shows of the sticker schedule: whether the door opens (and with which
// sticker's picture), the time left in the waiting period, and that the collection is complete.
#include <chrono>
#include <string>

namespace hc::modes::sticker {

class IStickerUnlockingListener {
 public:
  virtual ~IStickerUnlockingListener() = default;
  // `icon` is the current target's picture, empty when there is none.
  virtual void OnCanPlayModeSticker(bool isCanPlay, const std::string& icon) = 0;
  virtual void OnTimerUpdate(std::chrono::seconds timeLeft) = 0;
  virtual void OnUnlockingAllStickers() = 0;
};

}  // namespace hc::modes::sticker
