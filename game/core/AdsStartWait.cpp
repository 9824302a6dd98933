/*
 * Each call checks the provider before it reads the clock, so a provider ready at the first call
 * ends the wait without a timer.
 */
#include "game/core/AdsStartWait.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ads/AdsService.h"
#include "game/core/RunningAdsService.h"

namespace hc::core {

bool AdsStartWait::IsOver() {
  if (_timedOut) return true;
  if (const ads::AdsService* service = RunningAdsService(); service && service->IsInitialized()) return true;
  const double now = engine::Time::RealtimeSinceStartup();
  // A negative start means no call has waited yet: first asked at 10.0 s with a limit of 4, it
  // gives up at 14.0 s.
  if (_since < 0.0) _since = now;
  // NaN or a negative limit waits not at all rather than for ever.
  if (!(now - _since < static_cast<double>(_maxSeconds))) {
    _timedOut = true;
    engine::Log::Warning(
        fmt::format("ADS: the ad network is not ready after {:g} s; the game starts without it",
                    static_cast<double>(_maxSeconds)));
    return true;
  }
  return false;
}

}  // namespace hc::core
