#pragma once
// The end of a sticker waiting period as stored in the profile. New ends are written in one fixed
// form (ISO 8601 local time, "2026-12-24T15:04:05") so a change of the device's language cannot
// make them unreadable. Profiles from before that still hold the end in a language's own short
// date and long time ("12/24/2026 3:04:05 PM", "24.12.2026 15:04:05", ...): those are read too.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace hc::modes::sticker {

class StickerPeriodText {
 public:
  static std::string Format(std::time_t moment);
  // The moment the text names, or nothing when it names none; `error` then says why.
  static std::optional<std::time_t> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace hc::modes::sticker
