#pragma once
// How a step of the in-app review flow ended.
#include <string_view>

namespace hc::services {

enum class ReviewErrorCode : int {
  NoError = 0,
  ServiceUnavailable = 1,   // no review service on this device
  ErrorRequestingFlow = 2,  // the request did not produce the flow's information
  ErrorLaunchingFlow = 3,   // the flow could not be shown with the information given
};

constexpr std::string_view ToString(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError:
      return "NoError";
    case ReviewErrorCode::ServiceUnavailable:
      return "ServiceUnavailable";
    case ReviewErrorCode::ErrorRequestingFlow:
      return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow:
      return "ErrorLaunchingFlow";
  }
  return "ErrorLaunchingFlow";
}

}  // namespace hc::services
