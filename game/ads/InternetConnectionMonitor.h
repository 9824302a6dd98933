#pragma once
// Keeps an opinion on whether the internet is there, for the ad network that needs it. A check
// asks the device whether it has a network at all, then pings the configured address, up to
// maxTryCount tries of pingWaitingTime each; the first answered ping means connected. With
// monitoring switched on it checks again every checkGlobalCooldown seconds; a forced check (the
// retry button of a connecting popup) reports after every try. Observers hear each change to
// connected. Without a ping address (the desktop's: its offline network needs no internet) nothing
// is ever sent: a forced check answers connected at once and the network's own loads tell the rest.
//
// The reachability service is the TCP one unless another was set before first use (tests).
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ads/ConnectionState.h"
#include "game/ads/IInternetConnectionObserver.h"
#include "game/ads/InternetConnectionMonitorConfig.h"

namespace hc::ads {

class IInternetReachabilityBackend;

class InternetConnectionMonitor : public engine::Component {
 public:
  InternetConnectionMonitor();
  ~InternetConnectionMonitor() override;

  // The live monitor of the run, or null.
  static InternetConnectionMonitor* Current() { return _instance.Get(); }

  void Awake() override;
  // Starts the monitoring loop when the configuration asks for it.
  void Start() override;

  void SetBackend(std::unique_ptr<IInternetReachabilityBackend> backend);
  void SetConfig(const InternetConnectionMonitorConfig& config) { _config = config; }
  const InternetConnectionMonitorConfig& Config() const { return _config; }

  ConnectionState State() const { return _state; }
  // `result` hears Disconnected after every try that got no answer and after finding no network
  // (which ends the check), and Connected when a ping is answered (which ends it too).
  void ForceConnectionCheck(std::function<void(ConnectionState)> result);
  // Adds an observer once.
  void Subscribe(IInternetConnectionObserver* observer) { _observers.Add(observer); }
  void Unsubscribe(IInternetConnectionObserver* observer) { _observers.Remove(observer); }

 private:
  IInternetReachabilityBackend& Backend();
  bool IsReachable();
  // Runs one check; forced checks report each try to `result`, the loop checks forever.
  engine::Routine Checks(bool forced, std::function<void(ConnectionState)> result);
  void SetState(ConnectionState state);
  void DebugLog(const std::string& text) const;

  std::unique_ptr<IInternetReachabilityBackend> _backend;
  InternetConnectionMonitorConfig _config;
  ConnectionState _state = ConnectionState::Disconnected;
  engine::ListenerList<IInternetConnectionObserver> _observers;

  static inline engine::Handle<InternetConnectionMonitor> _instance;
};

}  // namespace hc::ads
