#pragma once
// The sticker levels: which cookie each sticker's level carves, against how long a clock, and the
// money range of one broken plate piece.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "game/modes/sticker/TypeCookieStickerEnum.h"

namespace hc::modes::sticker {

struct StickerLevelData {
  static constexpr float kMinTimer = 5.0f;
  static constexpr float kMaxTimer = 3600.0f;

  TypeCookieStickerEnum _typeCookieSticker = TypeCookieStickerEnum::CookieSticker1;
  std::string _cookieModel;  // cookie template name
  float _timer = 60.0f;
  float _winPercent = 98.0f;
  float _lossPercent = 5.0f;
};

struct StickerLevelConfig {
  static constexpr const char* kResource = "stickers/StickerLevelConfig";

  std::vector<StickerLevelData> _levelsData;
  glm::vec2 _addMoney{1.0f, 3.0f};

  // The first level of `sticker`, or null.
  const StickerLevelData* Find(int sticker) const;
};

// Levels that cannot be played (no cookie, a clock or thresholds out of range) are left out with
// an error line; so a list that loads with errors is refused by the start-up check.
void FromJson(const nlohmann::json& j, StickerLevelConfig& out);

}  // namespace hc::modes::sticker
