#pragma once
// The sticker collection in enum order and the length of one waiting period. Entry i holds the
// sticker whose value is i: the stored target is both a sticker value and an entry index.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/modes/sticker/TypeCookieStickerEnum.h"

namespace hc::modes::sticker {

struct StickerInformationData {
  TypeCookieStickerEnum _typeCookieSticker = TypeCookieStickerEnum::CookieSticker1;
  std::string _stickerSprite;  // the picture's resource path
  std::string _figure;         // the cookie figure its level carves (content/cookies/<figure>)
};

struct StickerConfig {
  static constexpr const char* kResource = "stickers/StickerConfig";
  // A period is at least a minute and at most a week: longer would look like a broken door.
  static constexpr float kMinWait = 60.f;
  static constexpr float kMaxWait = 7.f * 24.f * 3600.f;

  std::vector<StickerInformationData> _stickerInformationDataset;
  float _timeWaitMode = 4.f * 3600.f;

  // The entry of `sticker`, or null when the collection does not hold it.
  const StickerInformationData* Find(int sticker) const;
};

// Refuses entries out of enum order, unknown stickers, an empty collection and a period out of
// range; each refusal is one error line and `errors` counts them.
bool FromJson(const nlohmann::json& j, StickerConfig& out, int* errors = nullptr);

}  // namespace hc::modes::sticker
