#pragma once
// The drawing layer of a screen; higher layers draw above lower ones. Within a layer a screen's
// OffsetZ orders it (see GUIController::SortByLayer).
#include <cstdint>

namespace hc::ui {

enum class ScreenLayer : std::int32_t {
  None = 0,
  Bottom = 1,
  Main = 2,
  Top = 3,
  Popup = 4,
  Message = 5,
};

}  // namespace hc::ui
