#pragma once
// The price of one upgrade level: money, or a rewarded video instead.
namespace hc::carving {

struct CostUpgrade {
  int _costUpgrade = 0;
  bool _adsUpgrade = false;

  int Cost() const { return _costUpgrade; }
  bool IsAds() const { return _adsUpgrade; }
};

}  // namespace hc::carving
