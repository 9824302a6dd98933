#pragma once
// Needle tools as the profile stores them; the tool system reuses this type.
namespace hc::profile {

enum class TypeToolEnum : int {
  Tool1 = 0,
  Tool2 = 1,
  Tool3 = 2,
  Tool4 = 3,
  Tool5 = 4,
  Tool6 = 5,
  Tool7 = 6,
  Tool8 = 7,
  Tool9 = 8,
  Tool10 = 9,
  Tool11 = 10,
  Tool12 = 11,
  Tool13 = 12,
  Tool14 = 13,
  Tool15 = 14,
};

// Whether a stored integer names a member; the switch has no default so that a new member that is
// not listed here fails the build instead of being dropped from every profile.
constexpr bool IsKnown(TypeToolEnum v) {
  switch (v) {
    case TypeToolEnum::Tool1:
    case TypeToolEnum::Tool2:
    case TypeToolEnum::Tool3:
    case TypeToolEnum::Tool4:
    case TypeToolEnum::Tool5:
    case TypeToolEnum::Tool6:
    case TypeToolEnum::Tool7:
    case TypeToolEnum::Tool8:
    case TypeToolEnum::Tool9:
    case TypeToolEnum::Tool10:
    case TypeToolEnum::Tool11:
    case TypeToolEnum::Tool12:
    case TypeToolEnum::Tool13:
    case TypeToolEnum::Tool14:
    case TypeToolEnum::Tool15:
      return true;
  }
  return false;
}

}  // namespace hc::profile
