/*
 * Adapts a function to the consent form interface, so whoever makes the form decides how it goes
 * up.
 */
#pragma once
// The consent platform's form on the offline network.
#include <functional>
#include <memory>

#include "game/ads/admob/IUmpSdk.h"

namespace hc::ads::offline {

class OfflineAdNetwork;

class OfflineConsentForm : public admob::IConsentForm {
 public:
  explicit OfflineConsentForm(std::function<void(std::function<void(admob::ConsentError)>)> show)
      : _show(std::move(show)) {}
  // With an empty _show nothing goes up and onClosed is not called.
  void Show(std::function<void(admob::ConsentError)> onClosed) override {
    if (_show) _show(std::move(onClosed));
  }

 private:
  std::function<void(std::function<void(admob::ConsentError)>)> _show;
};

}  // namespace hc::ads::offline
