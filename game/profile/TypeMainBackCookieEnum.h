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

// Whether a stored integer names a member; the switch has no default so that a new member that is
// not listed here fails the build instead of being dropped from every profile.
constexpr bool IsKnown(TypeMainBackCookieEnum v) {
  switch (v) {
    case TypeMainBackCookieEnum::None:
    case TypeMainBackCookieEnum::MainBack1:
    case TypeMainBackCookieEnum::MainBack2:
    case TypeMainBackCookieEnum::MainBack3:
    case TypeMainBackCookieEnum::MainBack4:
    case TypeMainBackCookieEnum::MainBack5:
    case TypeMainBackCookieEnum::MainBack6:
    case TypeMainBackCookieEnum::MainBack7:
    case TypeMainBackCookieEnum::MainBack8:
    case TypeMainBackCookieEnum::MainBack9:
    case TypeMainBackCookieEnum::MainBack10:
    case TypeMainBackCookieEnum::MainBack11:
    case TypeMainBackCookieEnum::MainBack12:
    case TypeMainBackCookieEnum::MainBack13:
    case TypeMainBackCookieEnum::MainBack14:
    case TypeMainBackCookieEnum::MainBack15:
      return true;
  }
  return false;
}

}  // namespace hc::profile
