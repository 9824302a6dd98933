#pragma once
// What every format controller borrows from the adapter.
#include <functional>

#include "game/ads/admob/AdRequest.h"

namespace hc::ads::admob {

struct FormatHooks {
  std::function<AdRequest()> makeRequest = nullptr;  // a fresh default request
  std::function<bool()> isEnabled = nullptr;         // false once ads are disabled
  std::function<bool()> isBlocked = nullptr;         // the pause between full-screen ads runs
  std::function<void(bool)> setShowing = nullptr;    // a full-screen ad went up (time and sound stop) or down
  std::function<void()> anyVideoShown = nullptr;     // a full-screen ad ended: the pause starts
};

}  // namespace hc::ads::admob
