/*
 * Reads a level's number and win money from JSON, bounded by 0 and the largest int, and 0 and
 * kMaxReward.
 */
#include "game/modes/minigames/BaseDataMiniGame.h"

#include <limits>

#include "engine/core/JsonRead.h"

namespace hc::modes::minigames {

void ReadBaseData(const nlohmann::json& j, BaseDataMiniGame& out) {
  engine::ReadRanged(j, "_index", out._index, 0, std::numeric_limits<int>::max());
  engine::ReadRanged(j, "_reward", out._reward, 0, BaseDataMiniGame::kMaxReward);
}

}  // namespace hc::modes::minigames
