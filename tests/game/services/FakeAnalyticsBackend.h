/*
 * Stands in for the analytics service and keeps the start-up check open until a test calls Finish.
 * The check is shared with the caller, so completing it here is what the caller sees, and events
 * that get through are kept in order.
 */
#pragma once
// An analytics service whose start-up check finishes exactly when the test says so.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/AnalyticsDependencyCheck.h"
#include "game/services/IAnalyticsBackend.h"

namespace hc::testing {

class FakeAnalyticsBackend : public services::IAnalyticsBackend {
 public:
  std::shared_ptr<const services::AnalyticsDependencyCheck> CheckAndFixDependenciesAsync() override {
    ++checksStarted;
    check = std::make_shared<services::AnalyticsDependencyCheck>();
    return check;
  }
  std::string DefaultAppDescription() const override { return "FakeApp[DEFAULT]"; }
  void LogEvent(std::string_view name) override {
    // One failure per request: the flag drops before the throw, and the failed event is not
    // recorded.
    if (failNext) {
      failNext = false;
      throw std::runtime_error("service unreachable");
    }
    events.emplace_back(name);
  }

  // Needs a check already started, since the pointer is null until then.
  void Finish(services::AnalyticsDependencyStatus status) { check->Complete(status); }

  std::shared_ptr<services::AnalyticsDependencyCheck> check;
  std::vector<std::string> events;
  int checksStarted = 0;
  bool failNext = false;
};

}  // namespace hc::testing
