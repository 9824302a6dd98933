#include "game/services/NotificationManager.h"

namespace hc::services {

void NotificationManager::CreateSpecificTimeNotification(const std::string& title, const std::string& body,
                                                         int hours) {
  Requests().push_back({title, body, hours});
}

std::vector<NotificationManager::Request>& NotificationManager::Requests() {
  static std::vector<Request> requests;
  return requests;
}

}  // namespace hc::services
