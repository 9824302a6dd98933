/*
 * Gives the fifty members the consecutive integers 0 to 49, and lets code test, at compile time or
 * run time, whether an integer cast to the enum is one of them. The names count from 1 while the
 * values count from 0, so Base1 is 0 and Base50 is 49.
 */
#pragma once
// Cookie creator bases.
namespace hc::profile {

// The explicit numbers are what a stored integer is matched against, so giving a member another
// number changes what existing data means. There is no empty member here: 0 is Base1, so a
// zero-initialised value already names a real one.
enum class TypeBaseCookieEnum : int {
  Base1 = 0,
  Base2 = 1,
  Base3 = 2,
  Base4 = 3,
  Base5 = 4,
  Base6 = 5,
  Base7 = 6,
  Base8 = 7,
  Base9 = 8,
  Base10 = 9,
  Base11 = 10,
  Base12 = 11,
  Base13 = 12,
  Base14 = 13,
  Base15 = 14,
  Base16 = 15,
  Base17 = 16,
  Base18 = 17,
  Base19 = 18,
  Base20 = 19,
  Base21 = 20,
  Base22 = 21,
  Base23 = 22,
  Base24 = 23,
  Base25 = 24,
  Base26 = 25,
  Base27 = 26,
  Base28 = 27,
  Base29 = 28,
  Base30 = 29,
  Base31 = 30,
  Base32 = 31,
  Base33 = 32,
  Base34 = 33,
  Base35 = 34,
  Base36 = 35,
  Base37 = 36,
  Base38 = 37,
  Base39 = 38,
  Base40 = 39,
  Base41 = 40,
  Base42 = 41,
  Base43 = 42,
  Base44 = 43,
  Base45 = 44,
  Base46 = 45,
  Base47 = 46,
  Base48 = 47,
  Base49 = 48,
  Base50 = 49,
};

// Whether a stored integer names a member; the switch has no default so that a new member that is
// not listed here fails the build instead of being dropped from every profile.
constexpr bool IsKnown(TypeBaseCookieEnum v) {
  // The enum has a fixed underlying type of int, so casting any int to it is well defined, and
  // numbers outside the list can arrive here.
  switch (v) {
    case TypeBaseCookieEnum::Base1:
    case TypeBaseCookieEnum::Base2:
    case TypeBaseCookieEnum::Base3:
    case TypeBaseCookieEnum::Base4:
    case TypeBaseCookieEnum::Base5:
    case TypeBaseCookieEnum::Base6:
    case TypeBaseCookieEnum::Base7:
    case TypeBaseCookieEnum::Base8:
    case TypeBaseCookieEnum::Base9:
    case TypeBaseCookieEnum::Base10:
    case TypeBaseCookieEnum::Base11:
    case TypeBaseCookieEnum::Base12:
    case TypeBaseCookieEnum::Base13:
    case TypeBaseCookieEnum::Base14:
    case TypeBaseCookieEnum::Base15:
    case TypeBaseCookieEnum::Base16:
    case TypeBaseCookieEnum::Base17:
    case TypeBaseCookieEnum::Base18:
    case TypeBaseCookieEnum::Base19:
    case TypeBaseCookieEnum::Base20:
    case TypeBaseCookieEnum::Base21:
    case TypeBaseCookieEnum::Base22:
    case TypeBaseCookieEnum::Base23:
    case TypeBaseCookieEnum::Base24:
    case TypeBaseCookieEnum::Base25:
    case TypeBaseCookieEnum::Base26:
    case TypeBaseCookieEnum::Base27:
    case TypeBaseCookieEnum::Base28:
    case TypeBaseCookieEnum::Base29:
    case TypeBaseCookieEnum::Base30:
    case TypeBaseCookieEnum::Base31:
    case TypeBaseCookieEnum::Base32:
    case TypeBaseCookieEnum::Base33:
    case TypeBaseCookieEnum::Base34:
    case TypeBaseCookieEnum::Base35:
    case TypeBaseCookieEnum::Base36:
    case TypeBaseCookieEnum::Base37:
    case TypeBaseCookieEnum::Base38:
    case TypeBaseCookieEnum::Base39:
    case TypeBaseCookieEnum::Base40:
    case TypeBaseCookieEnum::Base41:
    case TypeBaseCookieEnum::Base42:
    case TypeBaseCookieEnum::Base43:
    case TypeBaseCookieEnum::Base44:
    case TypeBaseCookieEnum::Base45:
    case TypeBaseCookieEnum::Base46:
    case TypeBaseCookieEnum::Base47:
    case TypeBaseCookieEnum::Base48:
    case TypeBaseCookieEnum::Base49:
    case TypeBaseCookieEnum::Base50:
      return true;
  }
  // Reached by values that match no case, for example 50 or -1. It stands after the switch because
  // a default label would silence the warning about an unlisted member.
  return false;
}

}  // namespace hc::profile
