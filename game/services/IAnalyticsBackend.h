#pragma once
// What the game needs of an analytics service: a start-up check that finishes on its own time, the
// default application's description, and delivering an event by name (events carry no parameters).
// The local sink implements it here; a vendor SDK would be one more implementation.
#include <memory>
#include <string>
#include <string_view>

namespace hc::services {

class AnalyticsDependencyCheck;

class IAnalyticsBackend {
 public:
  virtual ~IAnalyticsBackend() = default;
  // Starts the check; the returned state completes later, possibly from another thread.
  virtual std::shared_ptr<const AnalyticsDependencyCheck> CheckAndFixDependenciesAsync() = 0;
  virtual std::string DefaultAppDescription() const = 0;
  // May throw; the caller logs and carries on.
  virtual void LogEvent(std::string_view name) = 0;
};

}  // namespace hc::services
