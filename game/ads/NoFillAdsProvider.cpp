/*
 * Answers within the call itself: start-up reports success and a show reports Failed, so callbacks
 * run before the caller gets control back.
 */
#include "game/ads/NoFillAdsProvider.h"

#include <string>

#include "engine/core/Log.h"

namespace hc::ads {

void NoFillAdsProvider::Initialize(std::function<void(bool ok)> done) {
  _initialized = true;
  if (done) done(true);
}

void NoFillAdsProvider::Show(AdFormat format, std::function<void(ShowResult)> closed) {
  engine::Log::Info("ADS: no fill for " + std::string(ToString(format)));
  if (closed) closed(ShowResult::Failed);
}

}  // namespace hc::ads
