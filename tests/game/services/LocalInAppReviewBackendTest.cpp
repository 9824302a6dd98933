#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "game/services/LocalInAppReviewBackend.h"
#include "tests/game/services/LogSearch.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

using services::LocalInAppReviewBackend;
using services::ReviewErrorCode;
using services::ReviewFlowInfo;

class LocalInAppReviewBackendTest : public EngineTest {
 protected:
  // Stamps 1700000000, 1700000010, ... so the record is known to the second.
  LocalInAppReviewBackend Backend() {
    // Each reading moves the clock on by ten seconds, so the stamps show which action read it
    // first. The lambda uses the fixture's counter, so the fixture must outlive the backend.
    return LocalInAppReviewBackend([this] { return std::int64_t{1700000000} + 10 * _ticks++; });
  }
  std::filesystem::path File() const { return dataDir() / "review.json"; }

  static std::pair<ReviewErrorCode, ReviewFlowInfo> Request(LocalInAppReviewBackend& backend) {
    std::optional<std::pair<ReviewErrorCode, ReviewFlowInfo>> answer;
    backend.RequestReviewFlow([&](ReviewErrorCode code, ReviewFlowInfo info) { answer.emplace(code, info); });
    EXPECT_TRUE(answer.has_value());
    // If no answer came, the fallback is a code that no test here expects, so the comparison after
    // it fails too.
    return answer.value_or(std::pair{ReviewErrorCode::ServiceUnavailable, ReviewFlowInfo{}});
  }
  // This suits launches that answer before returning. The dialog tests call LaunchReviewFlow
  // directly, because there the answer comes later.
  static ReviewErrorCode Launch(LocalInAppReviewBackend& backend, ReviewFlowInfo info) {
    std::optional<ReviewErrorCode> answer;
    backend.LaunchReviewFlow(info, [&](ReviewErrorCode code) { answer = code; });
    EXPECT_TRUE(answer.has_value());
    return answer.value_or(ReviewErrorCode::ServiceUnavailable);
  }

 private:
  int _ticks = 0;
};

TEST_F(LocalInAppReviewBackendTest, RequestsAndLaunchesAreRecordedAcrossRestarts) {
  {
    auto backend = Backend();
    const auto [code, info] = Request(backend);
    ASSERT_EQ(code, ReviewErrorCode::NoError);
    EXPECT_NE(info.ticket, 0);
    EXPECT_EQ(Launch(backend, info), ReviewErrorCode::NoError);
  }
  const auto disk =
      nlohmann::json::parse(engine::FileSystem::ReadFile(File()).value_or("null"), nullptr, false);
  // The request took the first clock reading and the launch the second, hence the ten seconds
  // between them. No dialog is installed, so a launch leaves the ratings at 0.
  EXPECT_EQ(disk, nlohmann::json({{"requests", 1},
                                  {"launches", 1},
                                  {"lastRequest", 1700000000},
                                  {"lastLaunch", 1700000010},
                                  {"ratings", 0},
                                  {"lastStars", 0}}));

  Restart();
  auto again = Backend();
  EXPECT_EQ(again.Recorded().requests, 1);
  EXPECT_EQ(again.Recorded().launches, 1);
  EXPECT_EQ(again.Recorded().lastLaunch, 1700000010);
  const auto [code, info] = Request(again);
  ASSERT_EQ(code, ReviewErrorCode::NoError);
  EXPECT_EQ(again.Recorded().requests, 2);
  EXPECT_EQ(again.Recorded().launches, 1) << "requested, not launched yet";
}

TEST_F(LocalInAppReviewBackendTest, EachRequestsInformationLaunchesOnce) {
  auto backend = Backend();
  const auto first = Request(backend).second;
  const auto second = Request(backend).second;
  // A new request makes the information of the earlier one void, even though that was never
  // launched.
  EXPECT_EQ(Launch(backend, first), ReviewErrorCode::ErrorLaunchingFlow) << "a newer request replaced it";
  EXPECT_EQ(Launch(backend, ReviewFlowInfo{}), ReviewErrorCode::ErrorLaunchingFlow) << "none at all";
  EXPECT_EQ(Launch(backend, second), ReviewErrorCode::NoError);
  EXPECT_EQ(Launch(backend, second), ReviewErrorCode::ErrorLaunchingFlow) << "already launched";
  // Four launches were tried and one went through; the refused ones are not counted.
  EXPECT_EQ(backend.Recorded().launches, 1);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error,
                            "In-app review: launched with information that is not from the last request"));
}

TEST_F(LocalInAppReviewBackendTest, ADamagedRecordIsKeptAsideAndBadCountsAreIgnored) {
  // The text breaks off after the comma, so it does not parse and the whole record is set aside,
  // including the readable count of 3.
  ASSERT_TRUE(engine::FileSystem::WriteFileAtomic(File(), "{\"requests\": 3,"));
  {
    auto backend = Backend();
    EXPECT_EQ(backend.Recorded().requests, 0);
    EXPECT_TRUE(
        LoggedContaining(logs, engine::LogLevel::Error,
                         "In-app review: " + File().string() + " is unusable (it is not JSON); kept as "));
  }
  // This record parses, so each field is judged alone: a string, a negative count and a fraction
  // are replaced by 0, while the good lastRequest stays.
  ASSERT_TRUE(engine::FileSystem::WriteFileAtomic(
      File(), R"({"requests": "three", "launches": -2, "lastRequest": 1700000000, "lastLaunch": 1.5})"));
  // The earlier part has logged messages about the same file, so the log is emptied before the new
  // ones are checked.
  logs.Clear();
  auto backend = Backend();
  EXPECT_EQ(backend.Recorded().requests, 0);
  EXPECT_EQ(backend.Recorded().launches, 0);
  EXPECT_EQ(backend.Recorded().lastRequest, 1700000000);
  EXPECT_EQ(backend.Recorded().lastLaunch, 0);
  for (const char* field : {"requests", "launches", "lastLaunch"})
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "In-app review: " + File().string() + ": '" + field +
                                                             "' has the wrong type; ignored"))
        << field;
  EXPECT_FALSE(LoggedContaining(logs, engine::LogLevel::Warning, "'lastRequest'"));
}

