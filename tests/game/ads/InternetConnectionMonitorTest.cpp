/*
 * Drives the connection monitor through a scripted backend, and in one test through real sockets
 * on this machine, and checks what callers and observers hear. A forced check first asks the
 * backend about reachability, then pings up to maxTryCount times, and each try that ends gives a
 * state to the callback passed with the check. Tests script the outcome with fake->nextPing or by
 * writing into the status of a ping still pending, then move time on with Frames or Seconds. The
 * monitor owns the fake and the fixture keeps a bare pointer to it, so Monitor() has to run before
 * a test touches the fake, and again after Restart().
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ads/InternetConnectionMonitor.h"
#include "game/ads/TcpReachabilityBackend.h"
#include "tests/game/ads/FakeReachabilityBackend.h"
#include "tests/game/ads/LoopbackSocket.h"
#include "tests/support/EngineTest.h"

namespace hc::testing {
namespace {

using ads::ConnectionState;
using ads::InternetConnectionMonitor;
using ads::InternetConnectionMonitorConfig;
using ads::NetworkReachability;
using ads::PingStatus;

// Counts the notices instead of keeping a flag, so one delivered twice shows up as 2.
struct ObserverSpy : ads::IInternetConnectionObserver {
  int connected = 0;
  void OnInternetConnected() override { ++connected; }
};

class InternetConnectionMonitorTest : public EngineTest {
 protected:
  // A monitor pinging 127.0.0.1 (the fake never sends anything anywhere).
  InternetConnectionMonitor& Monitor(InternetConnectionMonitorConfig config = Config()) {
    auto& monitor =
        engine::GameObject::Create("InternetConnectionMonitor").AddComponent<InternetConnectionMonitor>();
    auto owned = std::make_unique<FakeReachabilityBackend>();
    // Taken before the move, which leaves `owned` empty.
    fake = owned.get();
    monitor.SetBackend(std::move(owned));
    monitor.SetConfig(config);
    return monitor;
  }
  static InternetConnectionMonitorConfig Config() {
    InternetConnectionMonitorConfig config;
    config.pingAddress = "127.0.0.1:9";
    // With three tries of half a second each, a check nobody answers lasts about 1.5 seconds. The
    // waits in the tests are measured against these numbers.
    config.maxTryCount = 3;
    config.pingWaitingTime = 0.5f;
    return config;
  }
  std::function<void(ConnectionState)> Recording() {
    // Each report is appended, so the length of results tells how many tries were reported and not
    // just how the last one ended.
    return [this](ConnectionState state) { results.push_back(state); };
  }

  FakeReachabilityBackend* fake = nullptr;  // owned by the monitor
  std::vector<ConnectionState> results;
};

TEST_F(InternetConnectionMonitorTest, AnAnsweredPingMeansConnected) {
  auto& monitor = Monitor();
  ObserverSpy spy;
  monitor.Subscribe(&spy);
  // Subscribing the same observer again must not add it twice: the count below would then be 2.
  monitor.Subscribe(&spy);
  fake->nextPing = PingStatus::Answered;
  // The ping is answered from the start, so the whole check ends inside this call and no frame has
  // to pass.
  monitor.ForceConnectionCheck(Recording());
  EXPECT_EQ(results, std::vector<ConnectionState>{ConnectionState::Connected});
  EXPECT_EQ(monitor.State(), ConnectionState::Connected);
  EXPECT_EQ(fake->addresses, std::vector<std::string>{"127.0.0.1:9"});
  EXPECT_EQ(spy.connected, 1);
  EXPECT_TRUE(logs.Contains("START FORCE CHECK"));
  EXPECT_TRUE(logs.Contains("PING DONE, STATE: CONNECTED"));

  // Still connected: no news for the observers.
  monitor.ForceConnectionCheck(Recording());
  // The callback is answered for each check, while observers hear only of a change to Connected.
  EXPECT_EQ(spy.connected, 1);
}

TEST_F(InternetConnectionMonitorTest, WithoutANetworkNothingIsPinged) {
  const struct {
    NetworkReachability reachability;
    bool allowCarrier;
    bool pings;
  } cases[] = {{NetworkReachability::NotReachable, true, false},
               {NetworkReachability::ReachableViaCarrierDataNetwork, false, false},
               {NetworkReachability::ReachableViaCarrierDataNetwork, true, true},
               {NetworkReachability::ReachableViaLocalAreaNetwork, false, true}};
  for (const auto& c : cases) {
    Restart();
    // Restart() knows nothing of this fixture's own list, so the answers of the case before have
    // to be dropped by hand.
    results.clear();
    logs.Clear();
    InternetConnectionMonitorConfig config = Config();
    config.allowCarrierDataNetwork = c.allowCarrier;
    auto& monitor = Monitor(config);
    // Set after Monitor(), which makes a new fake for each case.
    fake->reachability = c.reachability;
    fake->nextPing = PingStatus::Answered;
    monitor.ForceConnectionCheck(Recording());
    // The fake would answer any ping, so a Disconnected result here comes from the reachability
    // check in front of the ping and not from a lost answer.
    EXPECT_EQ(fake->pings.size(), c.pings ? 1u : 0u) << ToString(c.reachability);
    EXPECT_EQ(results, std::vector<ConnectionState>{c.pings ? ConnectionState::Connected
                                                            : ConnectionState::Disconnected});
    EXPECT_EQ(logs.Contains("CONNECTION IS NOT REACHABLE"), !c.pings);
  }
}

TEST_F(InternetConnectionMonitorTest, EachUnansweredTryIsReportedUntilTheTriesRunOut) {
  auto& monitor = Monitor();
  monitor.ForceConnectionCheck(Recording());
  // The first ping goes out in the call itself; the later ones wait for the try before them to
  // end.
  ASSERT_EQ(fake->pings.size(), 1u);
  Seconds(0.45);
  EXPECT_TRUE(results.empty()) << "the ping still has time";
  // 0.45 + 0.1 = 0.55 seconds is past the 0.5 second wait, so the first try has been reported and
  // the second ping is out.
  Seconds(0.1);
  EXPECT_EQ(results, std::vector<ConnectionState>{ConnectionState::Disconnected});
  EXPECT_EQ(fake->pings.size(), 2u);
  // Far more than the two remaining waits need, so a fourth ping would have had time to appear.
  Seconds(2.0);
  EXPECT_EQ(results, std::vector<ConnectionState>(3, ConnectionState::Disconnected));
  EXPECT_EQ(fake->pings.size(), 3u);
  EXPECT_EQ(logs.Count("PING TIMEOUT"), 3);
  EXPECT_EQ(logs.Count("FORCE CHECK COMPLETE. RESULT: Disconnected"), 3);
  EXPECT_EQ(monitor.State(), ConnectionState::Disconnected);
}

TEST_F(InternetConnectionMonitorTest, AnAnswerOnALaterTryEndsTheCheck) {
  auto& monitor = Monitor();
  ObserverSpy spy;
  monitor.Subscribe(&spy);
  fake->nextPing = PingStatus::Failed;  // refused: no need to wait it out
  monitor.ForceConnectionCheck(Recording());
  // A refused ping ends its try at once: all three are used up with no time passing.
  EXPECT_EQ(fake->pings.size(), 3u);
  EXPECT_EQ(logs.Count("PING FAILED"), 3);

  results.clear();
  fake->nextPing = PingStatus::Pending;
  monitor.ForceConnectionCheck(Recording());
  // The first ping of this check times out at 0.5 seconds and the second goes out: 3 earlier pings
  // + 2 = 5, with one Disconnected reported so far.
  Seconds(0.6);
  ASSERT_EQ(fake->pings.size(), 5u);
  Frames(3);
  *fake->pings.back() = PingStatus::Answered;
  // The monitor looks at a pending ping again as frames pass, so a status written between frames
  // is picked up in the next one.
  Frames(1);
  EXPECT_EQ(results,
            (std::vector<ConnectionState>{ConnectionState::Disconnected, ConnectionState::Connected}));
  EXPECT_EQ(spy.connected, 1);
  Seconds(2.0);
  EXPECT_EQ(fake->pings.size(), 5u) << "no try after the answer";
}

TEST_F(InternetConnectionMonitorTest, MonitoringIsOffUnlessConfigured) {
  InternetConnectionMonitorConfig config;  // as the desktop ships
  EXPECT_FALSE(config.useInternetConnectionMonitoring);
  EXPECT_TRUE(config.pingAddress.empty());
  Monitor(config);
  // A full minute with no question to the backend shows that the loop itself is off, not just its
  // pings.
  Seconds(60.0);
  EXPECT_EQ(fake->reachabilityAsked, 0);
  EXPECT_TRUE(fake->pings.empty());
}

TEST_F(InternetConnectionMonitorTest, TheMonitoringLoopChecksAgainAfterEachCooldown) {
  InternetConnectionMonitorConfig config = Config();
  config.useInternetConnectionMonitoring = true;
  config.checkGlobalCooldown = 20.0f;
  auto& monitor = Monitor(config);
  ObserverSpy spy;
  monitor.Subscribe(&spy);
  fake->nextPing = PingStatus::Answered;
  // The loop makes its first check in the first frame, before any cooldown, so the fake must be
  // scripted by now.
  Frames(1);
  EXPECT_TRUE(logs.Contains("MONITOR STARTED"));
  EXPECT_EQ(monitor.State(), ConnectionState::Connected);
  EXPECT_EQ(spy.connected, 1);

  // One 20 second cooldown has passed, which gives the second ping. The state did not change, so
  // the observer's count stays at 1.
  Seconds(20.5);
  EXPECT_EQ(logs.Count("NEW CONNECT CIRCLE"), 1);
  EXPECT_EQ(fake->pings.size(), 2u);
  EXPECT_EQ(spy.connected, 1);

  fake->reachability = NetworkReachability::NotReachable;
  // About 40.5 seconds in: the check near second 40 finds no network.
  Seconds(20.0);
  EXPECT_EQ(monitor.State(), ConnectionState::Disconnected);
  fake->reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  Seconds(20.0);
  EXPECT_EQ(monitor.State(), ConnectionState::Connected);
  // Coming back after a loss is a change again, unlike the repeated Connected above.
  EXPECT_EQ(spy.connected, 2);
}

TEST_F(InternetConnectionMonitorTest, QuietWithoutTheDebugLog) {
  InternetConnectionMonitorConfig config = Config();
  config.showDebugLog = false;
  auto& monitor = Monitor(config);
  fake->nextPing = PingStatus::Answered;
  // Drops whatever the setup logged, so the empty log below speaks for the check alone.
  logs.Clear();
  monitor.ForceConnectionCheck(Recording());
  EXPECT_EQ(results, std::vector<ConnectionState>{ConnectionState::Connected});
  EXPECT_TRUE(logs.Entries().empty());
}

// Real pings, to this machine only: the interfaces' own word is left out, a sandbox may have none.
class LoopbackBackend : public ads::IInternetReachabilityBackend {
 public:
  NetworkReachability Reachability() override { return NetworkReachability::ReachableViaLocalAreaNetwork; }
  // Only the reachability answer is made up; the ping is the real TCP one.
  std::unique_ptr<ads::IPing> Ping(const std::string& address) override { return _tcp.Ping(address); }

 private:
  ads::TcpReachabilityBackend _tcp;
};

TEST_F(InternetConnectionMonitorTest, TriesAndObserversAgainstALocalListenerAndAClosedPort) {
  LoopbackSocket listener(true);
  LoopbackSocket closed(false);
  ASSERT_TRUE(listener.Ok() && closed.Ok());
  const std::string nowhere = closed.Address();
  // The socket was bound just to get a port number. With the port freed, a connection there is
  // refused at once, which gives PING FAILED and not a timeout.
  closed.Close();

  auto& monitor =
      engine::GameObject::Create("InternetConnectionMonitor").AddComponent<InternetConnectionMonitor>();
  monitor.SetBackend(std::make_unique<LoopbackBackend>());
  InternetConnectionMonitorConfig config = Config();
  config.pingAddress = nowhere;
  monitor.SetConfig(config);
  ObserverSpy spy;
  monitor.Subscribe(&spy);
  // A loopback answer, or refusal, comes within a few frames; the bound only keeps a fault from
  // hanging the test.
  const auto runUntil = [&](std::size_t answers) {
    // Counts all the answers in results, not just new ones, so callers either clear the list first
    // or ask for the total.
    for (int frame = 0; frame < 600 && results.size() < answers; ++frame) Frames(1);
  };

  monitor.ForceConnectionCheck(Recording());
  runUntil(3);
  EXPECT_EQ(results, std::vector<ConnectionState>(3, ConnectionState::Disconnected));
  EXPECT_EQ(logs.Count("PING FAILED"), 3) << "every try refused";
  EXPECT_EQ(spy.connected, 0);

  results.clear();
  config.pingAddress = listener.Address();
  // The same monitor takes a new address between checks, and its observers stay subscribed.
  monitor.SetConfig(config);
  monitor.ForceConnectionCheck(Recording());
  runUntil(1);
  EXPECT_EQ(results, std::vector<ConnectionState>{ConnectionState::Connected});
  EXPECT_EQ(spy.connected, 1);
  // The system completes a connection to a listening socket before anyone accepts it, so the ping
  // could succeed already. Accepting one here proves that a connection really arrived.
  EXPECT_TRUE(listener.AcceptOne());
  monitor.ForceConnectionCheck(Recording());
  // results was not cleared, so 2 means one answer more than before.
  runUntil(2);
  EXPECT_EQ(spy.connected, 1) << "still connected is no news";
}

TEST_F(InternetConnectionMonitorTest, WithoutAnAddressNothingIsSentAndTheCheckSaysConnected) {
  InternetConnectionMonitorConfig config;  // as the desktop ships
  auto& monitor = Monitor(config);
  ObserverSpy spy;
  monitor.Subscribe(&spy);
  monitor.ForceConnectionCheck(Recording());
  // With an empty address the check ends before it asks the backend anything, and it counts as
  // Connected for the callback and the observers alike.
  EXPECT_EQ(results, std::vector<ConnectionState>{ConnectionState::Connected});
  EXPECT_TRUE(fake->pings.empty());
  EXPECT_EQ(fake->reachabilityAsked, 0);
  EXPECT_EQ(spy.connected, 1);
}

}  // namespace
}  // namespace hc::testing
