#pragma once
// The text of a key in the player's language with its {0}, {1} filled in. A translation whose
// braces don't fit the arguments shows as written rather than throwing out of a screen.
#include <string>

#include <fmt/format.h>

#include "game/localization/ZLocalizationManager.h"

namespace hc::app::screens {

template <class... Args>
std::string LocalText(const std::string& key, const Args&... args) {
  const std::string pattern = localization::ZLocalizationManager::Instance().GetLocalText(key);
  if constexpr (sizeof...(Args) == 0) {
    return pattern;
  } else {
    try {
      return fmt::format(fmt::runtime(pattern), args...);
    } catch (const fmt::format_error&) {
      return pattern;
    }
  }
}

}  // namespace hc::app::screens
