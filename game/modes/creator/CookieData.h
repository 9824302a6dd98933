#pragma once
// What every choosable element of the creator shares: its button picture and how it is unlocked.
#include <string>

namespace hc::modes::creator {

struct CookieData {
  std::string _iconSprite;  // content path of the button's picture, without extension
  bool _isLock = false;
  bool _isAdsUnlock = false;       // a rewarded video unlocks it
  long long _costMoneyUnlock = 0;  // 0 or less: no money price

  // An element marked locked that nothing can unlock would never be usable: it counts as free.
  bool IsLock() const { return _isLock && (_isAdsUnlock || _costMoneyUnlock > 0); }
};

}  // namespace hc::modes::creator
