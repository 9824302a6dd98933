#pragma once
// The daily reminder: a local notification at a fixed hour of the local day, repeated every 24
// hours. Each scheduling first takes back everything shown or pending, so there is only ever one
// reminder waiting. The operations are static for their callers; the service they go to lives in
// the manager's object, kept across scenes.
//
// The service is the local schedule file unless another was set before first use (tests, an SDK).
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "game/base/Singleton.h"

namespace hc::services {

class INotificationsBackend;

class NotificationManager : public base::Singleton<NotificationManager> {
 public:
  static constexpr const char* kChannelId = "DEFAULT_CANNEL";
  static constexpr const char* kChannelName = "Default Channel";
  static constexpr const char* kChannelDescription = "Generic notifications";
  static constexpr const char* kSmallIcon = "icon_small";
  static constexpr const char* kLargeIcon = "icon_big";
  static constexpr std::int64_t kRepeatSeconds = 24 * 60 * 60;

  NotificationManager();
  ~NotificationManager() override;

  void Awake() override;
  void SetBackend(std::unique_ptr<INotificationsBackend> backend);

  // Takes back every shown and pending notification and removes the channel.
  static void CancelAll();
  // Schedules the reminder for the next `hours`:00 local time, daily from then on. From two minutes
  // before the hour it already aims at the next day, so a reminder set just before it never fires
  // within a minute of being set.
  static void CreateSpecificTimeNotification(const std::string& title, const std::string& body, int hours);
  // A reminder one day from now, daily from then on.
  static void CreateRepeatableNotification(const std::string& title, const std::string& body);

  // The first firing, in unix seconds, for a reminder at `hours`:00 set at the local time `localNow`.
  static std::int64_t SpecificFireTime(const std::tm& localNow, int hours);

 private:
  INotificationsBackend& Backend();
  void CancelEverything();
  // Everything taken back and the one reminder sent, as one change of the schedule.
  void Replace(const std::string& title, const std::string& body, std::int64_t fireTime);
  bool Send(const std::string& title, const std::string& body, std::int64_t fireTime);

  std::unique_ptr<INotificationsBackend> _backend;
};

}  // namespace hc::services
