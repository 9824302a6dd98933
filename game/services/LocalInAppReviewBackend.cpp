#include "game/services/LocalInAppReviewBackend.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace hc::services {
namespace {

std::int64_t WallClockSeconds() {
  return static_cast<std::int64_t>(engine::WallClock::Now());
}

}  // namespace

LocalInAppReviewBackend::LocalInAppReviewBackend(UnixClock clock)
    : _file(kFileName, "In-app review"),
      _clock(clock ? std::move(clock) : UnixClock(WallClockSeconds)),
      _record(Load()) {}

LocalInAppReviewBackend::Record LocalInAppReviewBackend::Load() const {
  const nlohmann::ordered_json content = _file.Read();
  Record record;
  for (auto [key, field] :
       {std::pair{"requests", &record.requests}, std::pair{"launches", &record.launches},
        std::pair{"lastRequest", &record.lastRequest}, std::pair{"lastLaunch", &record.lastLaunch}}) {
    std::int64_t value = 0;
    if (!_file.Field(content, key, value)) continue;
    if (value < 0)
      _file.WrongType(key);
    else
      *field = value;
  }
  return record;
}

bool LocalInAppReviewBackend::Store(const Record& record) const {
  nlohmann::ordered_json content;
  content["requests"] = record.requests;
  content["launches"] = record.launches;
  content["lastRequest"] = record.lastRequest;
  content["lastLaunch"] = record.lastLaunch;
  return _file.Write(content);
}

void LocalInAppReviewBackend::RequestReviewFlow(Requested done) {
  Record next = _record;
  ++next.requests;
  next.lastRequest = _clock();
  if (!Store(next)) {
    if (done) done(ReviewErrorCode::ErrorRequestingFlow, {});
    return;
  }
  _record = next;
  _openTicket = ++_lastTicket;
  if (done) done(ReviewErrorCode::NoError, {_openTicket});
}

void LocalInAppReviewBackend::LaunchReviewFlow(const ReviewFlowInfo& info, Launched done) {
  if (info.ticket == 0 || info.ticket != _openTicket) {
    engine::Log::Error("In-app review: launched with information that is not from the last request");
    if (done) done(ReviewErrorCode::ErrorLaunchingFlow);
    return;
  }
  Record next = _record;
  ++next.launches;
  next.lastLaunch = _clock();
  if (!Store(next)) {
    if (done) done(ReviewErrorCode::ErrorLaunchingFlow);
    return;
  }
  _record = next;
  _openTicket = 0;
  if (done) done(ReviewErrorCode::NoError);
}

}  // namespace hc::services
