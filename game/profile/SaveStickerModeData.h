#pragma once
// Sticker mode: unlocked stickers and the one being unlocked.
#include <string>
#include <vector>

namespace hc::profile {

struct SaveStickerModeData {
  std::string TimeNextStickerUnlock;
  std::vector<int> IdUnlockStickerList;
  int CurrentUnlockingSticker = 0;
  bool IsCompleteUnlocking = false;

  bool operator==(const SaveStickerModeData&) const = default;
};

}  // namespace hc::profile
