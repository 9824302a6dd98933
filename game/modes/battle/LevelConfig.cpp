/*
 * The level list is read into a local vector and moved into `out` only after every entry has
 * passed, so a refused list leaves `out` untouched. The checks run from the outside in: the
 * object, the array and its size, then each level and its cookie name.
 */
#include "game/modes/battle/LevelConfig.h"

#include <string>

#include "engine/core/JsonRead.h"

namespace hc::modes::battle {

void FromJson(const nlohmann::json& j, LevelData& out) {
  engine::ReadField(j, "_cookieModel", out._cookieModel);
  // Zero is out at both ends: a race won at zero is won by whoever moves first, and a cookie lost
  // at zero is lost before the first touch.
  engine::ReadRanged(j, "_winPercent", out._winPercent, LevelData::kMinPercent, 100.0f);
  engine::ReadRanged(j, "_lossPercent", out._lossPercent, LevelData::kMinPercent, 100.0f);
}

void FromJson(const nlohmann::json& j, LevelConfig& out) {
  if (!j.is_object()) {
    engine::ConfigScope::Refuse("the battle level list is not an object");
    return;
  }
  const auto it = j.find("_levelsData");
  if (it == j.end() || !it->is_array() || it->empty()) {
    engine::ConfigScope::Refuse("field '_levelsData' holds no levels; the asset is refused");
    return;
  }
  // Checked before the loop, so an oversized list is turned away without reading its levels.
  // Exactly kMaxLevels still passes.
  if (it->size() > LevelConfig::kMaxLevels) {
    engine::ConfigScope::Refuse("field '_levelsData' holds " + std::to_string(it->size()) +
                                " levels, more than " + std::to_string(LevelConfig::kMaxLevels));
    return;
  }
  std::vector<LevelData> levels;
  for (const auto& level : *it) {
    // Every earlier level has been pushed by now, so the size is the zero-based index of this one.
    const std::string index = std::to_string(levels.size());
    if (!level.is_object()) {
      engine::ConfigScope::Refuse("level " + index + " is not an object; the asset is refused");
      return;
    }
    // A new object for each entry, so a field one level leaves out gets its default and not the
    // value of the level before.
    LevelData data;
    FromJson(level, data);
    if (data._cookieModel.empty()) {
      engine::ConfigScope::Refuse("level " + index + " names no '_cookieModel'; the asset is refused");
      return;
    }
    levels.push_back(std::move(data));
  }
  out._levelsData = std::move(levels);
}

}  // namespace hc::modes::battle
