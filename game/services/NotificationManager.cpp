/*
 * Swaps the one daily reminder for a new one through a notifications backend. The static calls
 * work out a first firing time and pass it to Replace, which cancels the old reminder and sends
 * the new one inside one batch, so the backend can store both as a single change. Failures end in
 * the log; the callers get no result.
 */
#include "game/services/NotificationManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "game/services/INotificationsBackend.h"
#include "game/services/LocalNotificationsBackend.h"

namespace hc::services {

NotificationManager::NotificationManager() = default;
// Defined here, where the backend's type is complete; the header only declares it, and the
// unique_ptr needs the full type to destroy it.
NotificationManager::~NotificationManager() = default;

void NotificationManager::Awake() {
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

void NotificationManager::SetBackend(std::unique_ptr<INotificationsBackend> backend) {
  _backend = std::move(backend);
}

INotificationsBackend& NotificationManager::Backend() {
  // The local schedule file is read at this first use, not when the manager is created.
  if (!_backend) _backend = std::make_unique<LocalNotificationsBackend>();
  return *_backend;
}

void NotificationManager::CancelAll() {
  auto& backend = Instance().Backend();
  backend.BeginChanges();
  Instance().CancelEverything();
  if (!backend.EndChanges()) engine::Log::Error("The notifications could not be cancelled");
}

void NotificationManager::CancelEverything() {
  Backend().CancelAllDisplayed();
  Backend().CancelAllScheduled();
  // With the channel gone, Send has to register it again before scheduling, or the local backend
  // refuses the notification.
  Backend().DeleteChannel(kChannelId);
}

std::int64_t NotificationManager::SpecificFireTime(const std::tm& localNow, int hours) {
  // For hours = 9, a reminder set at 08:57 fires today, while one set at 08:58 or at 09:00 fires
  // tomorrow.
  const bool tomorrow = localNow.tm_hour >= hours || (localNow.tm_hour == hours - 1 && localNow.tm_min > 57);
  std::tm fire{};
  fire.tm_year = localNow.tm_year;
  fire.tm_mon = localNow.tm_mon;
  fire.tm_mday = localNow.tm_mday + (tomorrow ? 1 : 0);  // mktime carries it into the next month
  fire.tm_hour = hours;
  fire.tm_isdst = -1;  // whatever daylight saving says on that day
  return static_cast<std::int64_t>(std::mktime(&fire));
}

void NotificationManager::CreateSpecificTimeNotification(const std::string& title, const std::string& body,
                                                         int hours) {
  // Without this check mktime would quietly carry 24 into the next day. Returning here leaves the
  // present reminder standing.
  if (hours < 0 || hours > 23) {
    engine::Log::Error("Notification hour out of range: " + std::to_string(hours));
    return;
  }
  const std::tm local = engine::WallClock::LocalNow();
  Instance().Replace(title, body, SpecificFireTime(local, hours));
}

void NotificationManager::CreateRepeatableNotification(const std::string& title, const std::string& body) {
  Instance().Replace(title, body, static_cast<std::int64_t>(engine::WallClock::Now()) + kRepeatSeconds);
}

void NotificationManager::Replace(const std::string& title, const std::string& body, std::int64_t fireTime) {
  Backend().BeginChanges();
  CancelEverything();
  // The result is kept rather than returned on, because the batch must be closed either way.
  // EndChanges stands first in the condition below for the same reason: behind !sent it would be
  // skipped after a failed Send.
  const bool sent = Send(title, body, fireTime);
  if (!Backend().EndChanges() || !sent)
    engine::Log::Error("The reminder \"" + title + "\" was not scheduled");
}

bool NotificationManager::Send(const std::string& title, const std::string& body, std::int64_t fireTime) {
  Backend().RegisterChannel({kChannelId, kChannelName, kChannelDescription});
  ScheduledNotification notification{.channelId = kChannelId,
                                     .title = title,
                                     .text = body,
                                     .smallIcon = kSmallIcon,
                                     .largeIcon = kLargeIcon,
                                     .fireTime = fireTime,
                                     .repeatIntervalSeconds = kRepeatSeconds};
  return Backend().Schedule(notification);
}

}  // namespace hc::services
