#pragma once
// Outcome of the analytics service's start-up check. Only Available lets events through.
#include <string_view>

namespace hc::services {

enum class AnalyticsDependencyStatus : int {
  Available = 0,
  UnavailableMissing = 1,     // the service has nowhere to deliver events
  UnavailablePermission = 2,  // it may not write there
  UnavailableOther = 3,
};

constexpr std::string_view ToString(AnalyticsDependencyStatus status) {
  switch (status) {
    case AnalyticsDependencyStatus::Available:
      return "Available";
    case AnalyticsDependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case AnalyticsDependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case AnalyticsDependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "UnavailableOther";
}

}  // namespace hc::services
