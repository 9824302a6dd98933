#pragma once
// Daily reward record. Kept in the file for compatibility; the daily rewards live in preferences.
#include <limits>

#include "game/profile/ValueRange.h"

namespace hc::profile {

struct SaveDailyRewardData {
  static constexpr ValueRange<int> kIdDay{-1, std::numeric_limits<int>::max()};  // -1: no day yet
  static constexpr auto kItem = ValueRange<int>::NonNegative();

  SaveDailyRewardData() = default;
  SaveDailyRewardData(int idDay, int item, bool isBlock, bool isGet)
      : IdDay(idDay), Item(item), IsBlock(isBlock), IsGet(isGet) {}

  int IdDay = -1;
  int Item = 0;
  bool IsBlock = false;
  bool IsGet = false;

  bool operator==(const SaveDailyRewardData&) const = default;

  // The stored fields, once each, in file order; the reader and the writer both walk this list.
  template <class Self, class Visitor>
  static void Visit(Self& self, Visitor& v) {
    v("IdDay", self.IdDay, kIdDay);
    v("Item", self.Item, kItem);
    v("IsBlock", self.IsBlock);
    v("IsGet", self.IsGet);
  }
};

}  // namespace hc::profile
