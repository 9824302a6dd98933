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

}  // namespace hc::profile
