/*
 * Turns spans of time into clock texts, with anything at or below zero written as zero.
 */
#include "game/modes/sticker/StickerTimeText.h"

#include <cmath>
#include <cstdio>

namespace hc::modes::sticker {

std::string LevelTimeText(float seconds) {
  // Shown rounded up, so "00:00" appears only when the time is really up.
  const long long whole =
      std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(std::ceil(seconds)) : 0;
  char text[40];
  // The rounded value decides the form: 3599.2 seconds becomes 3600 and is written "1h 00m 00s".
  if (whole < 3600)
    std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
  else
    std::snprintf(text, sizeof text, "%lldh %02lldm %02llds", whole / 3600, whole / 60 % 60, whole % 60);
  return text;
}

std::string WaitTimeText(std::chrono::seconds left) {
  const long long whole = left.count() > 0 ? left.count() : 0;
  char text[32];
  // Whole days are dropped, so 90000 seconds (25 hours) reads "01:00:00".
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600 % 24, whole / 60 % 60, whole % 60);
  return text;
}

}  // namespace hc::modes::sticker
