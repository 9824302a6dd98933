#pragma once
// Cookie creator main backgrounds.
namespace hc::profile {

enum class TypeMainBackCookieEnum : int {
  None = 0,
  MainBack1 = 1,
  MainBack2 = 2,
  MainBack3 = 3,
  MainBack4 = 4,
  MainBack5 = 5,
  MainBack6 = 6,
  MainBack7 = 7,
  MainBack8 = 8,
  MainBack9 = 9,
  MainBack10 = 10,
  MainBack11 = 11,
  MainBack12 = 12,
  MainBack13 = 13,
  MainBack14 = 14,
  MainBack15 = 15,
};

}  // namespace hc::profile
