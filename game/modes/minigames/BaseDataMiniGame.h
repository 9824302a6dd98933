#pragma once
// What every mini-game's level record starts with: its number and the money a win pays.
#include <nlohmann/json_fwd.hpp>

namespace hc::modes::minigames {

struct BaseDataMiniGame {
  // More than any balance would pay for a minute of play, and far inside the profile's money.
  static constexpr int kMaxReward = 1000000;

  int _index = 0;
  int _reward = 0;

  int Index() const { return _index; }
  int Reward() const { return _reward; }
};

// Reads the two shared fields of a level record; a value out of range keeps its default (logged).
void ReadBaseData(const nlohmann::json& j, BaseDataMiniGame& out);

}  // namespace hc::modes::minigames
