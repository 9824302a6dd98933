#pragma once
// Cookie skins as the profile stores them; the skin system reuses this type.
namespace hc::profile {

enum class TypeCookieSkinEnum : int {
  Default = 0,
  SkinCookie1 = 1,
  SkinCookie2 = 2,
  SkinCookie3 = 3,
  SkinCookie4 = 4,
  SkinCookie5 = 5,
  SkinCookie6 = 6,
  SkinCookie7 = 7,
  SkinCookie8 = 8,
};

// Whether a stored integer names a member; the switch has no default so that a new member that is
// not listed here fails the build instead of being dropped from every profile.
constexpr bool IsKnown(TypeCookieSkinEnum v) {
  switch (v) {
    case TypeCookieSkinEnum::Default:
    case TypeCookieSkinEnum::SkinCookie1:
    case TypeCookieSkinEnum::SkinCookie2:
    case TypeCookieSkinEnum::SkinCookie3:
    case TypeCookieSkinEnum::SkinCookie4:
    case TypeCookieSkinEnum::SkinCookie5:
    case TypeCookieSkinEnum::SkinCookie6:
    case TypeCookieSkinEnum::SkinCookie7:
    case TypeCookieSkinEnum::SkinCookie8:
      return true;
  }
  return false;
}

}  // namespace hc::profile
