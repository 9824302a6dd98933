/*
 * Holds the channels and pending notifications in two copies: the working state and the state last
 * loaded or written. An edit changes a copy of the working state and hands it to Commit, which
 * writes it at once or, inside a batch, only keeps it in memory. The outermost EndChanges compares
 * the two copies, writes once if they differ, and returns to the stored copy if that write fails.
 */
#include "game/services/LocalNotificationsBackend.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "engine/core/Log.h"

namespace hc::services {
namespace {

// Gives an empty string when the moment has no calendar form. A text such as "2025-01-31 09:00:00"
// takes 19 characters and its terminator, well within the buffer.
std::string LocalTimeText(std::int64_t unixSeconds) {
  const auto time = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (!localtime_r(&time, &local)) return "";
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
  return buf;
}

// Every field of the entry must be there with its type; a partial entry is not a notification.
template <class T>
bool Take(const nlohmann::ordered_json& entry, const char* key, T& out) {
  const auto it = entry.find(key);
  if (it == entry.end() || !LocalServiceFile::HasType<T>(*it)) return false;
  out = it->template get<T>();
  return true;
}

}  // namespace

// Both copies start from the entries Load accepted. Rejected entries are in neither, so they make
// no difference by themselves and stay in the file until a real change rewrites it.
LocalNotificationsBackend::LocalNotificationsBackend()
    : _file(kFileName, "Notifications"), _state(Load()), _stored(_state) {}

LocalNotificationsBackend::State LocalNotificationsBackend::Load() const {
  const nlohmann::ordered_json content = _file.Read();
  State state;

  nlohmann::ordered_json channels = nlohmann::ordered_json::array();
  // A missing key leaves the empty array, so the loop below does nothing. Field accepts any
  // non-null value for a JSON target, hence the separate array check; without it an object's
  // members would be walked as if they were entries.
  if (_file.Field(content, "channels", channels) && !channels.is_array()) {
    _file.WrongType("channels");
    channels = nlohmann::ordered_json::array();
  }
  for (const auto& entry : channels) {
    NotificationChannel channel;
    if (entry.is_object() && Take(entry, "id", channel.id) && !channel.id.empty() &&
        Take(entry, "name", channel.name) && Take(entry, "description", channel.description))
      state.channels.push_back(std::move(channel));
    else
      _file.WrongType("channels[]");
  }

  nlohmann::ordered_json pending = nlohmann::ordered_json::array();
  if (_file.Field(content, "pending", pending) && !pending.is_array()) {
    _file.WrongType("pending");
    pending = nlohmann::ordered_json::array();
  }
  for (const auto& entry : pending) {
    ScheduledNotification n;
    // The chain stops at the first missing or mistyped field, and the half-filled local is
    // dropped. A repeat of 0 passes, a negative one does not, and a fireTime already in the past
    // is kept.
    if (entry.is_object() && Take(entry, "channel", n.channelId) && Take(entry, "title", n.title) &&
        Take(entry, "text", n.text) && Take(entry, "smallIcon", n.smallIcon) &&
        Take(entry, "largeIcon", n.largeIcon) && Take(entry, "fireTime", n.fireTime) &&
        Take(entry, "repeatSeconds", n.repeatIntervalSeconds) && n.repeatIntervalSeconds >= 0)
      state.pending.push_back(std::move(n));
    else
      _file.WrongType("pending[]");
  }
  return state;
}

// Inside a batch, true means only that the change is held in memory; whether it reached the file
// is known from EndChanges.
bool LocalNotificationsBackend::Commit(State next) {
  if (_batchDepth > 0) {
    _state = std::move(next);
    return true;
  }
  if (next != _stored && !Write(next)) return false;
  // Copied before the next line moves from it; the other way round, _stored would take a
  // moved-from state.
  _stored = next;
  _state = std::move(next);
  return true;
}

void LocalNotificationsBackend::BeginChanges() {
  ++_batchDepth;
}

bool LocalNotificationsBackend::EndChanges() {
  if (_batchDepth == 0) {
    engine::Log::Error("Notifications: changes ended that never began");
    return false;
  }
  // Batches nest: with a depth of 2 the inner call returns true without writing, and the outer
  // one, reaching 0, decides for both.
  if (--_batchDepth > 0) return true;
  if (_state == _stored) return true;
  if (!Write(_state)) {
    _state = _stored;  // what the next run will find
    return false;
  }
  _stored = _state;
  return true;
}

// Builds the whole object anew, so keys this code does not know vanish from the file at the next
// write.
bool LocalNotificationsBackend::Write(const State& next) const {
  nlohmann::ordered_json content;
  content["channels"] = nlohmann::ordered_json::array();
  for (const auto& c : next.channels)
    content["channels"].push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}});
  content["pending"] = nlohmann::ordered_json::array();
  for (const auto& n : next.pending)
    content["pending"].push_back({{"channel", n.channelId},
                                  {"title", n.title},
                                  {"text", n.text},
                                  {"smallIcon", n.smallIcon},
                                  {"largeIcon", n.largeIcon},
                                  {"fireTime", n.fireTime},
                                  {"fireTimeLocal", LocalTimeText(n.fireTime)},
                                  {"repeatSeconds", n.repeatIntervalSeconds}});
  return _file.Write(content);
}

void LocalNotificationsBackend::RegisterChannel(const NotificationChannel& channel) {
  if (channel.id.empty()) {
    engine::Log::Error("Notifications: a channel needs an id");
    return;
  }
  State next = _state;
  // A known id is replaced in its place. Order counts when states are compared: deleting A from A,
  // B and registering it again gives B, A, which is written as a change.
  const auto it = std::find_if(next.channels.begin(), next.channels.end(),
                               [&](const NotificationChannel& c) { return c.id == channel.id; });
  if (it != next.channels.end()) {
    if (*it == channel) return;
    *it = channel;
  } else {
    next.channels.push_back(channel);
  }
  Commit(std::move(next));
}

void LocalNotificationsBackend::DeleteChannel(const std::string& channelId) {
  State next = _state;
  // Only the channel goes; notifications pending on it stay until CancelAllScheduled.
  std::erase_if(next.channels, [&](const NotificationChannel& c) { return c.id == channelId; });
  if (next.channels.size() != _state.channels.size()) Commit(std::move(next));
}

void LocalNotificationsBackend::CancelAllScheduled() {
  if (_state.pending.empty()) return;
  State next = _state;
  next.pending.clear();
  Commit(std::move(next));
}

bool LocalNotificationsBackend::Schedule(const ScheduledNotification& notification) {
  // Looks in the working state, so a channel registered earlier in the same open batch already
  // counts. Equal notifications are not merged: scheduling one twice leaves two pending.
  const bool known =
      std::any_of(_state.channels.begin(), _state.channels.end(),
                  [&](const NotificationChannel& c) { return c.id == notification.channelId; });
  if (!known) {
    engine::Log::Error("Notifications: no channel '" + notification.channelId + "'; \"" + notification.title +
                       "\" not scheduled");
    return false;
  }
  State next = _state;
  next.pending.push_back(notification);
  return Commit(std::move(next));
}

}  // namespace hc::services
