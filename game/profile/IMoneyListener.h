#pragma once
// Told by the data manager after the value changed; registered listeners remove themselves when
// destroyed.
#include <cstdint>

namespace hc::profile {

class IMoneyListener {
 public:
  virtual ~IMoneyListener() = default;
  virtual void OnMoneyChange(std::int64_t newMoney, std::int64_t oldMoney) = 0;
};

}  // namespace hc::profile
