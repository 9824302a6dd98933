/*
 * Counts review prompts and carries each one from request to answer. A request hands out a
 * numbered ticket, a launch spends it and opens the dialog shared by the whole run, and the
 * dialog's answer returns through Rated. Each step changes a copy of the record, stores it, and
 * adopts it in memory only after the write succeeded.
 */
#include "game/services/LocalInAppReviewBackend.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace hc::services {
namespace {

std::int64_t WallClockSeconds() {
  return static_cast<std::int64_t>(engine::WallClock::Now());
}

LocalInAppReviewBackend::Dialog& RunDialog() {
  static LocalInAppReviewBackend::Dialog dialog;
  return dialog;
}

}  // namespace

void LocalInAppReviewBackend::SetDialog(Dialog dialog) {
  RunDialog() = std::move(dialog);
}

// The record is loaded through _file, so _file must stay declared before _record: members are
// built in declaration order.
LocalInAppReviewBackend::LocalInAppReviewBackend(UnixClock clock)
    : _file(kFileName, "In-app review"),
      _clock(clock ? std::move(clock) : UnixClock(WallClockSeconds)),
      _record(Load()) {}

LocalInAppReviewBackend::Record LocalInAppReviewBackend::Load() const {
  const nlohmann::ordered_json content = _file.Read();
  Record record;
  for (auto [key, field] :
       {std::pair{"requests", &record.requests}, std::pair{"launches", &record.launches},
        std::pair{"lastRequest", &record.lastRequest}, std::pair{"lastLaunch", &record.lastLaunch},
        std::pair{"ratings", &record.ratings}, std::pair{"lastStars", &record.lastStars}}) {
    std::int64_t value = 0;
    if (!_file.Field(content, key, value)) continue;
    // A negative number, or a lastStars above 5, is logged and the field keeps its 0; the other
    // fields still load. A stored lastStars of 7 reads as never rated.
    if (value < 0 || (field == &record.lastStars && value > kMaxStars))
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
  content["ratings"] = record.ratings;
  content["lastStars"] = record.lastStars;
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
  // Tickets count up from 1, which leaves 0 free to mean that none is open. A new request replaces
  // the open ticket: after tickets 1 and 2 were handed out, only 2 can launch.
  _openTicket = ++_lastTicket;
  if (done) done(ReviewErrorCode::NoError, {_openTicket});
}

void LocalInAppReviewBackend::LaunchReviewFlow(const ReviewFlowInfo& info, Launched done) {
  if (info.ticket == 0 || info.ticket != _openTicket) {
    engine::Log::Error("In-app review: launched with information that is not from the last request");
    if (done) done(ReviewErrorCode::ErrorLaunchingFlow);
    return;
  }
  if (_dialogOpen) {
    engine::Log::Error("In-app review: the review dialog is already open");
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
  // Spent only once the launch is stored, so after a failed write the same ticket can be tried
  // again.
  _openTicket = 0;
  if (!RunDialog()) {
    if (done) done(ReviewErrorCode::NoError);
    return;
  }
  // Set before the call because a dialog may answer at once; set afterwards, it would undo the
  // reset in Rated and block later launches.
  _dialogOpen = true;
  RunDialog()([self = std::weak_ptr(_self), done = std::move(done)](int stars) {
    if (const auto alive = self.lock())
      (*alive)->Rated(stars, done);
    else if (done)
      done(ReviewErrorCode::NoError);
  });
}

void LocalInAppReviewBackend::Rated(int stars, const Launched& done) {
  _dialogOpen = false;
  if (stars < 0 || stars > kMaxStars) {
    engine::Log::Error("In-app review: " + std::to_string(stars) + " stars is not a rating; not recorded");
    stars = 0;
  }
  if (stars > 0) {
    Record next = _record;
    ++next.ratings;
    next.lastStars = stars;
    if (Store(next)) {
      _record = next;
    } else {
      if (done) done(ReviewErrorCode::ErrorLaunchingFlow);
      return;
    }
  }
  if (done) done(ReviewErrorCode::NoError);
}

}  // namespace hc::services
