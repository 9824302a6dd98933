#pragma once
// Stand-in for the daily reminder: the platform's notification service comes with its own issue;
// until then the requests are kept in a list the tests can read.
#include <string>
#include <vector>

namespace hc::services {

class NotificationManager {
 public:
  struct Request {
    std::string title;
    std::string body;
    int hours;
  };
  static void CreateSpecificTimeNotification(const std::string& title, const std::string& body, int hours);
  static std::vector<Request>& Requests();
};

}  // namespace hc::services
