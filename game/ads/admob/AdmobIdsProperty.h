#pragma once
// The ad unit ids of one platform. An empty id switches its format off where the adapter says so.
#include <string>

namespace hc::ads::admob {

struct AdmobIdsProperty {
  std::string _bannerId;
  std::string _interId;
  std::string _startId;
  std::string _rewardId;
  std::string _rewardInterId;
  std::string _openId;
};

}  // namespace hc::ads::admob
