/*
 * Checks how NotificationManager turns a reminder request into a fire time and a batch of backend
 * calls. One fixture installs a fake that records the calls; the other sets a null backend, which
 * puts the schedule in notifications.json, where a separately built LocalNotificationsBackend
 * reads it back. Tests that need an exact time replace the source of engine::WallClock, which is
 * shared state and has to be cleared afterwards. Expected times are built in the machine's local
 * time zone, as the reminders are.
 */
#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/FileSystem.h"
#include "engine/core/WallClock.h"
#include "game/services/LocalNotificationsBackend.h"
#include "game/services/NotificationManager.h"
#include "tests/game/services/FakeNotificationsBackend.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

using services::NotificationManager;

// Builds a normalised local time from calendar numbers. tm counts years from 1900 and months from
// 0, so 10 May 2024 is stored as 124, 4, 10; a tm_isdst of -1 lets mktime work out daylight
// saving.
std::tm Local(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_isdst = -1;
  std::mktime(&t);  // fills in the weekday and daylight saving like a clock reading would
  return t;
}

// Goes the other way from Local, in the same time zone, so the comparisons hold wherever the tests
// run.
std::tm AsLocal(std::int64_t unixSeconds) {
  const auto time = static_cast<std::time_t>(unixSeconds);
  std::tm t{};
  localtime_r(&time, &t);
  return t;
}

class NotificationManagerTest : public EngineTest {
 protected:
  NotificationManagerTest() {
    auto owned = std::make_unique<FakeNotificationsBackend>();
    // The raw pointer is taken before the move, which leaves the object at the same address. It
    // must not be used once a test has set another backend.
    fake = owned.get();
    NotificationManager::Instance().SetBackend(std::move(owned));
  }

  FakeNotificationsBackend* fake = nullptr;  // owned by the manager
};

// For 19:00, a start at 18:57 still aims at the same day, while 18:58 already moves to the next.
// The pair at 22:57 and 22:58 shows the same margin for hour 23. Other rows cross the end of a
// month and of a year, reach 29 February in a leap year, and ask for hour 0 at exactly midnight,
// which gives the next day.
TEST(NotificationFireTime, AimsAtTheNextHourAndFromTwoMinutesBeforeAtTheNextDay) {
  const struct {
    std::tm now;
    int hours;
    int year, month, day;
  } cases[] = {
      {Local(2024, 5, 10, 7, 30), 19, 2024, 5, 10},  {Local(2024, 5, 10, 18, 57), 19, 2024, 5, 10},
      {Local(2024, 5, 10, 18, 58), 19, 2024, 5, 11}, {Local(2024, 5, 10, 18, 59), 19, 2024, 5, 11},
      {Local(2024, 5, 10, 19, 0), 19, 2024, 5, 11},  {Local(2024, 5, 10, 23, 59), 19, 2024, 5, 11},
      {Local(2024, 5, 31, 20, 0), 19, 2024, 6, 1},   {Local(2024, 12, 31, 19, 30), 19, 2025, 1, 1},
      {Local(2024, 2, 28, 21, 0), 19, 2024, 2, 29},  {Local(2024, 5, 10, 0, 0), 0, 2024, 5, 11},
      {Local(2024, 5, 10, 22, 58), 23, 2024, 5, 11}, {Local(2024, 5, 10, 22, 57), 23, 2024, 5, 10},
  };
  for (const auto& c : cases) {
    const std::tm fire = AsLocal(NotificationManager::SpecificFireTime(c.now, c.hours));
    // Labels a failing row with its starting time, such as "10.5 18:58".
    const std::string at = std::to_string(c.now.tm_mday) + "." + std::to_string(c.now.tm_mon + 1) + " " +
                           std::to_string(c.now.tm_hour) + ":" + std::to_string(c.now.tm_min);
    EXPECT_EQ(fire.tm_year + 1900, c.year) << at;
    EXPECT_EQ(fire.tm_mon + 1, c.month) << at;
    EXPECT_EQ(fire.tm_mday, c.day) << at;
    EXPECT_EQ(fire.tm_hour, c.hours) << at;
    EXPECT_EQ(fire.tm_min, 0) << at;
    EXPECT_EQ(fire.tm_sec, 0) << at;
  }
}

