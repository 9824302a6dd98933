#pragma once
// Opens a web page in the player's browser.
#include <string>

namespace hc::ads {

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  // False when the browser could not be started.
  virtual bool Open(const std::string& url) = 0;
};

}  // namespace hc::ads
