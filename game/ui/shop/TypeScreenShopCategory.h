#pragma once
// The shop's four pages. The values are the ones the game has always used.
#include <cstdint>

namespace hc::ui {

enum class TypeScreenShopCategory : std::int32_t { Tools = 0, Skin = 1, Wallpaper = 2, SpecialTools = 3 };

}  // namespace hc::ui
