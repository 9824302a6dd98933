/*
 * Checks the notification schedule that LocalNotificationsBackend keeps in notifications.json
 * under the test's data directory. Some tests fill one backend and then build a second on the same
 * directory, so what the second reports can only have come from the file. Others write the JSON by
 * hand first and look at what loading makes of it. Refused or dropped input is checked through the
 * captured log as well as through the returned lists.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/FileSystem.h"
#include "game/services/LocalNotificationsBackend.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

using services::LocalNotificationsBackend;
using services::NotificationChannel;
using services::ScheduledNotification;

const NotificationChannel kChannel{"DEFAULT_CANNEL", "Default Channel", "Generic notifications"};

// Only the text and the fire time vary, so tests can compare whole notifications and still tell
// them apart.
ScheduledNotification Reminder(const std::string& text, std::int64_t fireTime) {
  return {.channelId = "DEFAULT_CANNEL",
          .title = "Honeycomb",
          .text = text,
          .smallIcon = "icon_small",
          .largeIcon = "icon_big",
          .fireTime = fireTime,
          .repeatIntervalSeconds = 86400};
}

class LocalNotificationsBackendTest : public EngineTest {
 protected:
  std::filesystem::path File() const { return dataDir() / "notifications.json"; }
  // Has to run before the backend under test is constructed, because the tests expect the contents
  // right after construction.
  void WriteRaw(const std::string& text) { ASSERT_TRUE(engine::FileSystem::WriteFileAtomic(File(), text)); }
};

TEST_F(LocalNotificationsBackendTest, TheScheduleSurvivesARestart) {
  {
    // The inner block ends this backend's life before the file is read back.
    LocalNotificationsBackend backend;
    backend.RegisterChannel(kChannel);
    EXPECT_TRUE(backend.Schedule(Reminder("first", 1700000000)));
    // The quotes have to survive JSON escaping, and the time is exactly one day (86400 seconds)
    // after the first.
    EXPECT_TRUE(backend.Schedule(Reminder("say \"hi\"", 1700086400)));
  }
  // A missing file is parsed as the text null, and the last argument turns parse exceptions off.
  const auto disk =
      nlohmann::json::parse(engine::FileSystem::ReadFile(File()).value_or("null"), nullptr, false);
  ASSERT_EQ(disk["pending"].size(), 2u);
  EXPECT_EQ(disk["pending"][0]["fireTime"], 1700000000);
  // The local text depends on the machine's time zone, so only its type and length are checked.
  EXPECT_TRUE(disk["pending"][0]["fireTimeLocal"].is_string());
  EXPECT_EQ(disk["pending"][0]["fireTimeLocal"].get<std::string>().size(), 19u);  // "YYYY-MM-DD HH:MM:SS"

  Restart();
  LocalNotificationsBackend again;
  EXPECT_EQ(again.Channels(), std::vector<NotificationChannel>{kChannel});
  EXPECT_EQ(again.Pending(), (std::vector<ScheduledNotification>{Reminder("first", 1700000000),
                                                                 Reminder("say \"hi\"", 1700086400)}));
  again.CancelAllScheduled();
  // The temporary backend reads the file while `again` is still alive, so the cancel must have
  // been written at once.
  EXPECT_TRUE(LocalNotificationsBackend().Pending().empty());
}

TEST_F(LocalNotificationsBackendTest, ANotificationNeedsItsChannel) {
  LocalNotificationsBackend backend;
  EXPECT_FALSE(backend.Schedule(Reminder("early", 1)));
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error,
                            "Notifications: no channel 'DEFAULT_CANNEL'; \"Honeycomb\" not scheduled"));
  backend.RegisterChannel(kChannel);
  EXPECT_TRUE(backend.Schedule(Reminder("on time", 2)));
  // Deleting a channel blocks later scheduling on it but leaves what is already pending: "on time"
  // stays, "late" is refused.
  backend.DeleteChannel("DEFAULT_CANNEL");
  EXPECT_FALSE(backend.Schedule(Reminder("late", 3)));
  EXPECT_EQ(backend.Pending(), std::vector<ScheduledNotification>{Reminder("on time", 2)});
}

TEST_F(LocalNotificationsBackendTest, RegisteringAChannelAgainUpdatesIt) {
  LocalNotificationsBackend backend;
  backend.RegisterChannel(kChannel);
  backend.RegisterChannel(kChannel);
  NotificationChannel renamed = kChannel;
  renamed.name = "Reminders";
  backend.RegisterChannel(renamed);
  // An empty id is refused with an error, so the list below still holds one channel, under its
  // last registered name.
  backend.RegisterChannel({"", "Nameless", ""});
  EXPECT_EQ(LocalNotificationsBackend().Channels(), std::vector<NotificationChannel>{renamed});
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Notifications: a channel needs an id"));
}

TEST_F(LocalNotificationsBackendTest, AnUnusableFileIsKeptAsideAndTheScheduleStartsEmpty) {
  WriteRaw("{\"pending\": [{\"title\": ");
  LocalNotificationsBackend backend;
  EXPECT_TRUE(backend.Pending().empty());
  std::vector<std::filesystem::path> kept;
  // The end of the kept file's name is not known in advance, so the search goes by prefix; rfind
  // with position 0 matches only at the start.
  for (const auto& e : std::filesystem::directory_iterator(dataDir()))
    if (e.path().filename().string().rfind("notifications.json.unreadable-", 0) == 0)
      kept.push_back(e.path());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(engine::FileSystem::ReadFile(kept[0]), "{\"pending\": [{\"title\": ");
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Notifications: " + File().string() +
                                                         " is unusable (it is not JSON); kept as " +
                                                         kept[0].string() + "; starting fresh"));
}

TEST_F(LocalNotificationsBackendTest, BrokenEntriesAreDroppedAndTheRestKept) {
  WriteRaw(R"({
    "channels": [{"id": "DEFAULT_CANNEL", "name": "Default Channel", "description": "Generic notifications"},
                 {"id": "", "name": "x", "description": "y"}, 7],
    "pending": [
      {"channel": "DEFAULT_CANNEL", "title": "Honeycomb", "text": "good", "smallIcon": "icon_small",
       "largeIcon": "icon_big", "fireTime": 5, "fireTimeLocal": "whatever", "repeatSeconds": 86400},
      {"channel": "DEFAULT_CANNEL", "title": "Honeycomb", "text": "no time", "smallIcon": "icon_small",
       "largeIcon": "icon_big", "repeatSeconds": 86400},
      {"channel": "DEFAULT_CANNEL", "title": "Honeycomb", "text": "backwards", "smallIcon": "icon_small",
       "largeIcon": "icon_big", "fireTime": 5, "repeatSeconds": -1},
      {"channel": "DEFAULT_CANNEL", "title": 3, "text": "odd title", "smallIcon": "icon_small",
       "largeIcon": "icon_big", "fireTime": 5, "repeatSeconds": 0}]})");
  // Loading keeps one entry of each list. Dropped are the channel with an empty id, the bare 7,
  // and the notifications with no fire time, a repeat of -1 and a numeric title. The odd
  // "fireTimeLocal" of the good one does no harm.
  LocalNotificationsBackend backend;
  EXPECT_EQ(backend.Channels(), std::vector<NotificationChannel>{kChannel});
  ASSERT_EQ(backend.Pending().size(), 1u);
  EXPECT_EQ(backend.Pending()[0].text, "good");
  int warnings = 0;
  for (const auto& e : logs.Entries()) warnings += e.level == engine::LogLevel::Warning;
  EXPECT_EQ(warnings, 5);  // two channels, three notifications
}

}  // namespace
}  // namespace hc::testing
