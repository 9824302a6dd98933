/*
 * Reads the playable sticker levels and the money range from JSON, and finds the level for a given
 * sticker. Problems are only logged: a bad money range keeps the default, a bad level is skipped,
 * and the rest is still read. Several levels may name the same sticker, in which case Find returns
 * the one listed first.
 */
#include "game/modes/sticker/StickerLevelConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace hc::modes::sticker {

const StickerLevelData* StickerLevelConfig::Find(int sticker) const {
  for (const auto& level : _levelsData)
    if (static_cast<int>(level._typeCookieSticker) == sticker) return &level;
  return nullptr;
}

void FromJson(const nlohmann::json& j, StickerLevelConfig& out) {
  out = StickerLevelConfig{};
  if (!j.is_object()) {
    engine::Log::Error("[StickerLevelConfig] the configuration is not an object");
    return;
  }
  // The type and size tests come before the values are read. [2, 5] is accepted; [5, 2] is refused
  // and leaves 1 to 3.
  if (const auto money = j.find("_addMoney"); money != j.end() && money->is_array() && money->size() == 2 &&
                                              (*money)[0].is_number() && (*money)[1].is_number() &&
                                              (*money)[0].get<float>() >= 0 &&
                                              (*money)[0].get<float>() <= (*money)[1].get<float>())
    out._addMoney = {(*money)[0].get<float>(), (*money)[1].get<float>()};
  else
    engine::Log::Error("[StickerLevelConfig] _addMoney must be a range [low, high] of money");
  const auto levels = j.find("_levelsData");
  if (levels == j.end() || !levels->is_array() || levels->empty()) {
    engine::Log::Error("[StickerLevelConfig] _levelsData must list at least one level");
    // The level list stays empty here, and StickerLevelController then generates no cookie.
    return;
  }
  for (const auto& item : *levels) {
    const int index = static_cast<int>(out._levelsData.size());
    StickerLevelData level;
    // -1 stands for a missing sticker and fails the range test below.
    const int sticker = item.is_object() ? item.value("_typeCookieSticker", -1) : -1;
    if (item.is_object()) {
      // Missing keys take the struct's defaults (60 s, 98 and 5 percent), but the cookie has no
      // usable default, so a level without one is refused.
      level._cookieModel = item.value("_cookieModel", std::string{});
      level._timer = item.value("_timer", level._timer);
      level._winPercent = item.value("_winPercent", level._winPercent);
      level._lossPercent = item.value("_lossPercent", level._lossPercent);
    }
    // The clock limits are inclusive, so exactly 5 s passes. A win threshold of 100 is allowed,
    // while the loss threshold must stay below 100.
    const bool ok = sticker >= 0 && sticker < kStickerCount && !level._cookieModel.empty() &&
                    level._timer >= StickerLevelData::kMinTimer &&
                    level._timer <= StickerLevelData::kMaxTimer && level._winPercent > 0 &&
                    level._winPercent <= 100 && level._lossPercent > 0 && level._lossPercent < 100;
    if (!ok) {
      engine::Log::Error("[StickerLevelConfig] level " + std::to_string(index) +
                         " needs a sticker, a cookie, a clock of 5 s to 1 h and thresholds within 0..100");
      continue;
    }
    level._typeCookieSticker = static_cast<TypeCookieStickerEnum>(sticker);
    out._levelsData.push_back(level);
  }
}

}  // namespace hc::modes::sticker
