#pragma once
// A notification service that records every call in order and keeps what is pending the way a
// platform does: cancelling takes it all back.
#include <string>
#include <vector>

#include "game/services/INotificationsBackend.h"

namespace hc::testing {

class FakeNotificationsBackend : public services::INotificationsBackend {
 public:
  void RegisterChannel(const services::NotificationChannel& channel) override {
    calls.push_back("RegisterChannel " + channel.id);
    channels.push_back(channel);
  }
  void DeleteChannel(const std::string& id) override {
    calls.push_back("DeleteChannel " + id);
    std::erase_if(channels, [&](const services::NotificationChannel& c) { return c.id == id; });
  }
  void CancelAllDisplayed() override { calls.push_back("CancelAllDisplayed"); }
  void CancelAllScheduled() override {
    calls.push_back("CancelAllScheduled");
    pending.clear();
  }
  bool Schedule(const services::ScheduledNotification& notification) override {
    calls.push_back("Schedule " + notification.channelId);
    sent.push_back(notification);
    pending.push_back(notification);
    return true;
  }

  void BeginChanges() override { calls.push_back("BeginChanges"); }
  bool EndChanges() override {
    calls.push_back("EndChanges");
    return endChangesOk;
  }

  bool endChangesOk = true;
  std::vector<std::string> calls;
  std::vector<services::NotificationChannel> channels;
  std::vector<services::ScheduledNotification> sent;     // every one ever scheduled
  std::vector<services::ScheduledNotification> pending;  // not cancelled since
};

}  // namespace hc::testing