TEST_F(NotificationManagerTest, SchedulingTakesEverythingBackThenSendsOneDailyReminder) {
  // Read before the call, so the fire time has to lie strictly after it.
  const auto before = static_cast<std::int64_t>(std::time(nullptr));
  NotificationManager::CreateSpecificTimeNotification("Honeycomb", "Come back and carve", 19);
  // One change of the schedule, so a platform that keeps it in a file writes it once.
  EXPECT_EQ(fake->calls,
            (std::vector<std::string>{"BeginChanges", "CancelAllDisplayed", "CancelAllScheduled",
                                      "DeleteChannel DEFAULT_CANNEL", "RegisterChannel DEFAULT_CANNEL",
                                      "Schedule DEFAULT_CANNEL", "EndChanges"}));
  ASSERT_EQ(fake->channels.size(), 1u);
  EXPECT_EQ(fake->channels[0],
            (services::NotificationChannel{"DEFAULT_CANNEL", "Default Channel", "Generic notifications"}));
  ASSERT_EQ(fake->pending.size(), 1u);
  // Refers into the fake's list, so it must not be used after the second scheduling below changes
  // that list.
  const auto& sent = fake->pending[0];
  EXPECT_EQ(sent.title, "Honeycomb");
  EXPECT_EQ(sent.text, "Come back and carve");
  EXPECT_EQ(sent.smallIcon, "icon_small");
  EXPECT_EQ(sent.largeIcon, "icon_big");
  EXPECT_EQ(sent.repeatIntervalSeconds, 24 * 60 * 60);
  const std::tm fire = AsLocal(sent.fireTime);
  EXPECT_EQ(fire.tm_hour, 19);
  EXPECT_EQ(fire.tm_min, 0);
  EXPECT_EQ(fire.tm_sec, 0);
  EXPECT_GT(sent.fireTime, before);
  EXPECT_LE(sent.fireTime, before + 25 * 60 * 60);  // a day and an hour of daylight saving at most

  NotificationManager::CreateSpecificTimeNotification("Honeycomb", "Again", 19);
  ASSERT_EQ(fake->pending.size(), 1u);
  EXPECT_EQ(fake->pending[0].text, "Again");
  // `pending` holds what is left after the cancel, `sent` both notifications ever scheduled.
  EXPECT_EQ(fake->sent.size(), 2u);
}

TEST_F(NotificationManagerTest, AnHourOffTheClockIsRefusedAndTouchesNothing) {
  // Valid hours run from 0 to 23, so -1 and 24 are the nearest values outside. The empty call list
  // below shows that a refusal comes before BeginChanges, leaving an existing schedule alone.
  for (int hours : {-1, 24, 1000}) {
    logs.Clear();
    NotificationManager::CreateSpecificTimeNotification("Honeycomb", "text", hours);
    EXPECT_TRUE(
        logs.Contains(engine::LogLevel::Error, "Notification hour out of range: " + std::to_string(hours)));
  }
  EXPECT_TRUE(fake->calls.empty());
}

TEST_F(NotificationManagerTest, TheRepeatableReminderComesADayFromNow) {
  const auto before = static_cast<std::int64_t>(std::time(nullptr));
  NotificationManager::CreateRepeatableNotification("Honeycomb", "A day later");
  // The clock may tick during the call, so the expected time is bracketed by a reading on each
  // side.
  const auto after = static_cast<std::int64_t>(std::time(nullptr));
  ASSERT_EQ(fake->pending.size(), 1u);
  EXPECT_GE(fake->pending[0].fireTime, before + 86400);
  EXPECT_LE(fake->pending[0].fireTime, after + 86400);
  EXPECT_EQ(fake->pending[0].repeatIntervalSeconds, 86400);
  EXPECT_EQ(fake->calls[1], "CancelAllDisplayed");
  EXPECT_EQ(fake->calls.back(), "EndChanges");
}

