/*
 * Stores the callbacks of Initialize and Show in two queues, and FinishStart and Close answer the
 * oldest entry of each. Readiness comes from the `ready` set alone, which showing an ad leaves
 * unchanged.
 */
#pragma once
// An ad network whose start and whose ads end exactly when the test says so.
#include <deque>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/ads/IAdsProvider.h"

namespace hc::testing {

class FakeAdsProvider : public ads::IAdsProvider {
 public:
  struct ShowCall {
    ads::AdFormat format;
    std::function<void(ads::ShowResult)> closed;
  };

  void Initialize(std::function<void(bool)> done) override {
    ++initializeCalls;
    starts.push_back(std::move(done));
  }
  bool IsInitialized() const override { return initialized; }
  bool IsReady(ads::AdFormat format) const override { return ready.count(format) > 0; }
  void Show(ads::AdFormat format, std::function<void(ads::ShowResult)> closed) override {
    shows.push_back({format, std::move(closed)});
  }
  void OnAdsDisabled() override { ++disabledCalls; }

  void FinishStart(bool ok) {
    ASSERT_FALSE(starts.empty()) << "no start to finish";
    auto done = std::move(starts.front());
    starts.pop_front();
    // Set before the callback, so code that asks IsInitialized from inside it already sees the
    // result.
    initialized = ok;
    if (done) done(ok);
  }
  void Close(ads::ShowResult result) {
    ASSERT_FALSE(shows.empty()) << "no ad on screen";
    auto call = std::move(shows.front());
    // Removed before the callback runs, so an ad shown from inside it joins the queue as a
    // separate call.
    shows.pop_front();
    if (call.closed) call.closed(result);
  }

  bool initialized = false;
  std::set<ads::AdFormat> ready;
  int initializeCalls = 0;
  int disabledCalls = 0;
  std::deque<std::function<void(bool)>> starts;
  std::deque<ShowCall> shows;
};

}  // namespace hc::testing
