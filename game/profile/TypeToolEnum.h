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

}  // namespace hc::profile
