#pragma once
// The in-app review on this machine. It records each request and launch in review.json of the
// data directory, so how often the game asked for a review is visible and survives restarts:
//
//   {"requests": <count>, "launches": <count>, "lastRequest": <unix seconds>, "lastLaunch": <unix seconds>}
//
// No web page or store is opened. Like a store's flow, the information of a request launches once:
// a second launch with it, or one with information it never handed out, is an error. A step that
// could not be recorded reports its error, so the record never misses a prompt the game counted.
#include <cstdint>
#include <functional>

#include "game/services/IInAppReviewBackend.h"
#include "game/services/LocalServiceFile.h"

namespace hc::services {

class LocalInAppReviewBackend : public IInAppReviewBackend {
 public:
  static constexpr const char* kFileName = "review.json";
  using UnixClock = std::function<std::int64_t()>;

  // Reads the record of the current data directory. Without a clock the wall clock stamps it.
  explicit LocalInAppReviewBackend(UnixClock clock = {});

  void RequestReviewFlow(Requested done) override;
  void LaunchReviewFlow(const ReviewFlowInfo& info, Launched done) override;

  struct Record {
    std::int64_t requests = 0;
    std::int64_t launches = 0;
    std::int64_t lastRequest = 0;  // 0: never
    std::int64_t lastLaunch = 0;
  };
  const Record& Recorded() const { return _record; }

 private:
  Record Load() const;
  bool Store(const Record& record) const;

  LocalServiceFile _file;
  UnixClock _clock;
  Record _record;
  std::int64_t _lastTicket = 0;
  std::int64_t _openTicket = 0;  // handed out and not launched yet
};

}  // namespace hc::services
