#pragma once
// Sticker mode: unlocked stickers and the one being unlocked.
#include <string>
#include <vector>

#include "game/profile/ValueRange.h"

namespace hc::profile {

struct SaveStickerModeData {
  // Stickers are stored by number: CookieSticker1..CookieSticker25 are 0..24.
  static constexpr ValueRange<int> kStickerId{0, 24};

  std::string TimeNextStickerUnlock;
  std::vector<int> IdUnlockStickerList;
  int CurrentUnlockingSticker = 0;
  bool IsCompleteUnlocking = false;

  bool operator==(const SaveStickerModeData&) const = default;

  // The stored fields, once each, in file order; the reader and the writer both walk this list.
  template <class Self, class Visitor>
  static void Visit(Self& self, Visitor& v) {
    v("TimeNextStickerUnlock", self.TimeNextStickerUnlock);
    v("IdUnlockStickerList", self.IdUnlockStickerList, kStickerId);
    v("CurrentUnlockingSticker", self.CurrentUnlockingSticker, kStickerId);
    v("IsCompleteUnlocking", self.IsCompleteUnlocking);
  }
};

}  // namespace hc::profile
