#pragma once
// Halloween mode progress.

namespace hc::profile {

struct SaveHalloweenModeData {
  int IdLastLevel = 0;
  bool IsCompleteFirstMode = false;

  bool operator==(const SaveHalloweenModeData&) const = default;
};

}  // namespace hc::profile
