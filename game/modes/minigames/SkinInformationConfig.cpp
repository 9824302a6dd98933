/*
 * Fills the outfit catalogue from JSON, reading the unlock cost first and then the skins in file
 * order. A bad entry is logged and dropped on its own, while a list with nothing usable in it
 * refuses the whole asset. FromJson writes straight into `out`, so a cost read before a refusal
 * stays there.
 */
#include "game/modes/minigames/SkinInformationConfig.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/JsonRead.h"

namespace hc::modes::minigames {

using engine::ConfigScope;
using profile::TypeSkinEnum;

void FromJson(const nlohmann::json& j, SkinInformationConfig& out) {
  if (!j.is_object()) {
    ConfigScope::Refuse("the skin catalogue is not an object");
    return;
  }
  engine::ReadRanged(j, "_costUnlock", out._costUnlock, 0, std::numeric_limits<int>::max());
  const auto list = j.find("_skinsInformation");
  if (list == j.end() || !list->is_array() || list->empty()) {
    ConfigScope::Refuse("field '_skinsInformation' holds no skins; the asset is refused");
    return;
  }
  out._skinsInformation.clear();
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& entry = (*list)[i];
    // The index counts entries in the JSON, not accepted skins, so the log names the right entry
    // even after earlier ones were dropped.
    const std::string where = "skin " + std::to_string(i);
    int type = -1;
    if (!entry.is_object() || !engine::ReadField(entry, "_typeSkin", type) ||
        !profile::IsKnown(static_cast<TypeSkinEnum>(type))) {
      ConfigScope::Warn(where + " names no skin; left out");
      continue;
    }
    SkinInformation info;
    info._typeSkin = static_cast<TypeSkinEnum>(type);
    // The first entry of a skin wins: known types 3, 5, 3 keep the first two, and the last is
    // logged as skin 2 listing skin 3 again.
    const bool listed = std::any_of(out._skinsInformation.begin(), out._skinsInformation.end(),
                                    [&](const SkinInformation& s) { return s._typeSkin == info._typeSkin; });
    if (listed) {
      ConfigScope::Warn(where + " lists skin " + std::to_string(type) + " again; left out");
      continue;
    }
    engine::ReadField(entry, "_skinSprite", info._skinSprite);
    engine::ReadField(entry, "_skinLockSprite", info._skinLockSprite);
    engine::ReadRanged(entry, "_chance", info._chance, 0.0f, SkinInformation::kMaxChance);
    engine::ReadField(entry, "_nameKey", info._nameKey);
    out._skinsInformation.push_back(std::move(info));
  }
  // Needed besides the check above, because a non-empty array may hold nothing but dropped
  // entries.
  if (out._skinsInformation.empty())
    ConfigScope::Refuse("no usable skin in '_skinsInformation'; the asset is refused");
}

}  // namespace hc::modes::minigames
