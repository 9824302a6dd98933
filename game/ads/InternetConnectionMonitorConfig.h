#pragma once
// Settings of the connection monitor. The ad network on the desktop is offline, so monitoring is
// off and no ping address is set: nothing leaves the machine unless a configuration asks for it.
#include <string>

namespace hc::ads {

struct InternetConnectionMonitorConfig {
  bool useInternetConnectionMonitoring = false;
  bool showDebugLog = true;
  bool allowCarrierDataNetwork = true;
  int maxTryCount = 5;
  std::string pingAddress;            // numeric, with an optional port; empty: none
  float pingWaitingTime = 2.0f;       // seconds a ping may take, real time
  float checkGlobalCooldown = 20.0f;  // game seconds between the monitoring loop's checks
};

}  // namespace hc::ads
