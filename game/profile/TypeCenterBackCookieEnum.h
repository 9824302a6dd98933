#pragma once
// Cookie creator centre backgrounds.
namespace hc::profile {

enum class TypeCenterBackCookieEnum : int {
  None = 0,
  CenterBack1 = 1,
  CenterBack2 = 2,
  CenterBack3 = 3,
  CenterBack4 = 4,
  CenterBack5 = 5,
  CenterBack6 = 6,
  CenterBack7 = 7,
  CenterBack8 = 8,
  CenterBack9 = 9,
  CenterBack10 = 10,
  CenterBack11 = 11,
  CenterBack12 = 12,
  CenterBack13 = 13,
  CenterBack14 = 14,
  CenterBack15 = 15,
  CenterBack16 = 16,
};

}  // namespace hc::profile
