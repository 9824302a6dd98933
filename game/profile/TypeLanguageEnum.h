#pragma once
// Interface language kept in the profile.
namespace hc::profile {

enum class TypeLanguageEnum : int {
  English = 0,
  Russian = 1,
};

// Whether a stored integer names a member; the switch has no default so that a new member that is
// not listed here fails the build instead of being dropped from every profile.
constexpr bool IsKnown(TypeLanguageEnum v) {
  switch (v) {
    case TypeLanguageEnum::English:
    case TypeLanguageEnum::Russian:
      return true;
  }
  return false;
}

}  // namespace hc::profile
