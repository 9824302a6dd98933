#pragma once
// Local notifications on this machine. The desktop shows nothing while the game is closed, so the
// service keeps what a phone would hold, the channels and the pending notifications, in
// notifications.json of the data directory, where the scheduling rules can be seen at work:
//
//   {"channels": [{"id", "name", "description"}],
//    "pending": [{"channel", "title", "text", "smallIcon", "largeIcon", "fireTime", "fireTimeLocal",
//                 "repeatSeconds"}]}
//
// fireTime is in unix seconds; fireTimeLocal is the same moment in local time for people reading
// the file, and is not read back. As on a phone, a notification for a channel that is not
// registered is refused.
//
// Each write is a durable one (fsync of the file and its folder), and scheduling the reminder takes
// four calls; so the calls between BeginChanges and EndChanges change only what is in memory, and
// EndChanges writes the file once, and not at all when the schedule came out as it was on disk
// (a second start on the same day).
#include <vector>

#include "game/services/INotificationsBackend.h"
#include "game/services/LocalServiceFile.h"

namespace hc::services {

class LocalNotificationsBackend : public INotificationsBackend {
 public:
  static constexpr const char* kFileName = "notifications.json";

  // Reads the schedule of the current data directory.
  LocalNotificationsBackend();

  void RegisterChannel(const NotificationChannel& channel) override;
  void DeleteChannel(const std::string& channelId) override;
  // Nothing is ever on screen here.
  void CancelAllDisplayed() override {}
  void CancelAllScheduled() override;
  bool Schedule(const ScheduledNotification& notification) override;
  void BeginChanges() override;
  bool EndChanges() override;

  const std::vector<NotificationChannel>& Channels() const { return _state.channels; }
  const std::vector<ScheduledNotification>& Pending() const { return _state.pending; }

 private:
  struct State {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> pending;

    bool operator==(const State&) const = default;
  };

  State Load() const;
  // Outside a batch, keeps `next` only when it reached the file; inside one, keeps it in memory.
  bool Commit(State next);
  bool Write(const State& state) const;

  LocalServiceFile _file;
  State _state;
  State _stored;  // as the file holds it
  int _batchDepth = 0;
};

}  // namespace hc::services
