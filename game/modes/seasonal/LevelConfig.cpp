#include "game/modes/seasonal/LevelConfig.h"

#include "game/carving/level/LevelConfig.h"

namespace hc::modes::seasonal {

void FromJson(const nlohmann::json& j, LevelConfig& out) {
  // The main list's reader checks every field and refuses a list it cannot play; a holiday level
  // simply has no location of its own (the mode has one for all its levels).
  carving::LevelConfig main;
  carving::FromJson(j, main);
  out._levelsData.clear();
  for (const carving::LevelData& level : main._levelsData)
    out._levelsData.push_back({level._cookieModel, level._winPercent, level._lossPercent});
  out._minRandom = main._minRandom;
  out._addMoney = main._addMoney;
}

}  // namespace hc::modes::seasonal
