#pragma once
// The analytics service on this machine: events land as JSON lines, {"name": ..., "time": <unix
// seconds>}, in analytics.jsonl of the data directory. A full file (kMaxFileBytes, tens of
// thousands of events) is renamed to analytics.1.jsonl, replacing the one before, so the log keeps
// the recent past and never grows without end. Its start-up check runs on a worker thread like the
// real service's does, and only probes that the folder can take the file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/WorkerThread.h"
#include "game/services/IAnalyticsBackend.h"

namespace hc::services {

class LocalAnalyticsBackend : public IAnalyticsBackend {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kRotatedFileName = "analytics.1.jsonl";
  static constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;
  using UnixClock = std::function<std::int64_t()>;

  // Without a clock the wall clock stamps the events.
  explicit LocalAnalyticsBackend(UnixClock clock = {});
  ~LocalAnalyticsBackend() override;
  LocalAnalyticsBackend(const LocalAnalyticsBackend&) = delete;
  LocalAnalyticsBackend& operator=(const LocalAnalyticsBackend&) = delete;

  std::shared_ptr<const AnalyticsDependencyCheck> CheckAndFixDependenciesAsync() override;
  std::string DefaultAppDescription() const override;
  // Appends one line with a single write to a file opened for appending, so a crash never leaves
  // half a line in the middle of the file and earlier lines are never rewritten. Throws on failure.
  void LogEvent(std::string_view name) override;

  // Blocks until a started check has finished.
  void WaitForCheck();
  static std::filesystem::path SinkPath();
  static std::filesystem::path RotatedPath();

 private:
  UnixClock _clock;
  engine::WorkerThread _worker;
};

}  // namespace hc::services
