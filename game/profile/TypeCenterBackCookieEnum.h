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

// Whether a stored integer names a member; the switch has no default so that a new member that is
// not listed here fails the build instead of being dropped from every profile.
constexpr bool IsKnown(TypeCenterBackCookieEnum v) {
  switch (v) {
    case TypeCenterBackCookieEnum::None:
    case TypeCenterBackCookieEnum::CenterBack1:
    case TypeCenterBackCookieEnum::CenterBack2:
    case TypeCenterBackCookieEnum::CenterBack3:
    case TypeCenterBackCookieEnum::CenterBack4:
    case TypeCenterBackCookieEnum::CenterBack5:
    case TypeCenterBackCookieEnum::CenterBack6:
    case TypeCenterBackCookieEnum::CenterBack7:
    case TypeCenterBackCookieEnum::CenterBack8:
    case TypeCenterBackCookieEnum::CenterBack9:
    case TypeCenterBackCookieEnum::CenterBack10:
    case TypeCenterBackCookieEnum::CenterBack11:
    case TypeCenterBackCookieEnum::CenterBack12:
    case TypeCenterBackCookieEnum::CenterBack13:
    case TypeCenterBackCookieEnum::CenterBack14:
    case TypeCenterBackCookieEnum::CenterBack15:
    case TypeCenterBackCookieEnum::CenterBack16:
      return true;
  }
  return false;
}

}  // namespace hc::profile
