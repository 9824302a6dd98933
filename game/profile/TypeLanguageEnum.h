#pragma once
// Interface language kept in the profile.
namespace hc::profile {

enum class TypeLanguageEnum : int {
  English = 0,
  Russian = 1,
};

}  // namespace hc::profile