// The reminders read the same calendar as the rest of the game, so a run that plays a given day
// schedules from that day (regression: they read the system clock beside the game's own).
TEST_F(NotificationManagerTest, RemindersAreTimedFromTheGamesClock) {
  std::tm day{};
  day.tm_year = 2031 - 1900;
  // Months count from 0, so this is 14 March.
  day.tm_mon = 2;
  day.tm_mday = 14;
  day.tm_hour = 10;
  day.tm_isdst = -1;
  const std::time_t morning = std::mktime(&day);
  engine::WallClock::SetSource([morning] { return morning; });
  NotificationManager::CreateRepeatableNotification("Honeycomb", "A day later");
  ASSERT_EQ(fake->pending.size(), 1u);
  EXPECT_EQ(fake->pending[0].fireTime, static_cast<std::int64_t>(morning) + 86400);
  NotificationManager::CreateSpecificTimeNotification("Honeycomb", "Tonight", 19);
  // Both reminders exist by now; the checks below need only `day` and the recorded fire time.
  engine::WallClock::SetSource(nullptr);
  ASSERT_EQ(fake->pending.size(), 1u);
  day.tm_hour = 19;
  // The earlier mktime filled this field in for the morning, so it is reset to let 19:00 be worked
  // out afresh.
  day.tm_isdst = -1;
  EXPECT_EQ(fake->pending[0].fireTime, static_cast<std::int64_t>(std::mktime(&day)));
}

TEST_F(NotificationManagerTest, OnTheLocalScheduleTwoSchedulingsLeaveOneReminderAndCancelAllNone) {
  NotificationManager::Instance().SetBackend(nullptr);
  NotificationManager::CreateSpecificTimeNotification("Honeycomb", "first", 19);
  NotificationManager::CreateSpecificTimeNotification("Honeycomb", "second", 19);
  {
    services::LocalNotificationsBackend schedule;  // as the next run finds it
    ASSERT_EQ(schedule.Pending().size(), 1u);
    EXPECT_EQ(schedule.Pending()[0].text, "second");
    ASSERT_EQ(schedule.Channels().size(), 1u);
  }
  Restart();
  // Runs after a restart, so it has to clear what an earlier run left in the file, the channel
  // included.
  NotificationManager::CancelAll();
  services::LocalNotificationsBackend schedule;
  EXPECT_TRUE(schedule.Pending().empty());
  EXPECT_TRUE(schedule.Channels().empty());
}

// Takes the date from the game's clock, so it follows a replaced source. Seconds are zeroed to
// make 18:58 mean 18:58:00 exactly.
std::time_t TodayAt(int hour, int minute) {
  std::tm day = engine::WallClock::LocalNow();
  day.tm_hour = hour;
  day.tm_min = minute;
  day.tm_sec = 0;
  day.tm_isdst = -1;
  return std::mktime(&day);
}

