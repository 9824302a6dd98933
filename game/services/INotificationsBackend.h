#pragma once
// What the game needs of the platform's local notifications: a channel to post on, scheduling a
// notification, and taking back everything shown or pending. Calls complete before they return.
// The local schedule file implements it here; a platform SDK would be one more implementation.
#include <string>

#include "game/services/NotificationChannel.h"
#include "game/services/ScheduledNotification.h"

namespace hc::services {

class INotificationsBackend {
 public:
  virtual ~INotificationsBackend() = default;
  // Registering a channel that exists updates it.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void DeleteChannel(const std::string& channelId) = 0;
  virtual void CancelAllDisplayed() = 0;
  virtual void CancelAllScheduled() = 0;
  // False when the platform refused it: no such channel, or it could not be kept.
  virtual bool Schedule(const ScheduledNotification& notification) = 0;

  // The calls between these two may be kept together and made lasting at once; EndChanges says
  // whether all of them were. Within them, Schedule answers whether the notification was taken.
  // A platform that applies every call at once needs neither. They nest; the outermost counts.
  virtual void BeginChanges() {}
  virtual bool EndChanges() { return true; }
};

}  // namespace hc::services
