#pragma once
// How the sticker screens write times: a level clock under an hour as "01:05", longer as
// "1h 02m 03s"; the menu door's wait as "hh:mm:ss" of the day part of the span.
#include <chrono>
#include <string>

namespace hc::modes::sticker {

std::string LevelTimeText(float seconds);
std::string WaitTimeText(std::chrono::seconds left);

}  // namespace hc::modes::sticker
