#pragma once
// Daily reward record. Kept in the file for compatibility; the daily rewards live in preferences.

namespace hc::profile {

struct SaveDailyRewardData {
  SaveDailyRewardData() = default;
  SaveDailyRewardData(int idDay, int item, bool isBlock, bool isGet)
      : IdDay(idDay), Item(item), IsBlock(isBlock), IsGet(isGet) {}

  int IdDay = -1;
  int Item = 0;
  bool IsBlock = false;
  bool IsGet = false;

  bool operator==(const SaveDailyRewardData&) const = default;
};

}  // namespace hc::profile
