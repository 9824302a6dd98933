#pragma once
// Money as the counters show it: 999, 1.00K, 12.3K, 999K, 1.23M ... and two-letter codes from
// 10^15 on (1AA, 1.05AA, 23AA).
#include <cstdint>
#include <string>

namespace hc::ui {

std::string ShortNumber(std::int64_t value);

}  // namespace hc::ui
