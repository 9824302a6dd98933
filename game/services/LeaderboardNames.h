#pragma once
// Leaderboards of the games service, and the name each goes by there.
#include <string_view>

namespace hc::services {

enum class LeaderboardNames : int {
  Main = 0,  // the battle rating
};

constexpr std::string_view ToString(LeaderboardNames name) {
  switch (name) {
    case LeaderboardNames::Main:
      return "main";
  }
  return "";
}

}  // namespace hc::services
