/*
 * Reads the sticker collection from JSON and looks entries up by sticker value. FromJson accepts
 * an entry only when its value equals its position, and Find relies on that to index directly
 * instead of searching.
 */
#include "game/modes/sticker/StickerConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace hc::modes::sticker {

const StickerInformationData* StickerConfig::Find(int sticker) const {
  if (sticker < 0 || sticker >= static_cast<int>(_stickerInformationDataset.size())) return nullptr;
  const auto& entry = _stickerInformationDataset[static_cast<std::size_t>(sticker)];
  // A dataset filled by other means than FromJson may be out of order; a mismatch gives null
  // rather than the wrong sticker.
  return static_cast<int>(entry._typeCookieSticker) == sticker ? &entry : nullptr;
}

bool FromJson(const nlohmann::json& j, StickerConfig& out, int* errors) {
  int bad = 0;
  auto fail = [&](const std::string& why) {
    engine::Log::Error("[StickerConfig] " + why);
    ++bad;
  };
  // Starting from defaults means a refused file still leaves a four-hour wait and the entries
  // accepted before the first bad one.
  out = StickerConfig{};
  if (!j.is_object()) {
    fail("the configuration is not an object");
  } else {
    const auto wait = j.find("_timeWaitMode");
    if (wait == j.end() || !wait->is_number() || wait->get<double>() < StickerConfig::kMinWait ||
        wait->get<double>() > StickerConfig::kMaxWait)
      fail("_timeWaitMode must be a number of seconds from one minute to one week");
    else
      out._timeWaitMode = wait->get<float>();
    const auto list = j.find("_stickerInformationDataset");
    if (list == j.end() || !list->is_array() || list->empty() || list->size() > kStickerCount) {
      fail("_stickerInformationDataset must list 1 to 25 stickers");
    } else {
      for (const auto& item : *list) {
        // The next entry must carry this value: types 0, 2 fail at index 1 and leave one entry.
        const int index = static_cast<int>(out._stickerInformationDataset.size());
        const auto type = item.is_object() ? item.find("_typeCookieSticker") : item.end();
        const auto sprite = item.is_object() ? item.find("_stickerSprite") : item.end();
        if (type == item.end() || !type->is_number_integer() || type->get<int>() != index ||
            sprite == item.end() || !sprite->is_string() || sprite->get<std::string>().empty()) {
          fail("sticker entry " + std::to_string(index) + " must be sticker " + std::to_string(index) +
               " with a picture");
          // Going on would test later entries against the same index and report one mistake many
          // times.
          break;
        }
        const auto figure = item.find("_figure");
        // The figure is optional: a missing or non-string value becomes an empty string without an
        // error.
        out._stickerInformationDataset.push_back(
            {static_cast<TypeCookieStickerEnum>(index), sprite->get<std::string>(),
             figure != item.end() && figure->is_string() ? figure->get<std::string>() : std::string{}});
      }
    }
  }
  if (errors) *errors = bad;
  return bad == 0;
}

}  // namespace hc::modes::sticker
