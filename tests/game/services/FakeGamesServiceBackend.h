/*
 * Holds each request to the games service in a queue, together with its callback, until a test
 * answers it. Calls that the code under test makes through the interface only record their
 * arguments; the Answer methods then take a call off its queue and run its callback on the spot.
 * Sign-in state changes only when a sign-in is answered. A test can therefore look at what was
 * asked before it decides how the service replies.
 */
#pragma once
// A games service that answers exactly when the test says so, one call at a time, oldest first.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/services/IGamesServiceBackend.h"

namespace hc::testing {

class FakeGamesServiceBackend : public services::IGamesServiceBackend {
 public:
  // The callback may be empty, here and in the other call records, so the Answer methods test it
  // before calling.
  struct SignInCall {
    bool silent;
    Done done;
  };
  struct ProgressCall {
    std::string id;
    double percent;
    Done done;
  };
  struct ScoreCall {
    std::string board;
    std::int64_t score;
    Done done;
  };
  struct LoadCall {
    std::string board;
    ScoreLoaded done;
  };
  struct ScoresCall {
    std::string board;
    int count;
    bool onlyFriends;
    services::LeaderboardTimeScope timeScope;
    ScoresLoaded done;
  };

  void SignIn(bool silent, Done done) override { signIns.push_back({silent, std::move(done)}); }
  bool IsSignedIn() const override { return signedIn; }
  // Signed out there is no name to give, whatever playerName holds.
  std::string PlayerName() const override { return signedIn ? playerName : std::string(); }
  void ReportAchievementProgress(const std::string& id, double percent, Done done) override {
    progress.push_back({id, percent, std::move(done)});
  }
  void ReportScore(const std::string& board, std::int64_t score, Done done) override {
    scores.push_back({board, score, std::move(done)});
  }
  void LoadPlayerScore(const std::string& board, ScoreLoaded done) override {
    loads.push_back({board, std::move(done)});
  }
  void LoadAchievements(AchievementsLoaded done) override { achievementLoads.push_back(std::move(done)); }
  void LoadScores(const std::string& board, int count, bool onlyFriends,
                  services::LeaderboardTimeScope timeScope, ScoresLoaded done) override {
    scoreLoads.push_back({board, count, onlyFriends, timeScope, std::move(done)});
  }
  void ShowAchievements() override { ++achievementViews; }
  void ShowLeaderboards() override { ++leaderboardViews; }

  // The state is set before the callback runs, so code that asks IsSignedIn from inside its answer
  // already gets the new value. With nothing queued the assertion fails the test and leaves this
  // helper only; the test itself goes on.
  void AnswerSignIn(bool ok) {
    ASSERT_FALSE(signIns.empty()) << "no sign-in to answer";
    auto call = Pop(signIns);
    signedIn = ok;
    if (call.done) call.done(ok);
  }
  // Answers the oldest report for that achievement.
  void AnswerProgress(const std::string& id, bool ok) {
    // Searched by id and not taken from the front, so that reports for different achievements can
    // be answered in any order.
    for (auto it = progress.begin(); it != progress.end(); ++it)
      if (it->id == id) {
        // Moved out and erased before the callback, which may queue another report and so
        // invalidate the iterator. The loop is left straight after for the same reason.
        auto call = std::move(*it);
        progress.erase(it);
        if (call.done) call.done(ok);
        return;
      }
    ADD_FAILURE() << "no progress report for " << id;
  }
  void AnswerScore(bool ok) {
    ASSERT_FALSE(scores.empty()) << "no score report to answer";
    auto call = Pop(scores);
    if (call.done) call.done(ok);
  }
  // An empty score is the service answering without a value, which differs from a score of 0.
  void AnswerLoad(std::optional<std::int64_t> score) {
    ASSERT_FALSE(loads.empty()) << "no score load to answer";
    auto call = Pop(loads);
    if (call.done) call.done(score);
  }

  void AnswerAchievements(std::vector<services::ServiceAchievement> list) {
    ASSERT_FALSE(achievementLoads.empty()) << "no achievements load to answer";
    auto done = Pop(achievementLoads);
    if (done) done(std::move(list));
  }
  void AnswerScores(std::optional<services::LeaderboardScores> scores) {
    ASSERT_FALSE(scoreLoads.empty()) << "no leaderboard load to answer";
    auto call = Pop(scoreLoads);
    if (call.done) call.done(std::move(scores));
  }

  bool signedIn = false;
  std::string playerName = "Tester";
  std::deque<SignInCall> signIns;
  std::deque<ProgressCall> progress;
  std::deque<ScoreCall> scores;
  std::deque<LoadCall> loads;
  std::deque<ScoresCall> scoreLoads;
  std::deque<AchievementsLoaded> achievementLoads;
  int achievementViews = 0;
  int leaderboardViews = 0;

 private:
  // Taken off the list before it is answered: an answer may queue the next call.
  template <class T>
  static T Pop(std::deque<T>& calls) {
    // Moving from the front and then popping keeps the callback alive in the local copy.
    T call = std::move(calls.front());
    calls.pop_front();
    return call;
  }
};

}  // namespace hc::testing
