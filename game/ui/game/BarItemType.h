#pragma once
namespace hc::ui {

// One step of the location strip: still to win, won, or the one being played for.
enum class BarItemType : int {
  Disabled = 0,
  Enabled = 1,
  Active = 2,
};

}  // namespace hc::ui