// The schedule file's identity: every atomic write replaces it with a new one.
ino_t FileIdentity(const std::filesystem::path& path) {
  // The `struct` keyword is needed because stat is also the name of the function called below.
  struct stat st {};
  // A file that cannot be examined gives 0, so a caller has to rule out 0 before comparing
  // identities.
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class LocalScheduleTest : public EngineTest {
 protected:
  LocalScheduleTest() { NotificationManager::Instance().SetBackend(nullptr); }
  // Runs even when an ASSERT ends a test early, so a fixed clock does not reach the next test.
  ~LocalScheduleTest() override { engine::WallClock::SetSource(nullptr); }
  std::filesystem::path File() const { return dataDir() / "notifications.json"; }
  void StartAt(std::time_t now) {
    // The time is captured by value: the clock stands still until the source is set again.
    engine::WallClock::SetSource([now] { return now; });
  }
};

TEST_F(LocalScheduleTest, AStartAtOneMinuteBeforeSevenSchedulesTomorrowAtSeven) {
  const struct {
    int hour, minute;
    int daysAhead;
  } cases[] = {{18, 59, 1}, {18, 58, 1}, {18, 57, 0}, {9, 0, 0}, {19, 0, 1}};
  for (const auto& c : cases) {
    Restart();
    NotificationManager::Instance().SetBackend(nullptr);
    StartAt(TodayAt(c.hour, c.minute));
    NotificationManager::CreateSpecificTimeNotification("Honeycomb", "Come back", 19);
    services::LocalNotificationsBackend schedule;  // as the next run finds it
    // The file of the previous case is still there, so a count of one also shows that its reminder
    // was replaced.
    ASSERT_EQ(schedule.Pending().size(), 1u);
    std::tm expected = engine::WallClock::LocalNow();
    // May run past the end of the month; mktime normalises it, so 31 May plus one day becomes 1
    // June.
    expected.tm_mday += c.daysAhead;
    expected.tm_hour = 19;
    expected.tm_min = 0;
    expected.tm_sec = 0;
    expected.tm_isdst = -1;
    EXPECT_EQ(schedule.Pending()[0].fireTime, static_cast<std::int64_t>(std::mktime(&expected)))
        << c.hour << ":" << c.minute;
    EXPECT_EQ(schedule.Pending()[0].text, "Come back");
    EXPECT_EQ(schedule.Pending()[0].repeatIntervalSeconds, 86400);
  }
}

// Regression: each scheduling wrote the file four times over (cancel, channel gone, channel
// back, reminder), each write with its fsyncs, on every start.
TEST_F(LocalScheduleTest, SchedulingWritesTheFileOnceAndNotAtAllWhenNothingChanged) {
  // With the clock fixed at 10:00 both requests work out the same fire time. On a running clock,
  // passing 18:58 between them would change it and force a write.
  StartAt(TodayAt(10, 0));
  NotificationManager::CreateSpecificTimeNotification("Honeycomb", "Come back", 19);
  const ino_t first = FileIdentity(File());
  ASSERT_NE(first, 0u);

  // The next start on the same day asks for the very same reminder.
  Restart();
  NotificationManager::Instance().SetBackend(nullptr);
  NotificationManager::CreateSpecificTimeNotification("Honeycomb", "Come back", 19);
  EXPECT_EQ(FileIdentity(File()), first) << "the schedule came out as it was: no write";

  // Inside a batch only the end writes.
  services::LocalNotificationsBackend backend;
  // Within the batch the changes show in Pending at once, while the file keeps its identity until
  // EndChanges.
  backend.BeginChanges();
  backend.CancelAllScheduled();
  backend.DeleteChannel(NotificationManager::kChannelId);
  EXPECT_EQ(FileIdentity(File()), first);
  EXPECT_TRUE(backend.Pending().empty());
  ASSERT_TRUE(backend.EndChanges());
  EXPECT_NE(FileIdentity(File()), first);
  EXPECT_TRUE(services::LocalNotificationsBackend().Pending().empty());
}

TEST_F(LocalScheduleTest, ASchedulingThatCannotBeWrittenIsAnErrorAndLeavesTheOldOne) {
  StartAt(TodayAt(10, 0));
  NotificationManager::CreateSpecificTimeNotification("Honeycomb", "first", 19);
  // Built while the data directory is still the real one, so it starts with "first" loaded.
  services::LocalNotificationsBackend backend;
  ASSERT_TRUE(engine::FileSystem::WriteFileAtomic(dataDir() / "file", "not a folder"));
  const auto kept = dataDir();
  // "file" is a regular file, so no directory can exist beneath it and the write at the end of the
  // batch has to fail.
  engine::FileSystem::SetDataDir(dataDir() / "file" / "below");
  backend.BeginChanges();
  backend.CancelAllScheduled();
  EXPECT_FALSE(backend.EndChanges());
  // The cancel had emptied the list, so finding one entry means the failed EndChanges brought the
  // old schedule back.
  EXPECT_EQ(backend.Pending().size(), 1u) << "what the file still holds";
  engine::FileSystem::SetDataDir(kept);

  logs.Clear();
  auto owned = std::make_unique<FakeNotificationsBackend>();
  // The second half checks the manager's side: a batch that reports failure must produce an error
  // naming the reminder's title.
  owned->endChangesOk = false;
  NotificationManager::Instance().SetBackend(std::move(owned));
  NotificationManager::CreateSpecificTimeNotification("Honeycomb", "second", 19);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "The reminder \"Honeycomb\" was not scheduled"));
}

}  // namespace
}  // namespace hc::testing
