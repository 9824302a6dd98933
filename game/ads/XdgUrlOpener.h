#pragma once
// The desktop's browser: xdg-open started directly (no shell), with the address as its one
// argument, so nothing in the address is ever read as a command.
#include "game/ads/IUrlOpener.h"

namespace hc::ads {

class XdgUrlOpener : public IUrlOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace hc::ads