TEST_F(LocalInAppReviewBackendTest, ARequestThatCannotBeRecordedIsAnError) {
  ASSERT_TRUE(engine::FileSystem::WriteFileAtomic(dataDir() / "file", "not a folder"));
  engine::FileSystem::SetDataDir(dataDir() / "file" / "below");
  auto backend = Backend();
  EXPECT_EQ(Request(backend).first, ReviewErrorCode::ErrorRequestingFlow);
  // The count goes up only if the record could be written, so memory does not run ahead of the
  // disk.
  EXPECT_EQ(backend.Recorded().requests, 0);
}

// The in-game review dialog stands in for the store's flow: the launch answers when it closes.
class ReviewDialogTest : public LocalInAppReviewBackendTest {
 protected:
  ReviewDialogTest() {
    // The installed dialog shows nothing: it counts the opening and keeps the callback, so the
    // test decides when the player closes it and with how many stars.
    LocalInAppReviewBackend::SetDialog([this](std::function<void(int)> closed) {
      ++opened;
      close = std::move(closed);
    });
  }
  // The dialog is static and captures this fixture, so it has to be removed before the fixture is
  // gone.
  ~ReviewDialogTest() override { LocalInAppReviewBackend::SetDialog(nullptr); }

  int opened = 0;
  std::function<void(int)> close;
};

TEST_F(ReviewDialogTest, TheStarsGivenAreRecordedAndTheLaunchAnswersOnClosing) {
  // Closing with 0 stars means no rating was given and is no error. 9 and -1 are logged as errors
  // and not recorded. The launch itself succeeds in all five cases, since the dialog was shown.
  const struct {
    int stars;
    std::int64_t ratings, lastStars;
    bool errorLogged;
  } cases[] = {{5, 1, 5, false}, {0, 0, 0, false}, {3, 1, 3, false}, {9, 0, 0, true}, {-1, 0, 0, true}};
  for (const auto& c : cases) {
    Restart();
    // The record is removed before the backend is made; ratings left from the last case would
    // otherwise be added to this one's.
    engine::FileSystem::Remove(File());
    opened = 0;
    logs.Clear();
    auto backend = Backend();
    const auto info = Request(backend).second;
    std::optional<ReviewErrorCode> answer;
    backend.LaunchReviewFlow(info, [&](ReviewErrorCode code) { answer = code; });
    ASSERT_EQ(opened, 1);
    EXPECT_FALSE(answer.has_value()) << "the player is still looking at the dialog";
    EXPECT_EQ(backend.Recorded().launches, 1) << "the launch is on record while the dialog is up";
    close(c.stars);
    EXPECT_EQ(answer, ReviewErrorCode::NoError) << c.stars;
    EXPECT_EQ(backend.Recorded().ratings, c.ratings) << c.stars;
    EXPECT_EQ(backend.Recorded().lastStars, c.lastStars) << c.stars;
    // The comparison works both ways, so a valid number of stars must not log the error either.
    EXPECT_EQ(logs.Contains(engine::LogLevel::Error, "In-app review: " + std::to_string(c.stars) +
                                                         " stars is not a rating; not recorded"),
              c.errorLogged);
    Restart();
    // A new backend has nothing in memory, so this value can only come from the file.
    EXPECT_EQ(Backend().Recorded().lastStars, c.lastStars) << "kept across restarts";
  }
}

TEST_F(ReviewDialogTest, OneDialogAtATimeAndAnAnswerAfterTheServiceIsGoneIsHarmless) {
  // Declared outside the block because the callback writes to it after the backend has been
  // destroyed.
  std::optional<ReviewErrorCode> late;
  {
    auto backend = Backend();
    backend.LaunchReviewFlow(Request(backend).second, [&](ReviewErrorCode code) { late = code; });
    ASSERT_EQ(opened, 1);
    std::optional<ReviewErrorCode> second;
    // The second request is granted while the dialog is up; it is the launch that is refused, at
    // once and without opening another dialog.
    backend.LaunchReviewFlow(Request(backend).second, [&](ReviewErrorCode code) { second = code; });
    EXPECT_EQ(second, ReviewErrorCode::ErrorLaunchingFlow);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "In-app review: the review dialog is already open"));
  }
  close(4);  // the service went away with the scene; the dialog still answers its caller
  EXPECT_EQ(late, ReviewErrorCode::NoError);
  // The caller got its answer, but the four stars were not recorded, as the service that would
  // have written them no longer exists.
  EXPECT_EQ(Backend().Recorded().ratings, 0);
}

}  // namespace
}  // namespace hc::testing
