#pragma once
// Christmas mode progress (same layout as the Halloween record).

namespace hc::profile {

struct SaveChristmasModeData {
  int IdLastLevel = 0;
  bool IsCompleteFirstMode = false;

  bool operator==(const SaveChristmasModeData&) const = default;
};

}  // namespace hc::profile
