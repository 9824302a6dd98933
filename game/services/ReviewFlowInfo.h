#pragma once
// What a review request hands back and the launch takes: a ticket for one showing of the flow.
#include <cstdint>

namespace hc::services {

struct ReviewFlowInfo {
  std::int64_t ticket = 0;  // 0: none
};

}  // namespace hc::services
