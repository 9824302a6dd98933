/*
 * Queues review requests and launches separately and answers each from the front when a test says
 * so. The ticket handed out with a request's answer is recorded again at launch, which lets a test
 * check that the same flow was carried through.
 */
#pragma once
// An in-app review service that answers exactly when the test says so.
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/services/IInAppReviewBackend.h"

namespace hc::testing {

class FakeInAppReviewBackend : public services::IInAppReviewBackend {
 public:
  void RequestReviewFlow(Requested done) override { requests.push_back(std::move(done)); }
  void LaunchReviewFlow(const services::ReviewFlowInfo& info, Launched done) override {
    launchedWith.push_back(info.ticket);
    launches.push_back(std::move(done));
  }

  void AnswerRequest(services::ReviewErrorCode code, std::int64_t ticket = 7) {
    ASSERT_FALSE(requests.empty()) << "no review request to answer";
    // The callback leaves the queue before it runs, because it may ask for another review flow.
    auto done = std::move(requests.front());
    requests.pop_front();
    // The ticket is passed whatever the code is, failures included.
    if (done) done(code, {ticket});
  }
  void AnswerLaunch(services::ReviewErrorCode code) {
    ASSERT_FALSE(launches.empty()) << "no review launch to answer";
    auto done = std::move(launches.front());
    launches.pop_front();
    if (done) done(code);
  }

  std::deque<Requested> requests;
  std::deque<Launched> launches;
  std::vector<std::int64_t> launchedWith;  // tickets, in launch order
};

}  // namespace hc::testing
