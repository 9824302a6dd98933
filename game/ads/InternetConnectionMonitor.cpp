/*
 * Runs connection checks as routines that poll a ping once per frame, so the game never blocks on
 * the network. The monitoring loop and forced checks share Checks but run as separate routines,
 * and both write _state through SetState. SetState is also the one place observers are notified
 * from.
 */
#include "game/ads/InternetConnectionMonitor.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ads/IInternetReachabilityBackend.h"
#include "game/ads/TcpReachabilityBackend.h"

namespace hc::ads {

InternetConnectionMonitor::InternetConnectionMonitor() = default;
InternetConnectionMonitor::~InternetConnectionMonitor() = default;

void InternetConnectionMonitor::Awake() {
  // The first live monitor stays the current one; a later one does not replace it.
  if (!_instance) _instance.Reset(this);
  engine::GameObject::DontDestroyOnLoad(GetGameObject());
}

void InternetConnectionMonitor::Start() {
  if (_config.useInternetConnectionMonitoring) StartRoutine(Checks(false, nullptr));
}

void InternetConnectionMonitor::SetBackend(std::unique_ptr<IInternetReachabilityBackend> backend) {
  _backend = std::move(backend);
}

IInternetReachabilityBackend& InternetConnectionMonitor::Backend() {
  // Created on first use, so a backend set earlier keeps the TCP one from being made at all.
  if (!_backend) _backend = std::make_unique<TcpReachabilityBackend>();
  return *_backend;
}

bool InternetConnectionMonitor::IsReachable() {
  switch (Backend().Reachability()) {
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return true;
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return _config.allowCarrierDataNetwork;
    case NetworkReachability::NotReachable:
      return false;
  }
  return false;
}

void InternetConnectionMonitor::ForceConnectionCheck(std::function<void(ConnectionState)> result) {
  if (_config.pingAddress.empty()) {
    DebugLog("NO PING ADDRESS, STATE: CONNECTED");
    // The caller hears the result before the observers do, the same order as in Checks.
    if (result) result(ConnectionState::Connected);
    SetState(ConnectionState::Connected);
    return;
  }
  StartRoutine(Checks(true, std::move(result)));
}

engine::Routine InternetConnectionMonitor::Checks(bool forced, std::function<void(ConnectionState)> result) {
  DebugLog(forced ? "START FORCE CHECK" : "MONITOR STARTED");
  // Capturing result by reference is sound because the parameter lives in the coroutine's frame,
  // as this lambda does, across every co_await.
  const auto report = [this, &result](ConnectionState state) {
    if (result) result(state);
    SetState(state);
    DebugLog("FORCE CHECK COMPLETE. RESULT: " + std::string(ToString(state)));
  };
  while (true) {
    ConnectionState outcome = ConnectionState::Disconnected;
    // At least one try is made even when the configured count is zero or negative.
    const int tries = std::max(1, _config.maxTryCount);
    for (int attempt = 0; attempt < tries; ++attempt) {
      if (!IsReachable()) {
        DebugLog("CONNECTION IS NOT REACHABLE");
        if (forced) report(ConnectionState::Disconnected);
        // Without a network further tries are pointless, so the remaining ones are dropped.
        break;
      }
      const std::unique_ptr<IPing> ping = Backend().Ping(_config.pingAddress);
      // Unscaled time lets the ping expire even while the game is paused at time scale 0. With 5
      // tries of 2 seconds, an unanswered check takes about 10 seconds.
      const double deadline = engine::Time::UnscaledTime() + _config.pingWaitingTime;
      PingStatus status = ping->Wait(std::chrono::milliseconds(0));
      while (status == PingStatus::Pending && engine::Time::UnscaledTime() < deadline) {
        co_await engine::NextFrame{};
        status = ping->Wait(std::chrono::milliseconds(0));
      }
      if (status == PingStatus::Answered) {
        DebugLog("PING DONE, STATE: CONNECTED");
        outcome = ConnectionState::Connected;
        if (forced) report(outcome);
        break;
      }
      // A refused ping is as good as no answer, only quicker to learn.
      DebugLog(status == PingStatus::Failed ? "PING FAILED" : "PING TIMEOUT");
      // A forced check goes on to the next try after this, so its caller may hear Disconnected
      // several times before Connected.
      if (forced) report(ConnectionState::Disconnected);
    }
    if (forced) co_return;
    // The loop sets the state only after its last try, so a single lost ping does not flip it to
    // Disconnected.
    SetState(outcome);
    co_await engine::WaitForSeconds{_config.checkGlobalCooldown};
    DebugLog("NEW CONNECT CIRCLE");
  }
}

void InternetConnectionMonitor::SetState(ConnectionState state) {
  // Only the step into Connected notifies; repeats and losses are silent. The state is stored
  // first, so an observer that reads State() already sees Connected.
  const bool connectedNow = state == ConnectionState::Connected && _state != ConnectionState::Connected;
  _state = state;
  if (connectedNow) _observers.Notify([](IInternetConnectionObserver& o) { o.OnInternetConnected(); });
}

void InternetConnectionMonitor::DebugLog(const std::string& text) const {
  if (_config.showDebugLog) engine::Log::Info(text);
}

}  // namespace hc::ads
