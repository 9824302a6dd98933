#pragma once
// Told by the data manager after the value changed; registered listeners remove themselves when
// destroyed.
#include <cstdint>

namespace hc::profile {

class IRatingListener {
 public:
  virtual ~IRatingListener() = default;
  virtual void OnRatingChange(std::int64_t newRating) = 0;
};

}  // namespace hc::profile
