#pragma once
// The in-app review on this machine: an in-game review dialog (stars and a thank-you) stands in
// for the store's flow. Each request, launch and rating is recorded in review.json of the data
// directory, so how often the game asked, and what the player answered, survives restarts:
//
//   {"requests": <count>, "launches": <count>, "lastRequest": <unix seconds>, "lastLaunch": <unix seconds>,
//    "ratings": <count>, "lastStars": <1..5, 0: never rated>}
//
// No web page or store is opened. Like a store's flow, the information of a request launches once:
// a second launch with it, or one with information it never handed out, is an error. The launch is
// recorded when the dialog opens and answers when the player closes it; without a dialog (tests,
// tools) it answers at once. A step that could not be recorded reports its error, so the record
// never misses a prompt the game counted.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/services/IInAppReviewBackend.h"
#include "game/services/LocalServiceFile.h"

namespace hc::services {

class LocalInAppReviewBackend : public IInAppReviewBackend {
 public:
  static constexpr const char* kFileName = "review.json";
  static constexpr int kMaxStars = 5;
  using UnixClock = std::function<std::int64_t()>;
  // Shows the dialog; `closed` hears the stars given, 0 when it was closed without a rating.
  using Dialog = std::function<void(std::function<void(int stars)> closed)>;

  // The run's dialog; none leaves launches answering at once.
  static void SetDialog(Dialog dialog);

  // Reads the record of the current data directory. Without a clock the wall clock stamps it.
  explicit LocalInAppReviewBackend(UnixClock clock = {});
  // An open dialog answers to this object; it stays where it was made.
  LocalInAppReviewBackend(const LocalInAppReviewBackend&) = delete;
  LocalInAppReviewBackend& operator=(const LocalInAppReviewBackend&) = delete;

  void RequestReviewFlow(Requested done) override;
  void LaunchReviewFlow(const ReviewFlowInfo& info, Launched done) override;

  struct Record {
    std::int64_t requests = 0;
    std::int64_t launches = 0;
    std::int64_t lastRequest = 0;  // 0: never
    std::int64_t lastLaunch = 0;
    std::int64_t ratings = 0;
    std::int64_t lastStars = 0;
  };
  const Record& Recorded() const { return _record; }

 private:
  Record Load() const;
  bool Store(const Record& record) const;
  void Rated(int stars, const Launched& done);

  LocalServiceFile _file;
  UnixClock _clock;
  Record _record;
  std::int64_t _lastTicket = 0;
  std::int64_t _openTicket = 0;  // handed out and not launched yet
  bool _dialogOpen = false;
  // The dialog may outlive the service; its answer then goes nowhere.
  std::shared_ptr<LocalInAppReviewBackend*> _self = std::make_shared<LocalInAppReviewBackend*>(this);
};

}  // namespace hc::services
