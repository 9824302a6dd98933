#pragma once
// The advertising service if one is running, never making one. A service made by the managers'
// creator is live before anything asked for it as a singleton, so the singleton's slot alone
// can't tell.
namespace hc::ads {
class AdsService;
}

namespace hc::core {

ads::AdsService* RunningAdsService();

}  // namespace hc::core
