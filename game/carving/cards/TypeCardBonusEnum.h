#pragma once
// The kinds of prize a bonus card turns into.
namespace hc::carving {

enum class TypeCardBonusEnum : int {
  Money = 0,
  CookieSkin = 1,
  Tool = 2,
};

constexpr bool IsKnown(TypeCardBonusEnum v) {
  switch (v) {
    case TypeCardBonusEnum::Money:
    case TypeCardBonusEnum::CookieSkin:
    case TypeCardBonusEnum::Tool:
      return true;
  }
  return false;
}

}  // namespace hc::carving
